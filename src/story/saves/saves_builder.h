#pragma once

#include "story/saves/persistence_wrapper.h"
#include "story/time/network_time.h"

namespace veyla::story {

struct SavesSettings {
    PersistenceSettings persistence;
    TimeServer timeServer;
    /// A scheme and host, or empty for none.
    std::string webServer;
};

/// Adds the keepers of the saved game and of real time, which live for the whole run. The event bus must exist.
/// Nothing is loaded until someone asks PersistenceWrapper::RetrieveSavedData.
Object& BuildSavesAndTime(Object& parent, const SavesSettings& settings);

} // namespace veyla::story

#pragma once

#include "framework/constants.h"
#include "framework/events/event_manager.h"

namespace veyla {

/// Asks the FadeController for another scene. Always queued.
struct ChangeSceneEvent : GameStandardEvent {
    explicit ChangeSceneEvent(int sceneToLoad) : sceneToLoad(sceneToLoad) {}

    int sceneToLoad;
};

/// A phase of a scene change. Always queued.
struct SceneEvent : GameStandardEvent {
    SceneEvent(int type, int id) : type(type), id(id) {}

    bool Is(int phase, int scene) const { return type == phase && id == scene; }

    /// Constants::ON_INIT_LOAD and the like.
    int type;
    /// The build index of the scene that the phase belongs to.
    int id;
};

} // namespace veyla

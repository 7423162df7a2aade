#pragma once

#include "framework/events/event_manager.h"
#include "framework/language/start_menu_item_id.h"

#include <string>

namespace veyla {

/// A room has shown the full moon.
struct FullMoonShownEvent : GameStandardEvent {};

/// The story has broken Veyla's device.
struct DeviceBrokenEvent : GameStandardEvent {};

/// A resumed game has passed the giving of an object, which joins the inventory without a popup.
struct GiveItemSilentEvent : GameStandardEvent {
    explicit GiveItemSilentEvent(std::string itemID) : itemID(std::move(itemID)) {}

    /// The object's number in decimal.
    std::string itemID;
};

/// The clip of a kill scene has ended, and the death screen begins.
struct KillSceneStartEvent : GameStandardEvent {};

/// The saved game has been erased.
struct ClearDataEvent : GameStandardEvent {};

/// The desktop menu has opened its list of languages.
struct ActivateLanguageItemEvent : GameStandardEvent {
    explicit ActivateLanguageItemEvent(std::string currentLanguage) : currentLanguage(std::move(currentLanguage)) {}

    std::string currentLanguage;
};

/// An item of the desktop menu has been clicked.
struct InitialScreenItemClickedEvent : GameStandardEvent {
    explicit InitialScreenItemClickedEvent(StartMenuItemID itemID) : itemID(itemID) {}

    StartMenuItemID itemID;
};

} // namespace veyla

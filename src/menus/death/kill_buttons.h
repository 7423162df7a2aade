#pragma once

#include "framework/events/framework_events.h"

namespace veyla::menus {

/// What the buttons of the death screen and of the thanks for playing do.
struct KillButtonScript {
    /// Erases the game and goes to the intro.
    static void ResetFullGame();
    /// The same, with the music fading.
    static void ResetFullGameButtonUp();
    /// Opens the death screen's chapter list.
    static void ResetChapter();
    /// Opens the feedback form of the current language in the browser.
    static void ResetChapterButtonUp();
    /// Opens the game's store page.
    static void AddToSteamWishList();
};

/// Once a kill scene has started, a tap anywhere erases the game and goes to the menu. Never put it beside a menu.
class TapAfterKill : public Component {
    void OnCreate() override { Listen(&TapAfterKill::OnKillSceneStartEvent); }
    void OnUpdate() override;
    void OnKillSceneStartEvent(const KillSceneStartEvent&);

    bool acceptTaps = false;
};

/// A tap anywhere loads the menu, without a fade.
class TapAfterReplay : public Component {
    void OnUpdate() override;
};

} // namespace veyla::menus

#pragma once

#include "engine/core/component.h"
#include "framework/events/event_manager.h"
#include "story/ports.h"

namespace veyla::menus {

/// The desktop menu has opened its list of text speeds.
struct ActivateTextSpeedItemEvent : GameStandardEvent {
    story::TextSpeed currentSpeed = story::TextSpeed::DEFAULT;
};

struct DebugSwitches {
    /// Short waits, fixed option order, and taps that skip.
    bool isDebugMode = false;
    bool showDebugMenu = false;
};

/// The settings of the whole run. It also gives the cameras of every scene their brightness.
class GameSettings : public Singleton<GameSettings>, public DebugSwitches, public story::SettingsPort {
public:
    using TextSpeed = story::TextSpeed;

    explicit GameSettings(const DebugSwitches& switches = {}) : DebugSwitches(switches) {}

    /// The speed that a menu item stands for, if it stands for one.
    static std::optional<TextSpeed> TextSpeedOf(StartMenuItemID item);
    /// Stores it and saves at once.
    void ChangeTextSpeed(TextSpeed textSpeed);

    void ToggleDebugMode();
    void ToggleShowDebugMenu();
    /// True, in a debug build, in the frame in which the keys or the pad ask to win the puzzle.
    static bool CheckBaypassPuzzle();

    TextSpeed currentTextSpeed = TextSpeed::DEFAULT;
    /// Makes the next session start as if that absence had been measured.
    StartMenuItemID timeAwayForced = StartMenuItemID::NO_TIME_AWAY;
    /// Tells the debug menu whether to show: when the settings start, and at each toggle.
    Signal<bool> debugMenuShown;

private:
    void OnCreate() override;
    void OnStart() override { debugMenuShown.Emit(showDebugMenu); }
    void AnnounceSwitches() const;

    bool IsDebugMode() const override { return isDebugMode; }
    bool ShowsDebugMenu() const override { return showDebugMenu; }
    StartMenuItemID TimeAwayForced() const override { return timeAwayForced; }
    void SetCurrentTextSpeed(TextSpeed textSpeed) override { currentTextSpeed = textSpeed; }
};

} // namespace veyla::menus

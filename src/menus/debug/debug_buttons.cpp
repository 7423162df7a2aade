/*
 * Gives developers shortcuts past the normal course of the game. Corner buttons and keys feed the
 * same pressed flags, whose combinations toggle the debug settings. The other tools shift the
 * stored session end, add a missing randomiser and speed up the clock.
 */
#include "menus/debug/debug_buttons.h"

#include "engine/input/input.h"
#include "engine/ui/pointer_target.h"
#include "menus/settings/game_settings.h"
#include "story/relation/randomization_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/date_code.h"
#include "story/time/time_controller.h"

namespace veyla::menus {

void DebugModeButtons::ButtonDown(int buttonId) {
    buttonPressedArray.at(buttonId) = true;
    const auto [first, second, third] = buttonPressedArray;
    // Flag 0 is needed in each combination. With all three held, the second flag wins and the
    // debug mode is switched.
    if (cooldown.IsActive() || !first || !(second || third))
        return;
    if (second)
        GameSettings::instance->ToggleDebugMode();
    else
        GameSettings::instance->ToggleShowDebugMenu();
    // The delayed call does nothing itself. It only keeps the cooldown active for half a second,
    // during which further presses toggle nothing.
    cooldown = After(K_DETECTION_COOLDOWN, [] {});
}

void DebugModeButtons::OnUpdate() {
    constexpr std::array<Key, COUNT> KEYS{Key::F1, Key::F2, Key::F3};
    for (int id = 0; id < COUNT; ++id) {
        if (Input::KeyPressed(KEYS[id]))
            ButtonDown(id);
        if (Input::KeyReleased(KEYS[id]))
            ButtonUp(id);
    }
}

void AddDebugModeButtons(Object& canvas) {
    constexpr Vec2 SIZE{8, 8};
    constexpr std::array CORNERS{Anchor::TOP_LEFT, Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT};
    auto& buttons = canvas.Add<DebugModeButtons>();
    for (int id = 0; id < DebugModeButtons::COUNT; ++id) {
        PointerTarget& target = PointerTarget::Of(
            canvas.AddChild("DebugButton" + std::to_string(id), {.anchor = CORNERS[id], .size = SIZE}));
        // The id is captured by value because the loop variable is gone when the button is
        // pressed.
        target.onDown.Connect(&buttons, [&buttons, id] { buttons.ButtonDown(id); });
        target.onUp.Connect(&buttons, [&buttons, id] { buttons.ButtonUp(id); });
    }
}

void ForceAddTime(int hoursToAdd) {
    const std::optional<UtcTime> end = story::FromDateCode(story::PlayerPrefsUtils::RetrieveLastSessionEndDate());
    if (!end)
        return;
    // An earlier end means a longer absence: with 3 hours, an end at 10:00 becomes 07:00. The time
    // away is then worked out again from the stored date.
    story::PlayerPrefsUtils::StoreLastSessionEndDate(story::ToDateCode(*end - std::chrono::hours(hoursToAdd)));
    story::TimeController::instance->InitializeTimeAway();
}

void DebugRandomizationController::OnCreate() {
    if (!story::RandomizationController::instance)
        GetObject().Add<story::RandomizationController>();
}

void ChangeTimeScale::ChangeTime() {
    Clock::SetTimeScale(HURRIED);
}

void ChangeTimeScale::RestoreTime() {
    Clock::SetTimeScale(1);
}

} // namespace veyla::menus

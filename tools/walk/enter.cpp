/*
 * Walks the start-up screens by looking at what is shown, not by following a fixed order, so it
 * can begin at any of them and pass over those that do not come. Enter waits until one of the
 * known screens is ready, does what that screen needs, and looks again until HasArrived. The small
 * predicates above it tell the screens apart.
 */
#include "walk/enter.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "framework/constants.h"
#include "framework/ports.h"
#include "walk/sight.h"
#include "walk/walker.h"

namespace veyla::walk {
namespace {

// For each wait between two screens, not for the whole road.
constexpr double ROAD_SECONDS = 60;
constexpr const char* NAME_FIELD = "NameInputField";
constexpr const char* VERIFIED_BUTTON = "CloseBtn_verifiedtip";
constexpr const char* CONSOLE_USER_BUTTON = "ChooseUser";
constexpr const char* START_BUTTON = "ContinueButton";

bool CanTap(const char* object) {
    return Look(ObjectPlace{object}).reach == Sighting::Reach::OPEN;
}

bool IsShown(int scene) {
    return Scenes::ActiveIndex() == scene && IsFadedIn();
}

// The scene number alone is not enough: the loading view may still lie over the scene, or the fade
// may still be running.
bool HasArrived() {
    return Scenes::ActiveIndex() >= Constants::START_VIEW && !LoadingViewPort::IsConnected() && IsFadedIn();
}

// Being open to a tap is not enough here; the button must also have finished fading in.
bool IsConsoleUserAsked() {
    return CanTap(CONSOLE_USER_BUTTON) && Look(ObjectPlace{CONSOLE_USER_BUTTON}).opacity == 1;
}

// The scene is checked as well, because the stats view has a button of the same name.
bool IsMenuWaiting() {
    return IsShown(Constants::MENU_VIEW) && CanTap(START_BUTTON);
}

/// As an adult whose number belongs to no district.
void Verify(Walker& walker) {
    walker.Tap(ObjectPlace{NAME_FIELD});
    walker.Type("Ann");
    walker.Tap(ObjectPlace{"IDInputField"});
    walker.Type("00000019900101000X");
    walker.Tap(ObjectPlace{"ConfirmButton"});
    walker.Operate(ObjectPlace{VERIFIED_BUTTON}, ControlType::Action1);
}

/// The first push brings the focus up on the left, from where the button lies down and to the right.
void FocusStartButton(Walker& walker) {
    using enum ControlType;
    for (const ControlType push : {DPadDown, DPadDown, DPadDown, DPadDown, DPadRight})
        walker.PressControl(push);
}

// Without this wait the loop could find the old screen still standing and operate it a second
// time.
void WaitToLeave(Walker& walker, int scene) {
    walker.Require([scene] { return Scenes::ActiveIndex() != scene; }, Walker::PATIENCE_SECONDS,
                   "the game has not gone on");
}

} // namespace

void Enter(Walker& walker) {
    // Every state named here, apart from the arrival, needs a branch in the loop below. Without
    // one the wait would end at once and the loop would spin without doing anything.
    const auto isPlayersTurn = [] {
        return HasArrived() || CanTap(NAME_FIELD) || IsConsoleUserAsked() || IsMenuWaiting() ||
               IsShown(Constants::LOADING_VIEW);
    };
    while (!HasArrived()) {
        walker.Require(isPlayersTurn, ROAD_SECONDS, "the story has not begun");
        if (CanTap(NAME_FIELD)) {
            Verify(walker);
        } else if (IsConsoleUserAsked()) {
            walker.Tap(ObjectPlace{CONSOLE_USER_BUTTON});
            WaitToLeave(walker, Constants::SPLASH_LOADING);
        } else if (IsMenuWaiting()) {
            // With a pad, the focus has to be on the button before the action is pressed.
            if (Walker::HoldsPad())
                FocusStartButton(walker);
            walker.Operate(ObjectPlace{START_BUTTON}, ControlType::Action1);
            WaitToLeave(walker, Constants::MENU_VIEW);
        } else if (IsShown(Constants::LOADING_VIEW)) {
            // This screen has no button to look for, so the point is the middle of the screen.
            walker.Operate(Screen::Size() / 2.0f, ControlType::Action1);
            WaitToLeave(walker, Constants::LOADING_VIEW);
        }
    }
}

} // namespace veyla::walk

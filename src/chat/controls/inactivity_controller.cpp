/*
 * Adds up the seconds without input and, after 900 of them, shows a dialog that counts down from
 * 10 and then quits. idleSeconds drives both stages, since the countdown is simply the part of it
 * beyond the limit. Input sets it back to zero and takes the dialog away. isActive pauses the
 * whole count between a sent answer and the next choice.
 */
#include "chat/controls/inactivity_controller.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/input/input_controller.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "story/saves/persistent_data_controller.h"

#include <cmath>

namespace veyla::chat {
namespace {

constexpr double MAX_INACTIVITY_SECONDS = 900;
constexpr double COUNTDOWN_SECONDS = 10;
constexpr float SPEED_FADE_IN = 1;
constexpr float SPEED_FADE_OUT = 0.3f;
constexpr float MIN_BACKGROUND_ALPHA = 0.5f;

} // namespace

// Two timers hang on this: the idle count here and the quiet time in RestWhileWaiting. Bumpers and
// triggers count when they are let go, the other listed buttons when they go down.
bool IsPlayerThere() {
    using enum ControlType;
    constexpr ControlType ON_PRESS[] = {Action1,  Action2, Action3,  Action4,  Command,
                                        DPadDown, DPadUp,  DPadLeft, DPadRight};
    constexpr ControlType ON_RELEASE[] = {LeftBumper, RightBumper, LeftTrigger, RightTrigger};
    const InputController& pad = *InputController::instance;
    return Input::PointerDelta() != Vec2(0) || Input::Wheel() != 0 || Input::AnyPressed() ||
           pad.WasPressedLeftStick() || pad.IsPressedRightStick() ||
           std::ranges::any_of(ON_PRESS, [&](ControlType control) { return pad.WasPressedInput(control); }) ||
           std::ranges::any_of(ON_RELEASE, [&](ControlType control) { return pad.WasReleasedInput(control); });
}

void InactivityController::OnCreate() {
    Listen(&InactivityController::OnFeedbackShowEvent);
    Listen(&InactivityController::OnSendReleasedEvent);
}

void InactivityController::OnUpdate() {
    if (!isActive)
        return;
    // Added before the input check, so that input wins even in the frame that reaches the limit.
    idleSeconds += Clock::Delta();
    if (IsPlayerThere())
        ResetInactivity();
    else if (idleSeconds >= MAX_INACTIVITY_SECONDS)
        CountDown(idleSeconds - MAX_INACTIVITY_SECONDS);
}

// Leaves isActive as it is, so a reset does not restart a count that a sent answer has paused.
void InactivityController::ResetInactivity() {
    idleSeconds = 0;
    ShowWarning(false);
}

// Takes the time since the limit. At 903.4 idle seconds that is 3.4, so the text shows ceil(6.6) =
// 7 and the alpha is 0.5 + 0.5 * 0.34 = 0.67. Rounding up keeps 1 on show until the ten seconds
// are over, and a long frame that overshoots them is held at 0.
void InactivityController::CountDown(double seconds) {
    ShowWarning(true);
    const int remaining = std::max(static_cast<int>(std::ceil(COUNTDOWN_SECONDS - seconds)), 0);
    remainingSecondsText->SetText(std::to_string(remaining));
    background->SetAlpha(Lerp(MIN_BACKGROUND_ALPHA, 1, Clamp01(static_cast<float>(seconds / COUNTDOWN_SECONDS))));
    if (remaining == 0) {
        // Without this the next frame would find idleSeconds still over the limit and quit again.
        isActive = false;
        story::PersistentDataController::instance->QuitPlayingCallback();
    }
}

void InactivityController::ShowWarning(bool isShown) {
    // CountDown and ResetInactivity call this frame after frame with the same value, and only a
    // change may start a fade.
    if (std::exchange(isWarningMode, isShown) == isShown)
        return;
    // The touch that calls the warning off does nothing else.
    warning.Group()->SetBlocksPointer(isShown);
    if (isShown)
        warning.Show();
    else
        warning.Hide();
}

InactivityController& BuildInactivityOverlay(Object& parent) {
    constexpr Vec2 SIZE{170, 88};
    constexpr Placement CANDLE{.anchor = Anchor::TOP, .position = {-16, -1}};
    constexpr Placement NUMBER{.anchor = Anchor::TOP, .position = {12, -3}, .size = {32, 28}};
    constexpr Placement NOTICE{.anchor = Anchor::BOTTOM_EDGE, .size = {0, 16}};

    Object& canvas = AddPixelCanvas(parent, "Inactivity", CanvasOrder::INACTIVITY).GetObject();
    if (parent.GetAbove<Canvas>())
        canvas.Place(Placement::Fill());
    const skin::Dialog dialog = skin::AddDialog(canvas, "Warning", SIZE, "UI/[STILL_THERE]");
    // Has to match isWarningMode, which starts as false: ShowWarning(false) would return early and
    // leave the hidden dialog blocking touches.
    dialog.group.SetBlocksPointer(false);
    skin::AddPicture(dialog.body, "Candle", CANDLE, "chat/cabinet/candle");
    // Empty until CountDown writes the number, in the same call that starts the fade-in.
    Text& number = skin::AddLabel(dialog.body, "Countdown", NUMBER, "", skin::TITLE.Sized(20));
    skin::AddLabel(dialog.body, "Notice", NOTICE, "UI/[INACTIVITY_NOTICE]", skin::BODY.Sized(5));
    return canvas.Add<InactivityController>(FadingDialog(dialog.group, SPEED_FADE_IN, SPEED_FADE_OUT),
                                            dialog.root.Get<Image>(), number);
}

} // namespace veyla::chat

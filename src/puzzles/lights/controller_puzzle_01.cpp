/*
 * Moves two halves of a picture by drag or stick, and locks each one that is let go near its
 * target. First the demonstration moves them in fixed steps; until it is over, Play returns at
 * once and the pan recognizer stays off. After that, drags and sticks both end in RotateLight, a
 * press fades in the held halves, and a release runs CheckWin, which leads to DoWin once both are
 * locked.
 */
#include "puzzles/lights/controller_puzzle_01.h"

#include "engine/animation/flipbook.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/lights/flicker.h"

#include <algorithm>

namespace veyla::puzzles {
namespace {

void SetHeight(const Handle<SpriteRenderer>& part, float y) {
    Object& object = part->GetObject();
    object.SetLocalPosition({object.LocalPosition().x, y});
}

float PixelScale() {
    return static_cast<float>(PerfectPixel::Scale());
}

} // namespace

void ControllerPuzzle01::Side::ShowHeights() const {
    SetHeight(parts.front, half.Heights().front);
    SetHeight(parts.back, half.Heights().back);
    // The back part leaves the glass at both ends of its travel, and the demonstration leaves it far below: its pin
    // waits at the glass's edge, and comes along once the wing is behind the glass.
    const Rect pin = parts.pin->GetSprite().DrawnBounds();
    const Rect glass = parts.glass->GetSprite().DrawnBounds();
    // With a glass from -40 to 40 and a pin from -5 to 5, the pin's height stays within -35 to 35.
    // The pin must not be taller than the glass, or clamp would get its bounds the wrong way
    // round.
    SetHeight(parts.pin, std::clamp(half.Heights().back, glass.min.y - pin.min.y, glass.max.y - pin.max.y));
    SetHeight(parts.handle, half.Heights().handle);
}

void ControllerPuzzle01::Side::FadeTo(float alpha) const {
    // Qualified, since the member of the same name hides the free function.
    veyla::FadeTo(parts.front, alpha, FADE_SECONDS).Eased(Ease::LINEAR);
    veyla::FadeTo(parts.back, alpha, FADE_SECONDS).Eased(Ease::LINEAR);
}

ControllerPuzzle01::ControllerPuzzle01(const LightsParts& parts)
    : Singleton(PUZZLE_ID), parts(parts), sides{Side{LightHalf(LEFT_TARGET), parts.left, ControlType::LeftStickY},
                                                Side{LightHalf(RIGHT_TARGET), parts.right, ControlType::RightStickY}} {}

void ControllerPuzzle01::SetUp() {
    parts.panRecognizer->SetEnabled(false);
    parts.panRecognizer->moved.Connect(this, &ControllerPuzzle01::OnPan);
    for (const Side& side : sides)
        side.ShowHeights();
}

void ControllerPuzzle01::OnFixedUpdate() {
    if (!IsDemonstrating())
        return;
    const LightsDemonstration::Changes changes =
        demonstration.Step(Left().half, Right().half, Clock::FIXED_STEP_SECONDS, PixelScale());
    for (const Side& side : sides) {
        side.ShowHeights();
        if (changes.began)
            side.FadeTo(DEMONSTRATION_ALPHA);
    }
    if (changes.leftStopped)
        Left().FadeTo(0);
    if (changes.rightStopped) {
        Right().FadeTo(0);
        parts.panRecognizer->SetEnabled(true);
    }
}

// Unlike the other puzzles, this one reads the sticks even while a dialog shows.
void ControllerPuzzle01::Play() {
    if (IsDemonstrating())
        return;
    const Gamepad& pad = InputController::instance->GetDevice();
    bool pressed = Input::PointerPressed();
    bool released = Input::PointerReleased();
    for (Side& side : sides) {
        pressed |= pad.WasPressed(side.axis);
        released |= pad.WasReleased(side.axis);
        // A value of 1 asks for 8 art pixels a second, of which the front part follows a quarter:
        // 2 a second.
        if (pad.IsPressed(side.axis))
            RotateLight(side, pad.Value(side.axis) * STICK_MOVEMENT_SPEED * Clock::Delta());
    }
    // Press before release: when both fall in one frame, the fades of CheckWin come last.
    if (pressed)
        ShowHeldHalves();
    if (released)
        CheckWin();
    CountTowardsHint();
}

ControllerPuzzle01::Side& ControllerPuzzle01::SideAt(Vec2 screenPoint) {
    const int middle = Screen::Width() / 2;
    return screenPoint.x < static_cast<float>(middle) ? Left() : Right();
}

void ControllerPuzzle01::OnPan(const Pan& pan) {
    // The start of the drag picks the side, so crossing the middle does not change halves. At a
    // scale of 4, a drag of 40 screen pixels is 10 art pixels and moves the front part 2.5.
    if (!IsInputBlocked())
        RotateLight(SideAt(pan.start), pan.delta.y / PixelScale());
}

void ControllerPuzzle01::RotateLight(Side& side, float dy) {
    if (side.half.IsLocked())
        return;
    // The first move after the demonstration also brings the half back within its travel: from 35,
    // a small slide lands it on 22.
    side.half.Move(dy * SPEED);
    side.ShowHeights();
    CheckInteraction();
}

void ControllerPuzzle01::ShowHeldHalves() {
    const Gamepad& pad = InputController::instance->GetDevice();
    const bool bySticks = pad.IsPressed(Left().axis) || pad.IsPressed(Right().axis);
    // A held stick overrules the pointer, and two held sticks show both halves.
    for (const Side& side : sides)
        if (bySticks ? pad.IsPressed(side.axis) : &side == &SideAt(Input::PointerPosition()))
            side.FadeTo(1);
}

void ControllerPuzzle01::CheckWin() {
    for (Side& side : sides) {
        if (side.half.TryLock()) {
            side.ShowHeights();
            PlaySound(CORRECT_SOUND);
            currentHint = 0;
        }
        // A half can lock unseen, since letting go of the other stick hides it.
        side.FadeTo(side.half.IsLocked() ? 1 : 0);
    }
    if (Left().half.IsLocked() && Right().half.IsLocked())
        DoWin();
}

void ControllerPuzzle01::CountTowardsHint() {
    currentHint += Clock::Delta();
    if (currentHint >= HINT_MAX_SECONDS) {
        parts.hintMovieClip->GotoAndPlay(1);
        currentHint = 0;
    }
}

void ControllerPuzzle01::DoWin() {
    // A release after the win finds both halves still locked and calls this again.
    if (std::exchange(hasWon, true))
        return;
    parts.alphaBlink->DoWin();
    for (const Side& side : sides)
        side.parts.tube->DoWin();
    PlaySound(WIN_SOUND);
    // 1 second of fading and 2 more: reported after 3.
    SetDelayedPuzzleWin(AlphaBlink::WIN_FADE_SECONDS + REPORT_SECONDS);
}

void ControllerPuzzle01::OnDebugBypass() {
    if (!IsDemonstrating())
        SetDelayedPuzzleWin(REPORT_SECONDS);
}

} // namespace veyla::puzzles

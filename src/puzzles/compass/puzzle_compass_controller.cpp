/*
 * Takes the compass map from the first confirmed bearing to its report as solved, and lets pointer
 * and pad work the compass. Each press of the button records a bearing and lights a lamp; the
 * fourth starts DoResolvePuzzle, which waits and then either wins or shows the failure and
 * unblocks the button later. The button, dragger and legend connect to their colliders in
 * OnCreate, and the pad's controller calls the button's and the legend's own methods, so both
 * inputs follow the same path. The puzzle's isBlocked covers the time of judging and stays set
 * after a win.
 */
#include "puzzles/compass/puzzle_compass_controller.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/input_controller.h"
#include "framework/scaling/perfect_pixel.h"
#include "story/flow/flow_controller.h"

#include <algorithm>

namespace veyla::puzzles {
namespace {

constexpr const char* CENTER_CLICK_SOUND = "compass_center_click";
constexpr const char* PICK_SOUND = "compass_pick";
constexpr const char* RELEASE_SOUND = "compass_release";
constexpr const char* PAPER_OPEN_SOUND = "compass_paper_open";
constexpr const char* PAPER_CLOSE_SOUND = "compass_paper_close";
constexpr float FULL_TURN = 360;

/// The highest first, then the lowest.
float Clamped(float value, Vec2 limits) {
    // The order decides what happens when the limits cross, as on a screen under 200 pixels wide:
    // half of 180 gives {10, -10}, and the result is then 10 whatever the value. std::clamp
    // requires limits that do not cross.
    value = std::min(value, limits.y);
    return std::max(value, limits.x);
}

} // namespace

void PuzzleCompassController::SetUp() {
    lightCounter = 0;
    maxLights = compass::Confirmations::MAX_LIGHTS;
    confirmations.Clear();
    isBlocked = false;
    arrowCompletedImage = parts.arrowCompleted->Get<SpriteRenderer>();
    parts.arrowCompleted->SetActive(false);
    // Being inactive is not enough: DoWin activates the arrow at once but delays its fade, so
    // without a zero alpha it would show at full strength until the fade began.
    arrowCompletedImage->SetAlpha(0);
    CheckCurrentMap();
}

// Called for the pointer and the pad alike. A press while a set is being judged is dropped without
// sound or lamp.
void PuzzleCompassController::OnClickActionButton() {
    if (isBlocked)
        return;
    PlaySoundFx(CENTER_CLICK_SOUND);
    ++lightCounter;
    confirmations.Add(parts.compassRotatorController->GetAngleDestination(),
                      parts.compassController->coronaInteriorRotation);
    // The counter has already gone up, so the lamps are numbered 1 to 4.
    parts.compassLightController->AddLight(lightCounter);
    if (lightCounter >= maxLights) {
        // Only the counter starts over here. The recorded bearings must stay, because
        // DoResolvePuzzle still has to judge them and clears them itself.
        lightCounter = 0;
        Start(DoResolvePuzzle());
    }
}

Routine PuzzleCompassController::DoResolvePuzzle() {
    isBlocked = true;
    // Judged before the pause; the second that follows only holds back the answer.
    const bool isRight = confirmations.IsRight();
    co_await Seconds(CHECK_SECONDS);
    if (isRight) {
        DoWin();
    } else {
        parts.compassLightController->DoFail();
        // With the pause above, the button is dead for about two seconds after a wrong set. A win
        // schedules no unblocking, so the solved compass takes no more bearings.
        After(UNBLOCK_SECONDS, &PuzzleCompassController::UnBlockPuzzle).Named("UnBlockPuzzle");
    }
    // Runs after either outcome and before the button is unblocked, so the next set starts empty.
    confirmations.Clear();
}

void PuzzleCompassController::UnBlockPuzzle() {
    isBlocked = false;
    parts.compassLightController->DoReset();
}

// The button fades out during the first half second and the arrow fades in during the next. The
// arrow's turn and the wait for the report both last two seconds, so a change to one length should
// consider the other.
void PuzzleCompassController::DoWin() {
    FadeTo(parts.actionButtonImage, 0, FADE_SPEED);
    Object& arrow = *parts.arrowCompleted;
    arrow.SetActive(true);
    FadeTo(arrowCompletedImage, 1, FADE_SPEED).Delayed(FADE_SPEED);
    // Turning by a full 360 from the present angle brings the arrow back to the heading it started
    // with. The elastic easing swings past that angle before settling.
    const float from = arrow.Rotation();
    TweenValue(&arrow, from, from + FULL_TURN, ARROW_TURN_SECONDS, [&arrow](float degrees) {
        arrow.SetRotation(degrees);
    }).Eased(Ease::OUT_ELASTIC);
    parts.compassLightController->DoWin();
    PlaySoundFx(WIN_SOUND);
    After(REPORT_SECONDS, &PuzzleCompassController::fadeInEndPuzzleCompleted).Named("fadeInEndPuzzleCompleted");
}

void PuzzleCompassController::fadeInEndPuzzleCompleted() {
    // Only the first report reaches the story; a second would end its wait for the next scene.
    Report();
}

void PuzzleCompassController::CheckCurrentMap() {
    const Handle<story::FlowController> flow = story::FlowController::instance;
    // Each test guards the next: with no flow or no variable storage the map simply keeps its
    // first pictures.
    if (flow && flow->variableStorage && flow->variableStorage->GetValue(BLUE_POSTER_VARIABLE).AsBool())
        GetBlueGraphics();
}

// Map, graticule and lines change together. Nothing here changes them back, so it is a one-way
// switch for this scene.
void PuzzleCompassController::GetBlueGraphics() {
    parts.art.mapaMundiImage->SetSprite(parts.art.mapaMundiBlueSprite);
    parts.art.linesImage->SetSprite(parts.art.linesBlueSprite);
    parts.compassLinesController->DoRedLines();
}

void CompassActionButton::OnCreate() {
    sp = GetObject().Get<SpriteRenderer>();
    // Kept before any press can replace it, as OnRelease has no other source for the picture.
    originalSprite = sp->GetSprite();
    if (Collider* collider = GetObject().Get<Collider>()) {
        collider->pressed.Connect(this, &CompassActionButton::OnClick);
        collider->released.Connect(this, &CompassActionButton::OnRelease);
    }
}

void CompassActionButton::OnClick() {
    if (PuzzleCompassController::instance)
        PuzzleCompassController::instance->OnClickActionButton();
    // Outside the check above, so the button looks pressed even when the puzzle ignores the press.
    sp->SetSprite(pressedSprite);
}

void CompassActionButton::OnRelease() {
    sp->SetSprite(originalSprite);
}

// Limits are measured from the middle of the screen: at 1920 by 1080 they are -860 to 860 across
// and -440 to 440 up and down.
void CompassDragger::OnCreate() {
    const Vec2 half = Screen::Size() / 2.0f;
    xLimits = {EDGE - half.x, half.x - EDGE};
    yLimits = {EDGE - half.y, half.y - EDGE};
    if (Collider* collider = GetObject().Get<Collider>()) {
        collider->pressed.Connect(this, &CompassDragger::OnPressed);
        collider->dragged.Connect(this, &CompassDragger::OnDragged);
        collider->released.Connect(this, &CompassDragger::OnReleased);
    }
}

void CompassDragger::OnPressed() {
    originalPosition = compass->LocalPosition();
    originalMousePosition = Input::PointerPosition();
    differenceMousePosition = {0, 0};
    if (PuzzleCompassController::instance)
        PuzzleCompassController::PlaySoundFx(PICK_SOUND);
}

// Works from the two positions stored at the press instead of adding up small moves. A pointer
// that runs past a limit and returns therefore meets the compass at the point where it was
// gripped.
void CompassDragger::OnDragged() {
    differenceMousePosition = Input::PointerPosition() - originalMousePosition;
    const Vec2 moved = originalPosition + differenceMousePosition;
    compass->SetLocalPosition({Clamped(moved.x, xLimits), Clamped(moved.y, yLimits)});
}

void CompassDragger::OnReleased() {
    if (PuzzleCompassController::instance)
        PuzzleCompassController::PlaySoundFx(RELEASE_SOUND);
}

void CompassLeyenda::OnCreate() {
    const auto p = static_cast<float>(PerfectPixel::Scale());
    // Screen pixels are divided by the scale because the sheet lives in the holder's art pixels.
    // At 1920 by 1080 and a scale of 6 the hidden place is {-180, -110}.
    hidePosition = {-HIDE_MARGIN - static_cast<float>(Screen::Width()) * 0.5f / p,
                    -HIDE_MARGIN - static_cast<float>(Screen::Height()) * 0.5f / p};
    GetObject().SetLocalPosition(hidePosition);
    if (Collider* collider = GetObject().Get<Collider>())
        collider->pressed.Connect(this, &CompassLeyenda::DoUserClick);
}

// Presses during a slide are ignored; OnMovementComplete lifts the block. isShown flips as the
// slide begins, so IsShown tells where the sheet is heading, not where it is.
void CompassLeyenda::DoUserClick() {
    if (isBlocked)
        return;
    isBlocked = true;
    const bool wasShown = std::exchange(isShown, !isShown);
    if (PuzzleCompassController::instance)
        PuzzleCompassController::PlaySoundFx(wasShown ? PAPER_CLOSE_SOUND : PAPER_OPEN_SOUND);
    MoveTo(wasShown ? hidePosition : showPosition);
}

void CompassLeyenda::MoveTo(Vec2 position) {
    // The namespace is needed, since the member of the same name hides the free function.
    veyla::MoveTo(&GetObject(), position, SPEED)
        .Eased(Ease::OUT_QUAD)
        .OnComplete({this, &CompassLeyenda::OnMovementComplete});
}

void CompassGamepadController::OnCreate() {
    if (InputController::instance)
        InputController::instance->Reset();
}

void CompassGamepadController::OnUpdate() {
    const Handle<InputController> input = InputController::instance;
    if (!input || PuzzleController::IsInputBlocked())
        return;
    // Release comes before press, so if both fall in one frame the button ends up showing its
    // pressed picture.
    if (input->WasReleasedInput(ControlType::Action1))
        parts.compassActionButton->OnRelease();
    if (input->WasPressedInput(ControlType::Action1))
        parts.compassActionButton->OnClick();
    if (input->WasReleasedInput(ControlType::Action3))
        parts.compassLeyenda->DoUserClick();
    // A tap turns the ring by one step when the control is let go. Holding it is handled by Repeat
    // below, and letting go after a hold still adds this step.
    if (input->WasReleasedInput(ControlType::LeftBumper))
        parts.baseRotatorController->AddExternalRotation(TRAMO_ROTACION);
    else if (input->WasReleasedInput(ControlType::RightBumper))
        parts.baseRotatorController->AddExternalRotation(-TRAMO_ROTACION);
    if (input->WasReleasedInput(ControlType::LeftTrigger))
        parts.innerCircleRotatorController->AddExternalRotation(TRAMO_ROTACION);
    else if (input->WasReleasedInput(ControlType::RightTrigger))
        parts.innerCircleRotatorController->AddExternalRotation(-TRAMO_ROTACION);
    if (input->IsPressedLeftStick()) {
        const Vec2 stick = input->GetDevice().Value(Stick::LEFT);
        Object& compass = *parts.compass;
        // Scaled by the frame's length, so full tilt covers 1000 screen pixels a second at any
        // frame rate.
        compass.SetLocalPosition(compass.LocalPosition() + stick * SPEED * Clock::Delta());
    }
    Repeat(trigger, ControlType::LeftTrigger, ControlType::RightTrigger, *parts.innerCircleRotatorController);
    Repeat(bumper, ControlType::LeftBumper, ControlType::RightBumper, *parts.baseRotatorController);
}

// Relies on OnUpdate having checked the input controller. If both controls are held the first
// wins, and when neither is past the threshold the timers reset, so the next hold waits again.
// Triggers and bumpers pass separate timers and can repeat side by side.
void CompassGamepadController::Repeat(compass::AutoRepeat& repeat, ControlType first, ControlType second,
                                      RotatorController& ring) const {
    const Gamepad& pad = InputController::instance->GetDevice();
    float direction = 0;
    if (pad.Value(first) > THRESHOLD)
        direction = 1;
    else if (pad.Value(second) > THRESHOLD)
        direction = -1;
    if (direction == 0)
        repeat.Reset();
    else if (repeat.Hold(Clock::Delta()))
        ring.AddExternalRotation(direction * TRAMO_ROTACION);
}

} // namespace veyla::puzzles

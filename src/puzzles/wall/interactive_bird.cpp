/*
 * Runs the peacock as a state machine, with its hint zone and its falling feathers. Each frame the
 * update counts up an idle wait or steps a walk, while turns and flights run as routines and
 * tweens. Cues from the animator end a turn, play sounds and report the ending to
 * BricksController. A win sets one flag that the walk, the turns and the landing check, so that
 * whatever is under way gives way to the walk to the middle.
 */
#include "puzzles/wall/interactive_bird.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "framework/audio/general_audio_holder.h"
#include "puzzles/wall/bricks_controller.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

constexpr const char* HOLDER_TAG = "puzzle06Holder";
constexpr const char* PEACOCK_NAME = "Peacock";
constexpr int IDLE_COUNT = 4;
constexpr float FLY_DELAY = 0.25f;
constexpr float FLY_SECONDS = 0.75f;
constexpr float LANDING_SECONDS = 0.25f;

} // namespace

void InteractiveBird::OnCreate() {
    collider = GetObject().Get<Collider>();
    if (collider)
        collider->pressed.Connect(this, &InteractiveBird::OnPress);
}

void InteractiveBird::OnStart() {
    baseYPosition = GetObject().LocalPosition().y;
    originalPosition = GetObject().LocalPosition();
    stage = Screen::Size();
    const Handle<Object> holder = World::FindWithTag(HOLDER_TAG);
    // Dividing half the screen by this scale gives local units, which the limits then draw in by
    // half the bird and the margin. A width of 640 gives -205 to 205 at scale 1, and -45 to 45 at
    // scale 2.
    currentScale = holder ? holder->Scale().x : 1;
    leftXLimit = BIRD_SIZE * 0.5f - stage.x * 0.5f / currentScale + MARGIN;
    rightXLimit = stage.x * 0.5f / currentScale - BIRD_SIZE * 0.5f - MARGIN;
    totalWaitingTime = Random::Range(MIN_WAITING, MAX_WAITING);
}

float InteractiveBird::X() const {
    return GetObject().LocalPosition().x;
}

void InteractiveBird::BackToHeight() {
    GetObject().SetLocalPosition({X(), originalPosition.y});
}

void InteractiveBird::OnUpdate() {
    switch (peacockStatus) {
    case PeacockStatus::IDLE:
        currentWaiting += Clock::Delta();
        if (currentWaiting >= totalWaitingTime) {
            currentWaiting = 0;
            totalWaitingTime = Random::Range(MIN_WAITING, MAX_WAITING);
            if (Random::Value() > 0.5f)
                SetPeacockIdle();
            else
                WalkPeacock();
        }
        break;
    case PeacockStatus::WALKING: {
        const float x = X() + Clock::Delta() * WALKING_SPEED * static_cast<float>(walkingDirection);
        GetObject().SetLocalPosition({x, originalPosition.y});
        // A frame's step can pass the end, so arrival means reached or passed; a test for equality
        // could miss it.
        const bool arrived = walkingDirection > 0 ? x >= walkingXPosition : x <= walkingXPosition;
        if (!arrived)
            break;
        if (isForceWinSituation) {
            peacockStatus = PeacockStatus::WIN;
            peacockAnimator->Play("PeacockEnding");
        } else {
            SetPeacockIdle();
        }
        break;
    }
    default:
        break;
    }
}

void InteractiveBird::SetPeacockIdle() {
    peacockStatus = PeacockStatus::IDLE;
    int idle = currentIdle;
    // Draws 1 to 4 until the number differs from the last, so no idle clip is picked twice
    // running. The initial -1 matches none of them, so the first draw stands.
    while (idle == currentIdle)
        idle = Random::Range(1, IDLE_COUNT + 1);
    currentIdle = idle;
    peacockAnimator->Play(fmt::format("PeacockIdle-{}", currentIdle));
}

float InteractiveBird::PickEnd(int minLength, int maxLength) const {
    const float direction = Random::Value() < 0.5f ? 1.0f : -1.0f;
    const auto length = static_cast<float>(Random::Range(minLength, maxLength));
    // With X at 180, a right limit of 205 and a length of 60, 240 is too far, so the end becomes
    // 120.
    const float end = X() + direction * length;
    // Only the first way is held against the range.
    return end > rightXLimit || end < leftXLimit ? X() - direction * length : end;
}

void InteractiveBird::WalkPeacock(std::optional<float> forcedEnd) {
    walkingXPosition = forcedEnd ? *forcedEnd : PickEnd(MIN_AMOUNT_WALK_X, MAX_AMOUNT_WALK_X);
    walkingDirection = X() <= walkingXPosition ? 1 : -1;
    if (currentOrientation == walkingDirection) {
        peacockStatus = PeacockStatus::WALKING;
        peacockAnimator->Play("PeacockWalk");
    } else {
        peacockStatus = PeacockStatus::TURNING;
        currentOrientation = walkingDirection;
        Restart(turning, TurnAndWalk());
    }
}

Routine InteractiveBird::PeacockTurn() {
    isTurning = true;
    // The animator's cue sets this flag, so it is cleared before the clip starts; left true from
    // the last turn, it would end the wait at once. The object keeps its old facing here, and
    // TurnAndWalk and DoFly flip the scale afterwards.
    hasFinishedTurning = false;
    peacockAnimator->Play("PeacockTurn");
    while (!hasFinishedTurning)
        co_await NextFrame();
    co_await NextFrame();
}

Routine InteractiveBird::TurnAndWalk() {
    co_await PeacockTurn();
    isTurning = false;
    GetObject().SetScale({static_cast<float>(currentOrientation), 1});
    BackToHeight();
    if (isForceWinSituation) {
        // The end is worked out again because WIN_X is multiplied by the scale, which has just
        // been flipped. From x 100 facing right, the first end is 8.5; after the turn it is -8.5,
        // and the walk starts without another turn.
        WalkPeacockToWin();
    } else {
        peacockStatus = PeacockStatus::WALKING;
        peacockAnimator->Play("PeacockWalk");
    }
}

Routine InteractiveBird::TurnAndFly() {
    co_await PeacockTurn();
    isTurning = false;
    if (isForceWinSituation) {
        // The flight is dropped, and the walk to the middle can begin.
        isBirdFlying = false;
        co_return;
    }
    BackToHeight();
    DoFly();
}

Routine InteractiveBird::CheckForSafeWin() {
    // Both flags are needed: a turn before a walk sets only isTurning, the flight itself only
    // isBirdFlying, and the turn before a flight sets both.
    while (isBirdFlying || isTurning)
        co_await NextFrame();
    WalkPeacockToWin();
    co_await NextFrame();
}

void InteractiveBird::OnPress() {
    if (!isClicable)
        return;
    if (BricksController* controller = BricksController::instance.Get())
        controller->BirdPressed();
    FlyPeacock();
}

void InteractiveBird::DoMoveBird() {
    if (isClicable)
        FlyPeacock();
}

void InteractiveBird::FlyPeacock() {
    // A press during the turn before a walk drops that walk. Left waiting for its turn's end, which the flight cuts
    // short, the turn would keep the peacock turning for good, and the win would wait for it for ever.
    turning.Stop();
    isTurning = false;
    isClicable = false;
    isBirdFlying = true;
    flyingNextXPosition = PickEnd(MIN_AMOUNT_X, MAX_AMOUNT_X);
    const int direction = X() <= flyingNextXPosition ? 1 : -1;
    if (currentOrientation == direction) {
        DoFly();
    } else {
        peacockStatus = PeacockStatus::TURNING;
        currentOrientation = direction;
        Restart(turning, TurnAndFly());
    }
}

void InteractiveBird::DoFly() {
    peacockStatus = PeacockStatus::FLYING;
    GetObject().SetScale({static_cast<float>(currentOrientation), 1});
    peacockAnimator->Play("PeacockFly");
    // Both moves end one second in: sideways after 0.25 + 0.75, height after 0.75 + 0.25. The
    // height tween alone reports the landing, so a change to one of these times must keep the
    // sideways move from outlasting it.
    MoveXTo(&GetObject(), flyingNextXPosition, FLY_SECONDS).Eased(Ease::LINEAR).Delayed(FLY_DELAY);
    MoveYTo(&GetObject(), baseYPosition, LANDING_SECONDS)
        .Eased(Ease::IN_OUT_CUBIC)
        .Delayed(FLY_SECONDS)
        .OnComplete({this, &InteractiveBird::onBirdFinishFly});
}

void InteractiveBird::onBirdFinishFly() {
    isBirdFlying = false;
    // Once the win has begun, clicks stay off and no idle starts; the cleared isBirdFlying above
    // lets CheckForSafeWin go on.
    if (!isForceWinSituation) {
        isClicable = true;
        SetPeacockIdle();
    }
}

void InteractiveBird::DoWin() {
    isForceWinSituation = true;
    isClicable = false;
    switch (peacockStatus) {
    case PeacockStatus::IDLE:
    case PeacockStatus::WALKING:
        WalkPeacockToWin();
        break;
    case PeacockStatus::FLYING:
    case PeacockStatus::TURNING:
        Start(CheckForSafeWin());
        break;
    case PeacockStatus::STOPPED:
    case PeacockStatus::WIN:
        break;
    }
}

void InteractiveBird::OnWinAnimationEnded() {
    if (BricksController* controller = BricksController::instance.Get())
        controller->OnBirdWinAnimationEnded();
}

void InteractiveBird::OnFeathersExtension() {
    PlaySoundFX("puzzle_peacock_feather_extension");
}

void InteractiveBird::OnFlap() {
    PlaySoundFX("puzzle_peacock_flap");
}

void InteractiveBird::OnScream() {
    PlaySoundFX("puzzle_peacock_scream_1");
}

void InteractiveBird::PlaySoundFX(std::string_view soundID) {
    PlaySound(soundID);
}

void PeacockAnimationEvents::OnCreate() {
    Animator& animator = *GetObject().Get<Animator>();
    const Handle<InteractiveBird> bird = interactiveBird;
    // The inner lambda copies the handle and the method because cues fire after this function has
    // returned, and it tests the handle in case the peacock is gone.
    const auto forward = [&](std::string_view cue, void (InteractiveBird::*method)()) {
        animator.OnCue(cue, this, [bird, method] {
            if (bird)
                (*bird.*method)();
        });
    };
    forward("OnWinAnimationEnded", &InteractiveBird::OnWinAnimationEnded);
    forward("OnFeathersExtension", &InteractiveBird::OnFeathersExtension);
    forward("OnFinishedTurning", &InteractiveBird::OnFinishedTurning);
    forward("OnFlap", &InteractiveBird::OnFlap);
    forward("OnScream", &InteractiveBird::OnScream);
    forward("OnWalk", &InteractiveBird::OnWalk);
    animator.OnCue("OnIdleFinished", this, [bird](int idleID) {
        if (bird)
            bird->OnIdleFinished(idleID);
    });
}

void PeacockHint::OnCreate() {
    trigger = GetObject().Get<Collider>();
    trigger->triggerEntered.Connect(this, &PeacockHint::OnEntered);
}

void PeacockHint::OnStart() {
    trigger->SetEnabled(false);
}

bool PeacockHint::IsArmed() const {
    return trigger && trigger->IsEnabled();
}

// The count stands still while the zone is armed and starts again from zero once the peacock has
// set it off. A press resets a running count but does not disarm the zone.
void PeacockHint::OnUpdate() {
    if (trigger->IsEnabled())
        return;
    currentTime += Clock::Delta();
    if (currentTime >= static_cast<float>(TIME_TO_ENABLE_TRIGGER)) {
        trigger->SetEnabled(true);
        currentTime = 0;
    }
}

void PeacockHint::OnEntered(Collider& other) {
    if (other.GetObject().Name() != PEACOCK_NAME || !trigger->IsEnabled())
        return;
    trigger->SetEnabled(false);
    if (BricksController* controller = BricksController::instance.Get())
        controller->OnPeacockHint();
}

// The fall starts from where the object is now, so it must be placed before this call. Until then
// OnUpdate does nothing.
void FeatherMovement::Initialization() {
    savedPosition = GetObject().LocalPosition();
    savedXPosition = savedPosition.x;
    updatedYPosition = savedPosition.y;
    speedY = Random::Range(20.0f, 30.0f);
    maxXAmount = Random::Range(MIN_AMOUNT_X, MAX_AMOUNT_X);
    isActive = true;
    yoyoTween = MoveXTo(&GetObject(), savedXPosition + static_cast<float>(maxXAmount), SWAY_SECONDS)
                    .Eased(Ease::IN_OUT_CUBIC)
                    .Yoyo()
                    .OnStep({this, &FeatherMovement::onCompleteYoyo});
    if (featherAnimator)
        featherAnimator->SetSpeed(1);
}

void FeatherMovement::onCompleteYoyo() {
    // On a first fall this turns -1 at the end of the outward sweep and 1 on the return, so a
    // twirl starts at the far end of the sway.
    currentDirection = -currentDirection;
    if (Random::Value() > CHANCE_TO_FLIP && currentDirection == -1 && GetObject().LocalPosition().y > TOP_Y_TO_TWIRL &&
        featherAnimator)
        featherAnimator->Play("FeatherAnimation1");
}

void FeatherMovement::OnUpdate() {
    if (!isActive)
        return;
    updatedYPosition -= speedY * Clock::Delta();
    // The x is read back from the object so that the fall does not undo the sway tween. At a speed
    // of 25, a feather that starts at y 0 passes -90 after 3.6 seconds.
    GetObject().SetLocalPosition({GetObject().LocalPosition().x, updatedYPosition});
    if (GetObject().LocalPosition().y >= BOTTOM_Y)
        return;
    GetObject().SetLocalPosition({GetObject().LocalPosition().x, OUT_OF_SCREEN_Y});
    isActive = false;
    // Left running, the sway would go on moving the parked feather. The controller is called last,
    // so nothing here overwrites what it does with the feather.
    yoyoTween.Kill();
    if (BricksController* controller = BricksController::instance.Get())
        controller->OnFeatherOutOfScreen(GetObject());
}

} // namespace veyla::puzzles

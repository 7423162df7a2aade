#pragma once

#include "engine/core/component.h"

#include <optional>

namespace veyla {
class Animator;
class Collider;
} // namespace veyla

namespace veyla::puzzles {

/// The peacock at the foot of the wall. It idles and wanders; pressed, it hops aside and drops feathers; when the wall
/// is solved it walks to the middle and shows its train, whose end is the win. Its object is named "Peacock", faces
/// right at a scale of 1 and has a box collider.
class InteractiveBird : public Component {
public:
    enum class PeacockStatus { IDLE, WALKING, FLYING, TURNING, STOPPED, WIN };

    static constexpr int MAX_AMOUNT_X = 100;
    static constexpr int MIN_AMOUNT_X = 50;
    static constexpr float BIRD_SIZE = 30;
    static constexpr float MAX_WAITING = 8;
    static constexpr float MIN_WAITING = 4;
    static constexpr int MIN_AMOUNT_WALK_X = 30;
    static constexpr int MAX_AMOUNT_WALK_X = 100;
    static constexpr float WALKING_SPEED = 20.5f;
    static constexpr float WIN_X = 8.5f;
    /// Kept from the sides of the screen.
    static constexpr float MARGIN = 100;

    explicit InteractiveBird(Handle<Animator> peacockAnimator) : peacockAnimator(peacockAnimator) {}

    PeacockStatus Status() const { return peacockStatus; }
    bool IsClicable() const { return isClicable; }
    bool IsBirdFlying() const { return isBirdFlying; }
    bool IsTurning() const { return isTurning; }
    bool IsForceWinSituation() const { return isForceWinSituation; }
    int CurrentOrientation() const { return currentOrientation; }
    int CurrentIdle() const { return currentIdle; }
    float LeftXLimit() const { return leftXLimit; }
    float RightXLimit() const { return rightXLimit; }
    float WalkingXPosition() const { return walkingXPosition; }
    float FlyingNextXPosition() const { return flyingNextXPosition; }

    /// The pointer's press, and Action3's.
    void OnPress();
    void DoWin();
    void DoMoveBird();

    // The animation's cues.
    void OnWinAnimationEnded();
    void OnFeathersExtension();
    void OnFinishedTurning() { hasFinishedTurning = true; }
    void OnIdleFinished(int) {}
    void OnFlap();
    void OnScream();
    void OnWalk() {}
    static void PlaySoundFX(std::string_view soundID);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float X() const;
    void BackToHeight();
    /// A length of [min, max) one way or the other, turned back if it would leave the range.
    float PickEnd(int minLength, int maxLength) const;
    void SetPeacockIdle();
    void WalkPeacock(std::optional<float> forcedEnd = std::nullopt);
    void WalkPeacockToWin() { WalkPeacock(WIN_X * GetObject().Scale().x); }
    void FlyPeacock();
    void DoFly();
    void onBirdFinishFly();
    Routine PeacockTurn();
    Routine TurnAndWalk();
    Routine TurnAndFly();
    Routine CheckForSafeWin();

    Handle<Animator> peacockAnimator;
    Handle<Collider> collider;
    /// The turn before a walk or a flight.
    RoutineHandle turning;
    float baseYPosition = 0;
    bool isClicable = true;
    Vec2 stage;
    float currentScale = 1;
    float leftXLimit = 0;
    float rightXLimit = 0;
    PeacockStatus peacockStatus = PeacockStatus::IDLE;
    float currentWaiting = 0;
    float totalWaitingTime = 0;
    float walkingXPosition = 0;
    int walkingDirection = 1;
    Vec2 originalPosition;
    int currentOrientation = 1;
    bool hasFinishedTurning = true;
    float flyingNextXPosition = 0;
    int currentIdle = -1;
    bool isForceWinSituation = false;
    bool isBirdFlying = false;
    bool isTurning = false;
};

/// Hands the cues of the peacock's animator on its object to the peacock.
class PeacockAnimationEvents : public Component {
public:
    explicit PeacockAnimationEvents(Handle<InteractiveBird> interactiveBird) : interactiveBird(interactiveBird) {}

private:
    void OnCreate() override;

    Handle<InteractiveBird> interactiveBird;
};

/// A zone that arms itself after half a minute without a press, and drops a feather when the peacock next walks in.
class PeacockHint : public Component {
public:
    static constexpr int TIME_TO_ENABLE_TRIGGER = 30;

    void peacockPressed() { currentTime = 0; }
    bool IsArmed() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnEntered(Collider& other);

    Handle<Collider> trigger;
    float currentTime = 0;
};

/// A feather that sways down from the peacock and twirls now and then while it is high.
class FeatherMovement : public Component {
public:
    static constexpr int MIN_AMOUNT_X = 50;
    static constexpr int MAX_AMOUNT_X = 80;
    static constexpr double CHANCE_TO_FLIP = 0.05;
    static constexpr float TOP_Y_TO_TWIRL = -20;
    static constexpr float BOTTOM_Y = -90;
    static constexpr float OUT_OF_SCREEN_Y = 20000;
    static constexpr float SWAY_SECONDS = 1;

    explicit FeatherMovement(Handle<Animator> featherAnimator) : featherAnimator(featherAnimator) {}

    void Initialization();
    bool IsActive() const { return isActive; }

private:
    void OnUpdate() override;
    void onCompleteYoyo();

    Handle<Animator> featherAnimator;
    Vec2 savedPosition;
    float savedXPosition = 0;
    float updatedYPosition = 0;
    float speedY = 0;
    int maxXAmount = 0;
    bool isActive = false;
    Tween yoyoTween;
    int currentDirection = 1;
};

} // namespace veyla::puzzles

#pragma once

#include "scenes/character/character_animation.h"
#include "scenes/vocabulary.h"

namespace veyla::scenes {

/// Walks the character left or right. She does not stop by herself: a trigger at her target stops her.
///
/// Speeds are in art pixels a second, since she moves inside the house's scaled root.
class CharacterMovement : public Component {
public:
    /// A target nearer than this, in world units, does not set her off; its trigger has to reach her.
    static constexpr float MIN_MOVE_DISTANCE = 10;

    explicit CharacterMovement(Handle<CharacterAnimation> charAnimation);

    /// Heads for the x of a world position, in the present walking cycle.
    void MoveTo(Vec2 position);
    /// Sets the signed speed and the animation that goes with it.
    void Move(float speed);
    /// Leaves her on whole pixels. The animation goes on.
    void Stop();
    void ResumeMovingInLastEndPosition() { MoveTo(currentEndPosition); }
    void SetMovementType(MovementType type);
    void ResetScale() { GetObject().SetScale({1, 1}); }

    /// A local position, applied when this component starts.
    void SetInitialPosition(Vec2 position) { initialPosition = position; }
    void ForcedInitialPosition(Vec2 position) { GetObject().SetLocalPosition(position); }
    /// -1 faces left. Applied when this component is created, which is after the other components of its scene.
    void SetInitialOrientation(int orientation) { initialOrientation = orientation == -1 ? -1 : 1; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnMovementEvent(const InterludeMovementEvent& event);

    /// A run slows to a walk near its target.
    void PaceRun();

    Handle<CharacterAnimation> charAnimation;
    MovementType movementType = MovementType::WALK;
    bool movingInDirection = false;
    bool wasRunning = false;
    float currentSpeed = 0;
    float currentDirection = 1;
    Vec2 currentEndPosition{0, 0};
    std::optional<Vec2> initialPosition;
    float initialOrientation = 1;
};

/// Her drop into the abyss.
class CharacterFalling : public Component {
public:
    void DoFalling();
};

/// Steers her with the arrow keys, for trying out a room. It stops her in every frame without a key, so no scene that
/// the story plays carries it.
class CharacterInput : public Component {
public:
    explicit CharacterInput(Handle<CharacterMovement> charMovement) : charMovement(charMovement) {}

private:
    static constexpr float K_MAX_SPEED = 60;

    void OnUpdate() override;

    Handle<CharacterMovement> charMovement;
};

} // namespace veyla::scenes

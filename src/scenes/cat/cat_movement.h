#pragma once

#include "framework/utilities/whole_stepper.h"
#include "scenes/cat/cat_animation.h"
#include "scenes/house/trigger_element.h"
#include "scenes/vocabulary.h"

namespace veyla {
class AudioSource;
}

namespace veyla::scenes {

/// Walks the cat left or right by whole art pixels, and gives it a voice. At a scale of 1 it faces left.
class CatMovement : public Component {
public:
    CatMovement(Handle<CatAnimation> catAnimation, Handle<AudioSource> audioSource);

    /// Heads for the x of a world position.
    void MoveTo(Vec2 position);
    /// The speed is signed. The cycle goes by the speed that the cat has now, which an eased one is yet to reach.
    void Move(float speed, bool isAnimationLerped);
    void Stop();
    void ArrivedAtPosition();
    void ResetScale() { GetObject().SetScale({1, 1}); }
    /// A local position, applied when this component starts.
    void SetInitialPosition(Vec2 position) { initialPosition = position; }
    void SetMovementType(MovementType type) { movementType = type; }
    int GetWorldXPosition() const { return static_cast<int>(GetObject().WorldPosition().x); }

    void DoMeow();
    /// Once in a while, says something.
    void CheckCatSound();

    Signal<> arrived;

private:
    void OnStart() override;
    void OnUpdate() override;

    void SlowDownNearTarget();
    void StopAtTarget();
    float WayLeft() const { return currentEndPosition.x - GetObject().WorldPosition().x; }

    Handle<CatAnimation> catAnimation;
    Handle<AudioSource> audioSource;
    MovementType movementType = MovementType::WALK;
    bool movingInDirection = false;
    /// Not quite at rest, so that the first run of a scene starts in its cycle.
    float currentSpeed = 0.1f;
    float targetSpeed = 0;
    float currentDirection = 1;
    Vec2 currentEndPosition{0, 0};
    std::optional<Vec2> initialPosition;
    WholeStepper stepper;
    bool isCatSoundFXActive = false;
    float currentTimeCatSound = 0;
};

struct CatTriggerSettings {
    std::string animationToPlay = "Idle";
    bool resetScale = false;
    Handle<TriggerElementWithEndPosition> triggerElementEndPosition;
};

/// Stops the cat in the trigger on its object and plays an animation there.
class CustomCatAnimationTrigger : public Component {
public:
    explicit CustomCatAnimationTrigger(CatTriggerSettings settings) : settings(std::move(settings)) {}

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& entrant);

    CatTriggerSettings settings;
};

} // namespace veyla::scenes

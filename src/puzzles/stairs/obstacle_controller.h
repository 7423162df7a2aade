#pragma once

#include "engine/core/component.h"

namespace veyla {
class Animator;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles::Puzzle5 {

/// An obstacle on its way down the stairs. It keeps the pace of the stairs for as long as it lives.
class ObstacleController : public Component {
public:
    static constexpr const char* STATE = "ObstacleAnimate";

    ObstacleController(Animator& myAnimator, SpriteRenderer& spriteRenderer);

    void Show();
    void ChangeAnimationSpeed(float animationSpeed);
    void ResetAnimation(float currentAnimationSpeed);

    Handle<Animator> myAnimator;
    Handle<SpriteRenderer> spriteRenderer;
    bool isMasterObstacle = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Answers the cues of an obstacle's clip: "TriggerStep" as it reaches the legs, "HideObstacle" when it is past them.
///
/// The master's arrival stops everything, but only once every clip has taken this frame's step: the animators that
/// come after it in the frame would otherwise be left a fraction of a frame behind.
class ObstacleAnimationEvents : public Component {
public:
    explicit ObstacleAnimationEvents(ObstacleController& obstacleController);

    void TriggerStep();
    /// Destroys the whole obstacle, which is the parent of this object.
    void HideObstacle();

    Handle<ObstacleController> obstacleController;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool arrived = false;
};

} // namespace veyla::puzzles::Puzzle5

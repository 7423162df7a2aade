/*
 * Ties an obstacle to the pace of the stairs and turns the cues of its clip into steps of the
 * game. The controller listens to the two signals of StairsAnimationController from its creation
 * to its destruction, and the events component hands the master's arrival to
 * StairsGameplay::OnStep in the late update.
 */
#include "puzzles/stairs/obstacle_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/stairs/stairs_animation_controller.h"
#include "puzzles/stairs/stairs_gameplay.h"
#include "puzzles/stairs/stairs_types.h"

namespace veyla::puzzles::Puzzle5 {

ObstacleController::ObstacleController(Animator& myAnimator, SpriteRenderer& spriteRenderer)
    : myAnimator(myAnimator), spriteRenderer(spriteRenderer) {}

void ObstacleController::OnCreate() {
    if (StairsAnimationController* animations = StairsAnimationController::instance.Get()) {
        animations->ChangeAnimationSpeed.Connect(this, &ObstacleController::ChangeAnimationSpeed);
        animations->ResetAnimation.Connect(this, &ObstacleController::ResetAnimation);
    }
}

void ObstacleController::OnDestroy() {
    // The controller may already be gone when the obstacle is destroyed, so it is looked up again
    // instead of being kept from OnCreate.
    if (StairsAnimationController* animations = StairsAnimationController::instance.Get()) {
        animations->ChangeAnimationSpeed.Disconnect(this);
        animations->ResetAnimation.Disconnect(this);
    }
}

void ObstacleController::Show() {
    if (spriteRenderer)
        spriteRenderer->SetEnabled(true);
}

void ObstacleController::ChangeAnimationSpeed(float animationSpeed) {
    if (myAnimator)
        myAnimator->SetSpeed(animationSpeed);
}

void ObstacleController::ResetAnimation(float currentAnimationSpeed) {
    if (!myAnimator)
        return;
    // The obstacle keeps its own place in the clip, only rounded down to the grid: at 0.45 it goes
    // back to 5 / 12, about 0.417, before PAST_THE_LINE is added.
    myAnimator->Play(STATE, OnTwelfthGrid(myAnimator->NormalizedTime()) + PAST_THE_LINE);
    myAnimator->SetSpeed(currentAnimationSpeed);
}

ObstacleAnimationEvents::ObstacleAnimationEvents(ObstacleController& obstacleController)
    : obstacleController(obstacleController) {}

void ObstacleAnimationEvents::OnCreate() {
    if (Animator* animator = GetObject().Get<Animator>()) {
        animator->OnCue("TriggerStep", this, &ObstacleAnimationEvents::TriggerStep);
        animator->OnCue("HideObstacle", this, &ObstacleAnimationEvents::HideObstacle);
    }
}

void ObstacleAnimationEvents::TriggerStep() {
    // Obstacles of one group share a single master, so a group opens one step however many
    // obstacles it has.
    arrived = obstacleController && obstacleController->isMasterObstacle;
}

void ObstacleAnimationEvents::OnLateUpdate() {
    if (std::exchange(arrived, false) && StairsGameplay::instance)
        StairsGameplay::instance->OnStep();
}

void ObstacleAnimationEvents::HideObstacle() {
    if (Object* parent = GetObject().Parent())
        parent->Destroy();
}

} // namespace veyla::puzzles::Puzzle5

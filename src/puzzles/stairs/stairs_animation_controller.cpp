/*
 * Drives the clips of the stairs, the legs and the obstacles as one, and creates obstacles when
 * the stairs' clip asks for them. StairsAnimationController holds the common speed and sets it on
 * the stairs and legs directly, while obstacles follow through its signals. StairsAnimationEvents
 * passes each stair to the gameplay, and turns a requested draw into objects, realigns all clips
 * and reports the count back.
 */
#include "puzzles/stairs/stairs_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "puzzles/stairs/obstacle_controller.h"
#include "puzzles/stairs/stairs_gameplay.h"
#include "puzzles/stairs/stairs_types.h"

namespace veyla::puzzles::Puzzle5 {

namespace {

/// For a leg. The legs take their turn before the stairs, whose clip asks for this, so they have already reached the
/// grid line that the stairs have; but a replay takes effect at an animator's next turn, which then does not move the
/// clip on. That turn's time is put into the replay, so that the leg comes out of it where the stairs are.
void ReplayOnGrid(Animator& animator, std::string_view state, float speed) {
    const AnimatorState* found = animator.Controller() ? animator.Controller()->Find(state) : nullptr;
    const float seconds = found ? found->clip.Seconds() : 0;
    // This is the share of the clip that one frame covers: at speed 1, a frame of 0.02 s in a 2 s
    // clip would be 0.01. A state that is not found, or a clip without length, gives 0 and avoids
    // the division.
    const float nextTurn = seconds > 0 ? static_cast<float>(Clock::FRAME_SECONDS) * speed / seconds : 0;
    animator.Play(state, OnTwelfthGrid(animator.NormalizedTime()) + PAST_THE_LINE + nextTurn);
    animator.SetSpeed(speed);
}

} // namespace

StairsAnimationController::StairsAnimationController(Animator& stairsAnimator, Animator* rightLegAnimator,
                                                     Animator* leftLegAnimator)
    : stairsAnimator(stairsAnimator), rightLegAnimator(rightLegAnimator), leftLegAnimator(leftLegAnimator) {}

void StairsAnimationController::ChangeAllAnimationSpeeds(float animationSpeed) {
    // Setting the same speed again does nothing and emits no signal, so callers may repeat it
    // freely.
    if (animationSpeed == currentAnimationSpeed)
        return;
    currentAnimationSpeed = animationSpeed;
    if (stairsAnimator)
        stairsAnimator->SetSpeed(animationSpeed);
    if (leftLegAnimator) {
        leftLegAnimator->SetSpeed(animationSpeed);
        if (rightLegAnimator)
            rightLegAnimator->SetSpeed(animationSpeed);
    }
    ChangeAnimationSpeed.Emit(animationSpeed);
}

void StairsAnimationController::ResetAllAnimations() {
    if (stairsAnimator) {
        stairsAnimator->Play(STAIRS_STATE);
        // The speed is set again along with the replay, so the clips come out of a reset at the
        // common speed, even if that is 0.
        stairsAnimator->SetSpeed(currentAnimationSpeed);
    }
    if (leftLegAnimator) {
        ReplayOnGrid(*leftLegAnimator, LEFT_LEG_STATE, currentAnimationSpeed);
        if (rightLegAnimator)
            ReplayOnGrid(*rightLegAnimator, RIGHT_LEG_STATE, currentAnimationSpeed);
    }
    ResetAnimation.Emit(currentAnimationSpeed);
}

StairsAnimationEvents::StairsAnimationEvents(Templates templates)
    : doubleObstacleLeftLeft(std::move(templates.doubleObstacleLeftLeft)),
      doubleObstacleLeftRight(std::move(templates.doubleObstacleLeftRight)),
      doubleObstacleRightLeft(std::move(templates.doubleObstacleRightLeft)),
      doubleObstacleRightRight(std::move(templates.doubleObstacleRightRight)),
      singleObstacles(std::move(templates.singleObstacles)) {}

void StairsAnimationEvents::OnCreate() {
    if (Animator* animator = GetObject().Get<Animator>()) {
        animator->OnCue("TriggerStep", this, &StairsAnimationEvents::TriggerStep);
        animator->OnCue("CheckIfShouldCreateObstacle", this, &StairsAnimationEvents::CheckIfShouldCreateObstacle);
    }
}

void StairsAnimationEvents::TriggerStep() {
    // Stairs that pass before StartGame are not counted.
    if (StairsGameplay* gameplay = StairsGameplay::instance.Get(); gameplay && gameplay->gameStarted)
        gameplay->DoStep();
}

void StairsAnimationEvents::CheckIfShouldCreateObstacle() {
    StairsGameplay* gameplay = StairsGameplay::instance.Get();
    if (!gameplay || !gameplay->shouldCreateObstacle)
        return;
    // A copy is taken, so the draw stays the same for both sides while the obstacles are built.
    const StairsGameplay::Configuration configuration = gameplay->configurationForCurrentObstacle;
    // Entries 0 to 2 belong to the left leg and 3 to 5 to the right one, the same split that the
    // gameplay uses when it draws.
    int created = CreateSide(configuration, 0, doubleObstacleLeftLeft, doubleObstacleLeftRight);
    created += CreateSide(configuration, 3, doubleObstacleRightLeft, doubleObstacleRightRight);
    if (StairsAnimationController::instance)
        StairsAnimationController::instance->ResetAllAnimations();
    // This comes after the reset and also withdraws the request, so the next cue does not send the
    // same draw again.
    gameplay->ObstaclesCreated(created);
    // The next group has to choose a master of its own; with the flag left up, its arrival would
    // never open a step.
    masterObstacleSet = false;
}

int StairsAnimationEvents::CreateSide(const std::array<bool, 6>& configuration, int first,
                                      const ObstacleTemplate& leftPair, const ObstacleTemplate& rightPair) {
    const auto entry = [&](int offset) { return configuration.at(first + offset); };
    // Two neighbouring places are served by one double obstacle, which counts as one. Places 0 and
    // 2 are not neighbours, so they get two single obstacles and the count is 2.
    if (entry(0) && entry(1)) {
        CreateObstacleFromPrefab(leftPair);
        return 1;
    }
    if (entry(1) && entry(2)) {
        CreateObstacleFromPrefab(rightPair);
        return 1;
    }
    int created = 0;
    for (int offset = 0; offset < 3; ++offset)
        if (entry(offset)) {
            // The templates are indexed over both sides: with first at 3, offset 1 takes template
            // 4.
            CreateObstacleFromPrefab(singleObstacles.at(first + offset));
            ++created;
        }
    return created;
}

void StairsAnimationEvents::CreateObstacleFromPrefab(const ObstacleTemplate& prefab) {
    Object* parent = GetObject().Parent();
    if (!prefab || !parent)
        return;
    Object& obstacle = World::Instantiate(*parent, prefab);
    ObstacleController* controller = obstacle.Get<ObstacleController>();
    if (!controller)
        return;
    // The first obstacle built with a controller becomes the master. The left side is built first,
    // so it provides the master whenever it has such an obstacle.
    if (!masterObstacleSet) {
        controller->isMasterObstacle = true;
        masterObstacleSet = true;
    }
    controller->Show();
    if (controller->myAnimator)
        controller->myAnimator->Play(ObstacleController::STATE);
}

} // namespace veyla::puzzles::Puzzle5

/*
 * Plays the descent of one obstacle against a stairs flipbook, with both driven by frame changes.
 * The stairs' events count laps and create the obstacle, whose own events then move it from a
 * table of positions. AnimatorLateUpdater works apart from these two, on animators that are handed
 * to it.
 */
#include "puzzles/stairs/simple_stairs.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "framework/effects/simple_animator.h"
#include "puzzles/stairs/stairs_types.h"

#include <cmath>

namespace veyla::puzzles {

StairSimpleAnimationEvents::StairSimpleAnimationEvents(Puzzle5::ObstacleTemplate obstaclePrefab,
                                                       SimpleAnimator& stairsAnim)
    : obstaclePrefab(std::move(obstaclePrefab)), stairsAnim(stairsAnim) {}

void StairSimpleAnimationEvents::OnCreate() {
    stairsAnim->frameChanged.Connect(this, &StairSimpleAnimationEvents::OnFrameChanged);
}

void StairSimpleAnimationEvents::OnFrameChanged(int frame) {
    if (frame != 0)
        return;
    // The count goes up only after this test, so the first four starts of a lap see 0, 1, 2 and 3,
    // and the obstacle comes at the fourth.
    if (looped == LAPS_BEFORE_OBSTACLE && !createdObstacle && obstaclePrefab) {
        createdObstacle = true;
        Object& parent = GetObject().Parent() ? *GetObject().Parent() : GetObject();
        obstacleObject = World::Instantiate(parent, obstaclePrefab);
        const std::vector<SimpleAnimator*> animators = obstacleObject->GetAllBelow<SimpleAnimator>();
        if (!animators.empty()) {
            obstacleAnim = animators.front();
            obstacleAnim->PlayByIndex(DESCENT);
            // Sharing the time of the next frame makes both flipbooks turn over together from here
            // on.
            obstacleAnim->SetNextFrameTime(stairsAnim->GetNextFrameTime());
        }
    }
    ++looped;
}

ObstacleSimpleAnimationEvents::ObstacleSimpleAnimationEvents(SimpleAnimator& obstacleAnim,
                                                             std::vector<Vec2> positionChanges)
    : obstacleAnim(obstacleAnim), positionChanges(std::move(positionChanges)) {}

void ObstacleSimpleAnimationEvents::OnCreate() {
    mTransform = GetObject();
    obstacleAnim->frameChanged.Connect(this, &ObstacleSimpleAnimationEvents::OnFrameChanged);
}

void ObstacleSimpleAnimationEvents::OnFrameChanged(int frame) {
    // A frame without an entry in the table, or one of another animation, leaves the object where
    // it is.
    if (obstacleAnim->CurrentIndex() != StairSimpleAnimationEvents::DESCENT || frame < 0 ||
        frame >= std::ssize(positionChanges))
        return;
    mTransform->SetLocalPosition(positionChanges.at(frame));
}

void AnimatorLateUpdater::ResetAllAnimations(Animator& anAnimator) {
    for (const Handle<Animator>& animator : animatorList)
        if (animator)
            animator->Play(STATE, Puzzle5::OnTwelfthGrid(animator->NormalizedTime()));
    // The new animator is added after the loop, so it is first snapped by the next call.
    animatorList.emplace_back(anAnimator);
}

} // namespace veyla::puzzles

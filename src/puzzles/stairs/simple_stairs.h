#pragma once

#include "engine/core/component.h"
#include "puzzles/stairs/stairs_animation_controller.h"

#include <vector>

namespace veyla {
class Animator;
class SimpleAnimator;
} // namespace veyla

// The stairs and an obstacle as plain flipbooks, kept in step by frame times instead of playback speeds.

namespace veyla::puzzles {

/// Counts the laps of a stairs flipbook, and at the start of the fourth sends one obstacle down in step with it.
class StairSimpleAnimationEvents : public Component {
public:
    static constexpr int LAPS_BEFORE_OBSTACLE = 3;
    /// The obstacle's animation that goes down the stairs.
    static constexpr int DESCENT = 1;

    StairSimpleAnimationEvents(Puzzle5::ObstacleTemplate obstaclePrefab, SimpleAnimator& stairsAnim);

    Puzzle5::ObstacleTemplate obstaclePrefab;
    Handle<SimpleAnimator> stairsAnim;
    Handle<Object> obstacleObject;
    bool createdObstacle = false;
    Handle<SimpleAnimator> obstacleAnim;
    int looped = 0;

private:
    void OnCreate() override;
    void OnFrameChanged(int frame);
};

/// Puts its object at one local position for each frame of its flipbook's descent.
class ObstacleSimpleAnimationEvents : public Component {
public:
    ObstacleSimpleAnimationEvents(SimpleAnimator& obstacleAnim, std::vector<Vec2> positionChanges);

    Handle<SimpleAnimator> obstacleAnim;
    std::vector<Vec2> positionChanges;
    Handle<Object> mTransform;

private:
    void OnCreate() override;
    void OnFrameChanged(int frame);
};

/// Puts the animators that it is given on a grid of twelfths of their state "ObstacleDouble".
class AnimatorLateUpdater : public Singleton<AnimatorLateUpdater> {
public:
    static constexpr const char* SECOND_INSTANCE_WARNING =
        "More than one AnimatorLateUpdater in scene. Destroying one!";
    static constexpr const char* STATE = "ObstacleDouble";

    /// Snaps those already listed, and then lists this one.
    void ResetAllAnimations(Animator& anAnimator);

    std::vector<Handle<Animator>> animatorList;
};

} // namespace veyla::puzzles

#pragma once

#include "engine/core/component.h"

#include <array>
#include <functional>

namespace veyla {
class Animator;
} // namespace veyla

namespace veyla::puzzles::Puzzle5 {

/// Keeps the stairs, the legs and the obstacles at one playback speed, and in step on a grid of twelfths.
class StairsAnimationController : public Singleton<StairsAnimationController> {
public:
    static constexpr const char* SECOND_INSTANCE_WARNING =
        "More than one StairsAnimationController in scene. Destroying one!";
    static constexpr const char* STAIRS_STATE = "Stairs";
    static constexpr const char* LEFT_LEG_STATE = "LeftLeg";
    static constexpr const char* RIGHT_LEG_STATE = "RightLeg";

    /// Without a left leg animator the legs are left alone.
    StairsAnimationController(Animator& stairsAnimator, Animator* rightLegAnimator, Animator* leftLegAnimator);

    void ChangeAllAnimationSpeeds(float animationSpeed);
    void ResetAllAnimations();

    Handle<Animator> stairsAnimator;
    Handle<Animator> rightLegAnimator;
    Handle<Animator> leftLegAnimator;
    /// Given the new speed.
    Signal<float> ChangeAnimationSpeed;
    /// Given the current speed.
    Signal<float> ResetAnimation;
    float currentAnimationSpeed = 1;
};

/// Builds an obstacle under the given parent, at its place there.
using ObstacleTemplate = std::function<Object&(Object& parent)>;

/// Answers the cues of the stairs' clip: "TriggerStep" once a stair, and "CheckIfShouldCreateObstacle", which sends
/// down the obstacles that the last draw asked for.
class StairsAnimationEvents : public Component {
public:
    struct Templates {
        ObstacleTemplate doubleObstacleLeftLeft;
        ObstacleTemplate doubleObstacleLeftRight;
        ObstacleTemplate doubleObstacleRightLeft;
        ObstacleTemplate doubleObstacleRightRight;
        /// In the order of the draw's entries.
        std::array<ObstacleTemplate, 6> singleObstacles;
    };

    explicit StairsAnimationEvents(Templates templates);

    void TriggerStep();
    void CheckIfShouldCreateObstacle();

    ObstacleTemplate doubleObstacleLeftLeft;
    ObstacleTemplate doubleObstacleLeftRight;
    ObstacleTemplate doubleObstacleRightLeft;
    ObstacleTemplate doubleObstacleRightRight;
    std::array<ObstacleTemplate, 6> singleObstacles;
    bool masterObstacleSet = false;

private:
    void OnCreate() override;
    /// The side's three entries begin at `first`. Gives how many obstacles it made.
    int CreateSide(const std::array<bool, 6>& configuration, int first, const ObstacleTemplate& leftPair,
                   const ObstacleTemplate& rightPair);
    void CreateObstacleFromPrefab(const ObstacleTemplate& prefab);
};

} // namespace veyla::puzzles::Puzzle5

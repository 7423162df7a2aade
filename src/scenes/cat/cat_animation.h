#pragma once

#include "engine/animation/animator.h"
#include "scenes/interlude_events.h"

#include <array>

namespace veyla::scenes {

class BaseElement;

inline constexpr std::array<std::string_view, 3> CAT_NAMES{"Derover", "Zidar", "Ruvore"};

/// Which cycle the animator is in. OTHER is any action's animation.
enum class InterludeCatAnimation { OTHER, IDLE1, IDLE2, WALK, RUN };

/// Plays the cat's clips, each at a speed of its own, and reports their ends.
class CatAnimation : public Component {
public:
    explicit CatAnimation(Handle<Animator> catAnimator) : catAnimator(catAnimator) {}

    void PlayAnimation(std::string_view animationName) { Play(InterludeCatAnimation::OTHER, animationName); }
    /// These go on with a cycle that is already running.
    void Idle1() { Keep(InterludeCatAnimation::IDLE1, "Idle1"); }
    void Idle2() { Keep(InterludeCatAnimation::IDLE2, "Idle2"); }
    void Walk() { Keep(InterludeCatAnimation::WALK, "Walk"); }
    void Run() { Keep(InterludeCatAnimation::RUN, "Run"); }

    void FinishedAnimation() const { animationFinished.Emit(); }
    void SetEndPositionElement(Handle<BaseElement> element);

    Signal<> animationFinished;

private:
    static constexpr float MIN_SPEED = 1;
    static constexpr float MAX_SPEED = 1.6f;

    void OnStart() override { Listen(&CatAnimation::OnAnimationEvent); }
    void OnAnimationEvent(const InterludeCatAnimationEvent& event);

    void Play(InterludeCatAnimation animation, std::string_view state);
    void Keep(InterludeCatAnimation cycle, std::string_view state);

    Handle<Animator> catAnimator;
    InterludeCatAnimation currentAnimation = InterludeCatAnimation::OTHER;
    Handle<Object> endTransform;
    std::optional<Vec2> endPosition;
};

/// Answers the cues of the cat's clips. It sits beside the animator and the sprite, below the cat's object.
class InterludeCatAnimationEvents : public Component {
public:
    static constexpr int BACKGROUND_ORDER = 0;
    static constexpr int FOREGROUND_ORDER = 10;

private:
    void OnCreate() override;
    void ChangeDepth(const Json& depthLayer);
};

/// Gives the animator the clips of the cat that the story has chosen. Any other name changes nothing.
class LoadCatAnimatorFromStory : public Component {
public:
    /// `debugCat` is the choice when there is no story.
    LoadCatAnimatorFromStory(Handle<Animator> currentCatAnimator, std::string debugCat)
        : currentCatAnimator(currentCatAnimator), debugCat(std::move(debugCat)) {}

    static std::string AnimationSetOf(std::string_view cat) { return "cats/" + std::string(cat); }

private:
    void OnStart() override;

    Handle<Animator> currentCatAnimator;
    std::string debugCat;
};

} // namespace veyla::scenes

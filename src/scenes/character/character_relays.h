#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace veyla::scenes {

/// Turns the cues of the character's clips into the events of the house. It sits beside her animator and sprite.
class InterludeCharacterAnimationEvents : public Component {
private:
    void OnCreate() override;

    /// The cue triggers an `Event` made of the id that its argument names and of `rest`.
    template <class Event, class... Rest>
    void Relay(std::string_view cue, Rest... rest);

    void ChangeMovementType(const Json& type);
    void ChangeDepth(const Json& depthLayer);
    void SwapLayer(const std::string& sortingLayer);
};

/// Makes sure that the animator on its object runs the character's clips.
class CharacterAnimatorSafety : public Component {
public:
    explicit CharacterAnimatorSafety(AnimatorController::Ref interludeAnimator)
        : interludeAnimator(std::move(interludeAnimator)) {}

private:
    void OnCreate() override;

    AnimatorController::Ref interludeAnimator;
};

} // namespace veyla::scenes

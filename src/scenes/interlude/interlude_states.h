#pragma once

#include "engine/animation/animator.h"
#include "scenes/character/character_action_selector.h"

namespace veyla::scenes {

/// Where a disrupted interlude goes on. They stay in the save until the interlude ends.
inline constexpr std::string_view DISRUPTION_TRANSITION = "$InterludeDisruptionTransitionID";
inline constexpr std::string_view DISRUPTION_X = "$InterludeDisruptionPositionX";
inline constexpr std::string_view DISRUPTION_Y = "$InterludeDisruptionPositionY";

/// One state of an interlude's machine.
struct InterludeBlock {
    static InterludeBlock Read(const Json& settings);

    ActionPool actionPool;
    /// The number of actions is drawn from the first up to, but not including, the second.
    int minActions = 1;
    int maxActions = 2;
    /// The view is shown with this state, whose first action starts in place.
    bool isStartState = false;
    bool isEndState = false;
    IdleSettings idle;
    /// Where she is put when the state is entered, and how she walks from then on.
    std::optional<Vec2> initialCharLocalPosition;
    MovementType charMovementType = MovementType::WALK;
};

/// Hands a block of actions to the character, and sets the trigger "MoveNextState" when she has done them.
class InterludeStateBehaviour : public StateBehaviour {
public:
    InterludeStateBehaviour(const Json& settings, Handle<CharacterActionSelector> selector);

private:
    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;

    InterludeBlock block;
    Handle<CharacterActionSelector> selector;
    bool executionEnded = false;
};

using InterludeCatStateBehaviour = InterludeStateBehaviour;

/// For a state that finds her in her chair.
class InterludeStartAtDeskBehaviour : public StateBehaviour {
public:
    explicit InterludeStartAtDeskBehaviour(const Json& /*settings*/) {}

private:
    void OnStateEnter(Animator& animator) override;
};

/// From this state on, an interlude that the player leaves is taken up at another entry and place.
class DisruptInterludeBehaviour : public StateBehaviour {
public:
    explicit DisruptInterludeBehaviour(const Json& settings);

private:
    void OnStateEnter(Animator& animator) override;

    Vec2 initialPositionAfterDisrupt;
    float initialTransitionID;
};

/// Gives the machine's animator the meaning of every behaviour that its data may name.
void DefineInterludeBehaviours(Animator& machine, Handle<CharacterActionSelector> selector);

} // namespace veyla::scenes

/*
 * Turns the states of an interlude's machine into work for the character. Each block is read from
 * the state's settings when the behaviour is built. Entering the state hands the block to the
 * CharacterActionSelector, and each update asks the selector whether it is done, then moves the
 * machine on or ends the interlude. The disruption state only stores values, which
 * InterludeController reads when the interlude is loaded again.
 */
#include "scenes/interlude/interlude_states.h"

#include "engine/core/random.h"
#include "scenes/interlude/interlude_controller.h"
#include "story/relation/randomizer_behavior.h"

namespace veyla::scenes {

namespace {

constexpr Vec2 DEFAULT_POSITION_AFTER_DISRUPT{-95, -5};

IdleSettings ReadIdle(const Json& data) {
    // A new setting has to be added to this list as well as read below.
    data.AllowOnly({"pool", "chance", "seconds", "rarePool", "rareChance"});
    // The two numbers are the shortest and the longest duration: [3, 8] gives a minimum of 3 and a
    // maximum of 8.
    const Vec2 seconds = data["seconds"].ToVec2();
    return {.pool = ReadActionPool(data["pool"]),
            .probability = data["chance"].Float(),
            .minDuration = seconds.x,
            .maxDuration = seconds.y,
            .rarePool = ReadActionPool(data["rarePool"]),
            .rareProbability = data["rareChance"].Float()};
}

} // namespace

InterludeBlock InterludeBlock::Read(const Json& settings) {
    settings.AllowOnly({"pool", "actions", "isStartState", "isEndState", "idle", "at", "walk"});
    InterludeBlock block{.actionPool = ReadActionPool(settings["pool"]),
                         .isStartState = settings["isStartState"].Bool(),
                         .isEndState = settings["isEndState"].Bool(),
                         .idle = ReadIdle(settings["idle"]),
                         .charMovementType = ReadEnum<MovementType>(settings["walk"])};
    // The index 0 is typed because a literal 0 is also a null pointer constant and could match an
    // overload that takes a key. [2, 5] allows 2, 3 or 4 actions, and the default of 1 and 2 means
    // exactly one.
    block.minActions = settings["actions"][std::size_t{0}].Int(block.minActions);
    block.maxActions = settings["actions"][1].Int(block.maxActions);
    if (settings.Has("at"))
        block.initialCharLocalPosition = ReadCharacterPlace(settings["at"]);
    // An empty pool is reported and then filled with one "Idle" action, so that the selector has
    // something to draw from.
    if (block.actionPool.pool.empty()) {
        settings.Report("a block needs at least one action");
        block.actionPool.pool.push_back({.actionConfig = {.startAnimation = "Idle"}});
    }
    return block;
}

InterludeStateBehaviour::InterludeStateBehaviour(const Json& settings, Handle<CharacterActionSelector> selector)
    : block(InterludeBlock::Read(settings)), selector(selector) {}

void InterludeStateBehaviour::OnStateEnter(Animator& /*animator*/) {
    // The behaviour object outlives a visit to its state, so the flag of the last visit has to be
    // cleared.
    executionEnded = false;
    const int numActions = Random::Range(block.minActions, block.maxActions);
    // The movement type is applied together with a place. A block without "at" leaves her position
    // and her walk as they are.
    if (block.initialCharLocalPosition) {
        auto* movement = selector->GetObject().Get<CharacterMovement>();
        movement->ForcedInitialPosition(*block.initialCharLocalPosition);
        movement->SetMovementType(block.charMovementType);
    }
    selector->ConfigureActionPool(block.actionPool, Id(), numActions, !block.isStartState);
    // The else branch matters too: the idle system of the block before would otherwise stay on.
    if (!block.idle.pool.pool.empty() && block.idle.probability > 0)
        selector->ConfigureIdleSystem(block.idle);
    else
        selector->DisableIdleSystem();
    // Comes last, so that she is in place with her actions before the view is faded in.
    if (block.isStartState || selector->isIntervalForced)
        AnnounceInterludeView();
}

void InterludeStateBehaviour::OnStateUpdate(Animator& animator) {
    if (executionEnded) {
        animator.SetSpeed(0);
        return;
    }
    executionEnded = selector->endedBlockExecution;
    if (!executionEnded)
        return;
    if (!block.isEndState) {
        // The model needs a transition on this trigger, or the machine stays here and is halted by
        // the next update.
        animator.SetTrigger("MoveNextState");
    } else if (animator.Speed() > 0) {
        // The machine is halted before handing back, and one that already stands still does not
        // report the end again.
        animator.SetSpeed(0);
        InterludeController::instance->InterludeEnded();
    }
}

void InterludeStartAtDeskBehaviour::OnStateEnter(Animator& /*animator*/) {
    QueueEvent(
        InterludeElementsEvent{.eventID = InterludeElementEventID::MAIN_ROOM_DESK, .shouldEnableDisable = false});
}

DisruptInterludeBehaviour::DisruptInterludeBehaviour(const Json& settings)
    : initialPositionAfterDisrupt(settings.Has("at") ? ReadCharacterPlace(settings["at"])
                                                     : DEFAULT_POSITION_AFTER_DISRUPT),
      initialTransitionID(settings.Require("entry").Float()) {}

void DisruptInterludeBehaviour::OnStateEnter(Animator& /*animator*/) {
    // Without a session there is nowhere to store the values, and the state does nothing.
    if (const auto variables = story::SessionVariables()) {
        variables->SetValue(DISRUPTION_X, story::Value(initialPositionAfterDisrupt.x));
        variables->SetValue(DISRUPTION_Y, story::Value(initialPositionAfterDisrupt.y));
        // ResumeAfterDisruption cuts this to a whole number and takes 0 for no disruption, so
        // "entry" should be a whole number other than 0.
        variables->SetValue(DISRUPTION_TRANSITION, story::Value(initialTransitionID));
    }
}

void DefineInterludeBehaviours(Animator& machine, Handle<CharacterActionSelector> selector) {
    machine.DefineBehaviour<InterludeStateBehaviour>("InterludeStateBehaviour", selector);
    // This name is an alias of the type above, so both names give the same behaviour.
    machine.DefineBehaviour<InterludeCatStateBehaviour>("InterludeCatStateBehaviour", selector);
    machine.DefineBehaviour<InterludeStartAtDeskBehaviour>("InterludeStartAtDeskBehaviour");
    machine.DefineBehaviour<DisruptInterludeBehaviour>("DisruptInterludeBehaviour");
    machine.DefineBehaviour<story::RandomizerBehavior>("RandomizerBehavior");
}

} // namespace veyla::scenes

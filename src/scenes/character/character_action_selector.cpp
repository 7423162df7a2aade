/*
 * Leads the character through actions, which are the steps of a scripted sequence or come from the
 * pool of an interlude's block. For each action a task list is built: leave the desk if need be,
 * cross the rooms, then do the tasks at the goal. Arrive makes the action the current one and
 * plays its start animation, and a hold keeps her there. After the hold StepScripted goes to the
 * next step, while StepInterlude may play an end animation, idle for a while and count the action.
 * The flag runningScriptedSequence decides which source the actions and durations are read from.
 */
#include "scenes/character/character_action_selector.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/constants.h"
#include "scenes/house/house_controller.h"
#include "scenes/house/pathfinding_controller.h"
#include "scenes/interlude/interlude_controller.h"
#include "story/relation/randomization_controller.h"

#include <fmt/core.h>

namespace veyla::scenes {

namespace {

using story::RandomizationController;

constexpr CharacterStateAfterAnim AT_DESK = CharacterStateAfterAnim::AT_DESK;

bool HasEndAnimation(const ScriptableActionConfiguration& action) {
    return action.endAnimation != Constants::NO_ANIMATION;
}

/// These are held from the moment she arrives; any other start animation is awaited first.
bool IsRestingAnimation(std::string_view name) {
    return name == "Idle" || name == "AtDesk";
}

RoomEnum RoomOf(const ScriptableActionConfiguration& action) {
    return action.roomNode == RoomEnum::NO_ROOM ? RoomEnum::MAIN_ROOM : action.roomNode;
}

} // namespace

// The counter isn't reset, so a hold that has run out stays so on further ticks. With a duration
// of 2 and frames of 0.5 s the fifth tick is the first to return true, since 2 isn't more than 2.
bool CharacterActionSelector::Hold::Tick() {
    counter += Clock::Delta();
    return counter > duration;
}

CharacterActionSelector::CharacterActionSelector(Handle<CharacterMovement> charMovement,
                                                 Handle<CharacterAnimation> charAnimation,
                                                 Handle<HouseController> house)
    : charMovement(charMovement), charAnimation(charAnimation), house(house) {}

void CharacterActionSelector::OnCreate() {
    charAnimation->animationFinished.Connect(this, &CharacterActionSelector::CharacterAnimationFinished);
    Listen(&CharacterActionSelector::OnCameraEvent);
}

void CharacterActionSelector::OnUpdate() {
    if (runningScriptedSequence)
        StepScripted();
    else
        StepInterlude();
}

void CharacterActionSelector::OnCameraEvent(const InterludeCameraEvent& event) {
    if (event.eventID == CameraEventID::RS_ABYSS_FALLING)
        GetObject().Get<CharacterFalling>()->DoFalling();
}

void CharacterActionSelector::CharacterAnimationFinished() {
    // One signal ends whichever wait is on, be it for a task, for an action's end animation or for
    // an idle's.
    currentActionTaskFinished = true;
    taskEndAnimationRunning = false;
    idleEndAnimationRunning = false;
}

const ScriptableActionConfiguration& CharacterActionSelector::ActionAt(int index) const {
    return runningScriptedSequence ? sequence[index].actionConfiguration : actionPool.pool[index].actionConfig;
}

float CharacterActionSelector::DrawHoldDuration() const {
    return runningScriptedSequence ? sequence[actionArrayIndex].duration
                                   : actionPool.pool[actionArrayIndex].settings.DrawDuration();
}

void CharacterActionSelector::CheckMovementType() const {
    if (runningScriptedSequence)
        return;
    if (const MovementType cycle = actionPool.pool[actionArrayIndex].settings.walkingCycle; cycle != MovementType::NONE)
        charMovement->SetMovementType(cycle);
}

void CharacterActionSelector::BecomeCurrent(const ScriptableActionConfiguration& action) {
    currentAction = action;
    currentRoomNode = RoomOf(action);
    currentAnimState = action.endState;
}

// The way to an action

void CharacterActionSelector::FillActionListForActionIndex(int index) {
    house->ResetAvailableRooms();
    taskListIndex = 0;
    taskListToReachTarget.clear();
    // The helpers below read the target, so it is set first. AddEndAnimationForTargetAction also
    // decides isStaticAnimation, and so has to come before the walk.
    targetAction = ActionAt(index);
    CheckMovementType();
    AddEndAnimationForTargetAction();
    if (!isStaticAnimation)
        AddWalkToTargetAction();

    // Nothing is started in this case and the index stays at 0, so the next Advance goes to 1: of
    // a walk, a start animation and an end animation, the walk is left out.
    if (runningScriptedSequence && sequence[index].playInmediately) {
        // The first task is passed over: the clip that is playing stands in for it.
        taskListToReachTarget.push_back(AnimationTask(targetAction->startAnimation));
        charMovement->ResetScale();
        if (HasEndAnimation(*targetAction))
            taskListToReachTarget.push_back(AnimationTask(targetAction->endAnimation));
    } else if (taskListToReachTarget.empty()) {
        Arrive();
    } else {
        ExecuteTaskFromList();
    }
}

void CharacterActionSelector::AddEndAnimationForTargetAction() {
    // At the desk both before and after, she needs no walk. The start animation then becomes a
    // task of the list, which is why Arrive doesn't play it again. When she leaves the desk, the
    // end animation of the current action comes first.
    isStaticAnimation = currentAnimState == AT_DESK && currentAction.endState == targetAction->endState;
    if (isStaticAnimation)
        taskListToReachTarget.push_back(AnimationTask(targetAction->startAnimation));
    else if (HasEndAnimation(currentAction) && currentAction.endState == AT_DESK && targetAction->endState != AT_DESK)
        taskListToReachTarget.push_back(AnimationTask(currentAction.endAnimation));
}

void CharacterActionSelector::AddWalkToTargetAction() {
    const RoomEnum targetRoom = RoomOf(*targetAction);
    const std::vector<int> path =
        house->pathController->FindPath(static_cast<int>(currentRoomNode), static_cast<int>(targetRoom));
    // The path begins with the room she is in, so the loop starts at 1. For {0, 2, 5}, room 2 adds
    // its tasks for coming from 0, and room 5 for coming from 2. A path of one room adds none.
    for (std::size_t k = 1; k < path.size(); ++k)
        house->allRooms[path[k]]->AddTraversalTasksToActionList(taskListToReachTarget, path[k - 1], houseID);
    house->Room(targetRoom).AddTargetActionTasksToActionList(taskListToReachTarget, targetAction->roomConfiguration);
}

void CharacterActionSelector::ExecuteTaskFromList() {
    const ActionTask& task = taskListToReachTarget[taskListIndex];
    currentActionTaskFinished = false;
    if (task.type == ActionType::MOVE)
        charMovement->MoveTo(task.endPosition);
    else
        charAnimation->PlayAnimation(task.animationName);
}

void CharacterActionSelector::Advance() {
    // The start animation that Arrive plays isn't in the list, so its end must not move the index.
    if (std::exchange(isPlayingTargetAnimation, false))
        TargetAnimationFinished();
    else if (++taskListIndex < taskListToReachTarget.size())
        ExecuteTaskFromList();
    else
        Arrive();
}

void CharacterActionSelector::Arrive() {
    BecomeCurrent(*targetAction);
    // Without a hold of its own the action ends in the next frame, since the last hold is still run out.
    if (isStaticAnimation || currentAction.startAnimation == Constants::NO_ANIMATION)
        return;
    charAnimation->PlayAnimation(currentAction.startAnimation);
    if (IsRestingAnimation(currentAction.startAnimation)) {
        hold = {DrawHoldDuration()};
    } else {
        currentActionTaskFinished = false;
        isPlayingTargetAnimation = true;
    }
}

void CharacterActionSelector::TargetAnimationFinished() {
    const bool isLastOfPool = actionArrayIndex + 1 == std::ssize(actionPool.pool);
    // The interlude ends after the pool's last action, either because InterludeTargetReached has
    // sent her there or because the request came while she was already at it.
    if (waitingForLastAction || (lastActionRequested && isLastOfPool)) {
        isExecutingActionList = false;
        waitingForLastAction = false;
        isPlayingInitialAnimation = false;
        InterludeController::instance->InterludeEnded();
    } else {
        hold = {DrawHoldDuration()};
    }
}

// Scripted sequences

void CharacterActionSelector::ConfigureScriptedActionSequence(std::vector<SequenceAction> steps, HouseId houseId) {
    house->ResetAvailableRooms();
    sequence = std::move(steps);
    houseID = houseId;
    // ActionAt and DrawHoldDuration read the sequence only while this is set, so it comes before
    // them. The first step is taken where she stands, without a walk.
    runningScriptedSequence = true;
    actionArrayIndex = 0;

    BecomeCurrent(ActionAt(0));
    if (currentAction.startAnimation != Constants::NO_ANIMATION)
        charAnimation->PlayAnimation(currentAction.startAnimation);
    hold = {DrawHoldDuration()};
    taskListIndex = 0;
    taskListToReachTarget.clear();
    isExecutingActionList = true;
}

void CharacterActionSelector::StepScripted() {
    if (!isExecutingActionList)
        return;
    if (IsOnTheWay()) {
        if (currentActionTaskFinished)
            Advance();
        return;
    }
    // A lone step waits for the end of its animation as well, and its hold isn't ticked until that
    // end is signalled. Longer sequences go by the hold alone.
    const bool awaitsOnlyStep = sequence.size() == 1 && !currentActionTaskFinished;
    if (!awaitsOnlyStep && hold.Tick())
        DoScriptedSequenceEnded();
}

void CharacterActionSelector::DoScriptedSequenceEnded() {
    if (++actionArrayIndex < std::ssize(sequence)) {
        FillActionListForActionIndex(actionArrayIndex);
    } else {
        isExecutingActionList = false;
        InterludeController::instance->InterludeEnded();
    }
}

// The blocks of an interlude

void CharacterActionSelector::ConfigureActionPool(ActionPool pool, int hashId, int actionsToExecute,
                                                  bool startExecution) {
    actionPool = std::move(pool);
    runningScriptedSequence = false;
    endedBlockExecution = false;
    numberExecutedActions = 0;
    totalActionsToExecute = actionsToExecute;
    // This is one before the first, so that a pool taken in order starts at 0: with three actions
    // RandomizeActionFromPool gives 0, 1, 2 and then 0 again.
    actionArrayIndex = -1;
    randomArrayName = fmt::format("{}animation{}", RandomizationController::DONT_SAVE_TAG, std::abs(hashId));
    RandomizationController::instance->ForceReset(randomArrayName, static_cast<int>(actionPool.pool.size()));

    if (isIntervalForced || !startExecution)
        ForceInitialState();
    else
        FillActionListForRandomizedActionFromPool();
}

void CharacterActionSelector::ForceInitialState() {
    actionArrayIndex = RandomizeActionFromPool();
    BecomeCurrent(ActionAt(actionArrayIndex));
    currentActionTaskFinished = false;
    CheckMovementType();
    charAnimation->PlayAnimation(currentAction.startAnimation);
    hold = {DrawHoldDuration()};
    // StepInterlude raises this once the animation of the initial action has ended. Until then the
    // hold isn't ticked.
    isExecutingActionList = false;
    isPlayingInitialAnimation = true;
}

int CharacterActionSelector::RandomizeActionFromPool() const {
    const int length = static_cast<int>(actionPool.pool.size());
    // The pool must not be empty, since the remainder by a length of 0 is undefined.
    if (!actionPool.isPoolRandom || length == 1)
        return (actionArrayIndex + 1) % length;
    RandomizationController::instance->AddIfNecessaryAndRandomize(randomArrayName, length);
    return RandomizationController::instance->GetNaturalElementForId(randomArrayName);
}

void CharacterActionSelector::FillActionListForRandomizedActionFromPool() {
    actionArrayIndex = RandomizeActionFromPool();
    FillActionListForActionIndex(actionArrayIndex);
}

void CharacterActionSelector::StepInterlude() {
    if (!isExecutingActionList) {
        isExecutingActionList = isPlayingInitialAnimation && currentActionTaskFinished;
        return;
    }
    if (taskEndAnimationRunning)
        return;
    if (IsOnTheWay()) {
        if (currentActionTaskFinished)
            Advance();
        return;
    }
    if (!hold.Tick())
        return;
    // An action that ends at the desk keeps its end animation for AddEndAnimationForTargetAction,
    // which plays it only when she leaves the desk.
    if (targetAction && HasEndAnimation(*targetAction) && !taskEndAnimationPlayed &&
        currentAction.endState != AT_DESK) {
        taskEndAnimationPlayed = true;
        // The hold stays run out, so once CharacterAnimationFinished lowers this flag, the next
        // step goes on to InterludeTargetReached.
        taskEndAnimationRunning = true;
        charAnimation->PlayAnimation(currentAction.endAnimation);
    } else {
        InterludeTargetReached();
    }
}

void CharacterActionSelector::InterludeTargetReached() {
    // A request for the last action goes before idling and counting. Once the block has ended,
    // further calls without such a request start nothing.
    if (std::exchange(lastActionRequested, false)) {
        waitingForLastAction = true;
        actionArrayIndex = static_cast<int>(actionPool.pool.size()) - 1;
        FillActionListForActionIndex(actionArrayIndex);
    } else if (!endedBlockExecution) {
        if (idleSettings)
            RunIdleSystem();
        else
            CountAction();
    }
}

void CharacterActionSelector::CountAction() {
    // The action just done is counted first: for a total of 3, two more follow the first one. A
    // total of 0 or 1 ends the block after a single action.
    if (++numberExecutedActions < totalActionsToExecute)
        FillActionListForRandomizedActionFromPool();
    else
        endedBlockExecution = true;
}

// Idling

void CharacterActionSelector::ConfigureIdleSystem(IdleSettings settings) {
    idlePeriod.reset();
    idleSettings = std::move(settings);
}

void CharacterActionSelector::DisableIdleSystem() {
    idlePeriod.reset();
    idleSettings.reset();
}

void CharacterActionSelector::ResetIdleSystem() {
    idlePeriod.reset();
    // From here on no rare idle is drawn, until ConfigureIdleSystem brings new settings.
    if (idleSettings)
        idleSettings->rareProbability = 0;
}

void CharacterActionSelector::RunIdleSystem() {
    // The chance is drawn once per action, since the period is kept from frame to frame until
    // ResetIdleSystem drops it.
    if (!idlePeriod) {
        idlePeriod = IdlePeriod{.isRunning = Random::Value() < idleSettings->probability};
        if (idlePeriod->isRunning)
            idlePeriod->duration = Random::Range(idleSettings->minDuration, idleSettings->maxDuration);
    }
    if (idlePeriod->isRunning) {
        StepIdlePeriod();
    } else if (!idleEndAnimationRunning) {
        ResetIdleSystem();
        CountAction();
    }
}

void CharacterActionSelector::StepIdlePeriod() {
    IdlePeriod& period = *idlePeriod;
    if (currentActionTaskFinished && (!period.animation || period.animation->Tick())) {
        // The duration is checked only between idles, so a period can run over: with 10 s and
        // idles of 6 s each it goes on at 6 and ends at 12. At least one idle is played.
        if (period.animation && period.counter > period.duration) {
            period.isRunning = false;
            idleEndAnimationRunning = HasEndAnimation(currentAction);
            if (idleEndAnimationRunning)
                charAnimation->PlayAnimation(currentAction.endAnimation);
        } else {
            TriggerIdleAnimation();
        }
    }
    period.counter += Clock::Delta();
}

void CharacterActionSelector::TriggerIdleAnimation() {
    const bool isRare = !idleSettings->rarePool.pool.empty() && Random::Value() < idleSettings->rareProbability;
    const ActionInInterlude& idle = Random::Pick((isRare ? idleSettings->rarePool : idleSettings->pool).pool);
    // Only the action is replaced, without BecomeCurrent. Her room stays that of the action she is
    // idling after, so the next path starts where she is.
    currentAction = idle.actionConfig;
    currentActionTaskFinished = false;
    charAnimation->PlayAnimation(currentAction.startAnimation);
    idlePeriod->animation = Hold{idle.settings.DrawDuration()};
}

} // namespace veyla::scenes

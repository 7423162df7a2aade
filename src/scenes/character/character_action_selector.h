#pragma once

#include "scenes/character/character_movement.h"
#include "scenes/scene_data.h"

namespace veyla::scenes {

class HouseController;

/// What fills the time between two actions of an interlude's block.
struct IdleSettings {
    ActionPool pool;
    /// From 0 to 1: the chance of an idle period after an action.
    float probability = 0;
    float minDuration = 0;
    float maxDuration = 0;
    /// These can come up only in a block's first idle period.
    ActionPool rarePool;
    float rareProbability = 0;
};

/// Has the character carry out actions: those of a scripted sequence in order, or those drawn from an interlude's pool.
///
/// An action becomes a list of tasks that take her to its place. A task is over when a clip reports its end or a
/// trigger her arrival, whichever task is running. There she plays the action's start animation and holds it.
class CharacterActionSelector : public Singleton<CharacterActionSelector> {
public:
    CharacterActionSelector(Handle<CharacterMovement> charMovement, Handle<CharacterAnimation> charAnimation,
                            Handle<HouseController> house);

    /// `steps` is not empty. The scene is ended after the last one.
    void ConfigureScriptedActionSequence(std::vector<SequenceAction> steps, HouseId houseId);
    /// Starts a block of an interlude; `pool` is not empty. Without `startExecution` its first action is played where
    /// she stands. `hashId` names the pool's random order.
    void ConfigureActionPool(ActionPool pool, int hashId, int actionsToExecute, bool startExecution);
    void ConfigureIdleSystem(IdleSettings settings);
    void DisableIdleSystem();
    void ResetIdleSystem();

    /// After the present action she goes to the pool's last one, and that ends the interlude.
    void TriggerLastActionInPool() { lastActionRequested = true; }
    void FillActionListForRandomizedActionFromPool();
    void ForceAnimation(std::string_view animationId) const { charAnimation->PlayAnimation(animationId); }
    void TriggerActionTaskFinished() { currentActionTaskFinished = true; }

    /// Every block of this scene starts in place: the interlude was resumed after a disruption.
    bool isIntervalForced = false;
    /// The block has done all its actions.
    bool endedBlockExecution = false;

private:
    struct Hold {
        float duration = 0;
        float counter = 0;

        /// Counts this frame, and says whether the time is up.
        bool Tick();
    };

    struct IdlePeriod {
        bool isRunning = false;
        float duration = 0;
        float counter = 0;
        /// The hold of the idle animation that is playing, once one has been started.
        std::optional<Hold> animation;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnCameraEvent(const InterludeCameraEvent& event);
    void CharacterAnimationFinished();

    const ScriptableActionConfiguration& ActionAt(int index) const;
    float DrawHoldDuration() const;
    void CheckMovementType() const;
    void BecomeCurrent(const ScriptableActionConfiguration& action);

    void FillActionListForActionIndex(int index);
    void AddEndAnimationForTargetAction();
    void AddWalkToTargetAction();
    bool IsOnTheWay() const { return isPlayingTargetAnimation || taskListIndex < taskListToReachTarget.size(); }
    void ExecuteTaskFromList();
    void Advance();
    void Arrive();
    void TargetAnimationFinished();

    void StepScripted();
    void DoScriptedSequenceEnded();

    void StepInterlude();
    void ForceInitialState();
    int RandomizeActionFromPool() const;
    void InterludeTargetReached();
    void CountAction();

    void RunIdleSystem();
    void StepIdlePeriod();
    void TriggerIdleAnimation();

    Handle<CharacterMovement> charMovement;
    Handle<CharacterAnimation> charAnimation;
    Handle<HouseController> house;

    bool runningScriptedSequence = false;
    std::vector<SequenceAction> sequence;
    /// Interludes leave it as it is.
    HouseId houseID = HouseId::HOUSE_CHAPTER_1;

    ActionPool actionPool;
    std::string randomArrayName;
    int numberExecutedActions = 0;
    int totalActionsToExecute = 0;
    bool isPlayingInitialAnimation = false;
    bool lastActionRequested = false;
    bool waitingForLastAction = false;
    /// An action's closing animation is played once in a scene.
    bool taskEndAnimationPlayed = false;
    bool taskEndAnimationRunning = false;

    bool isExecutingActionList = false;
    int actionArrayIndex = 0;
    /// While she idles, the idle action.
    ScriptableActionConfiguration currentAction;
    CharacterStateAfterAnim currentAnimState = CharacterStateAfterAnim::STANDING;
    RoomEnum currentRoomNode = RoomEnum::MAIN_ROOM;
    Hold hold;

    std::optional<ScriptableActionConfiguration> targetAction;
    TaskList taskListToReachTarget;
    std::size_t taskListIndex = 0;
    bool currentActionTaskFinished = false;
    /// The target action is played without leaving the desk.
    bool isStaticAnimation = false;
    bool isPlayingTargetAnimation = false;

    /// None while the idle system is off.
    std::optional<IdleSettings> idleSettings;
    /// None until it has been decided whether she idles after this action.
    std::optional<IdlePeriod> idlePeriod;
    bool idleEndAnimationRunning = false;
};

} // namespace veyla::scenes

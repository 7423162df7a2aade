#pragma once

#include "scenes/cat/cat_movement.h"

namespace veyla::scenes {

/// What a cat likes to do. Lengths are in art pixels.
struct CatHabits {
    /// Animator states. There is at least one.
    std::vector<std::string> actionPool;
    /// The bounds of an action's hold, in seconds.
    float minTimeActionDuration = 0;
    float maxTimeActionDuration = 0;
    /// The shortest and the longest walk to a new spot.
    int minDeltaMovement = 0;
    int maxDeltaMovement = 0;
    /// How near the character has to come to drive it off.
    int awarenessDistance = 0;
    /// The state that brings it down from the heater.
    std::string leaveHeaterAnimation;
};

/// Lets the cat live its own life: it walks to a random spot of its room, does the next of its shuffled actions, and
/// rests there. It climbs the heater on its way left, and keeps away from the character when she goes for it.
///
/// Its object is a child of the house's root.
class CatActionSelector : public Singleton<CatActionSelector> {
public:
    struct Parts {
        Handle<CatMovement> catMovement;
        Handle<CatAnimation> catAnimation;
        Handle<Object> characterTransform;
        Handle<BaseElement> heaterElement;
    };

    CatActionSelector(Parts parts, CatHabits habits);

    /// Chooses the floor, and puts the cat somewhere on it.
    void SetRoom(RoomEnum catRoom);
    void StartAutomaticBehavior();
    void StopAutomaticBehavior() { executingActions = false; }
    /// Starts over at a local position with other actions, which must be no fewer than before.
    void ConfigureActionPool(std::vector<std::string> actionPool, Vec2 position);
    void TriggerActionTaskFinished() { currentActionTaskFinished = true; }

    /// The last action's animation.
    std::string prevAnimation;
    /// Kept by its clips.
    bool isAboveHeater = false;

private:
    static constexpr float TOGETHER_THRESHOLD = 0.5f;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ShouldRunIfNear(const ScareCatIfNearEvent& event) { runIfNearCharacter = event.shouldScare; }
    void OnScriptedEvent(const InterludeCatScriptedEvent& event);

    void CheckCatAwareness();
    void ExecuteActionTaskFromList();
    void FillActionListForRandomizedActionFromPool();
    void FillActionListForRunFarActionFromPool();
    void FillActionListForAction(int x);
    void RunTasks(TaskList tasks);
    const std::string& PickNextAction();

    // All of these are the world's x.
    int ChooseRandomXPosition() const;
    Rect Markers() const { return GetObject().Parent()->ToWorld().Bounds(floor); }
    int SpotAtLeftEnd() const;
    int SpotAtRightEnd() const;

    Parts parts;
    CatHabits habits;
    /// The stretch that it may use, in the house's units.
    Rect floor;

    std::vector<std::size_t> shuffledActionOrder;
    std::size_t currentShuffledActionIndex = 0;
    std::string targetAction;

    TaskList taskListToReachTarget;
    std::size_t currentActionTaskIndex = 0;
    bool currentActionTaskFinished = false;
    bool executingActions = false;
    float actionDuration = 0;
    float actionTimeCounter = 0;

    bool doingHeater = false;
    bool runIfNearCharacter = false;
    bool isRunningScared = false;
    float togetherCounter = 0;
};

} // namespace veyla::scenes

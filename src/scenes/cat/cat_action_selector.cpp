/*
 * Runs the cat's day as a list of tasks, each a walk or a clip. Filling a list starts its first
 * task at once, and the finish signals of the movement and the animation raise a flag that
 * OnUpdate answers by starting the next. When the list is through, the cat rests for a drawn time
 * before a new list is filled. The character's nearness or a scripted event can replace the list
 * before that.
 */
#include "scenes/cat/cat_action_selector.h"

#include "engine/core/clock.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/utilities/utils.h"
#include "scenes/house/floor_plan.h"

#include <numeric>

namespace veyla::scenes {

namespace {

constexpr std::string_view LICKING = "Licking";
/// In world units.
constexpr int WALL_FLIGHT = 800;

struct CatRoom {
    RoomEnum room;
    /// The floor plan's names for the stretch that it uses and for the space whose floor it stands on.
    std::string_view markers;
    std::string_view level;
};

constexpr std::array<CatRoom, 7> CAT_ROOMS{{
    {RoomEnum::MAIN_ROOM, "mainRoom", "mainRoom"},
    {RoomEnum::BATHROOM, "mainRoom", "mainRoom"},
    {RoomEnum::OFFICE, "office", "office"},
    {RoomEnum::ATTIC, "attic", "attic"},
    {RoomEnum::KITCHEN, "kitchen", "kitchen"},
    {RoomEnum::GREENHOUSE, "greenhouse", "greenhouse"},
    {RoomEnum::WALL, "mainRoom", "wall"},
}};

int Scaled(int artPixels) {
    return artPixels * PerfectPixel::Scale();
}

int Whole(float x) {
    return static_cast<int>(x);
}

ActionTask WalkTo(int x) {
    return MovementTask({x, 0});
}

} // namespace

// The parameter hides the member and has been moved from, so the size is read through
// this->habits. For that, habits has to be declared before shuffledActionOrder in the class.
CatActionSelector::CatActionSelector(Parts parts, CatHabits habits)
    : parts(parts), habits(std::move(habits)), floor(FloorPlan::CatFloor("mainRoom")),
      shuffledActionOrder(this->habits.actionPool.size()) {
    std::iota(shuffledActionOrder.begin(), shuffledActionOrder.end(), 0);
    ArrayUtils::Shuffle(shuffledActionOrder);
}

void CatActionSelector::OnCreate() {
    // Both signals raise the same flag, whatever the current task is. The walk to the heater
    // relies on this: it is completed by the end of a clip, not by an arrival.
    parts.catAnimation->animationFinished.Connect(this, &CatActionSelector::TriggerActionTaskFinished);
    parts.catMovement->arrived.Connect(this, &CatActionSelector::TriggerActionTaskFinished);
}

void CatActionSelector::OnStart() {
    Listen(&CatActionSelector::ShouldRunIfNear);
    Listen(&CatActionSelector::OnScriptedEvent);
}

// The place is local to the house's root, like the floor. A room that CAT_ROOMS doesn't list keeps
// the previous floor and gets a height of 0.
void CatActionSelector::SetRoom(RoomEnum catRoom) {
    float y = 0;
    if (const auto* row = std::ranges::find(CAT_ROOMS, catRoom, &CatRoom::room); row != CAT_ROOMS.end()) {
        floor = FloorPlan::CatFloor(row->markers);
        y = FloorPlan::Space(row->level).min.y;
    }
    GetObject().SetLocalPosition({Random::Range(floor.min.x, floor.max.x), y});
}

void CatActionSelector::StartAutomaticBehavior() {
    executingActions = true;
    FillActionListForRandomizedActionFromPool();
}

void CatActionSelector::ConfigureActionPool(std::vector<std::string> actionPool, Vec2 position) {
    parts.catMovement->SetInitialPosition(position);
    // PickNextAction goes on with the indices made in the constructor, so a shorter pool would
    // make at() throw.
    habits.actionPool = std::move(actionPool);
    StartAutomaticBehavior();
}

void CatActionSelector::OnUpdate() {
    if (!executingActions)
        return;
    CheckCatAwareness();

    if (currentActionTaskIndex >= taskListToReachTarget.size()) {
        isRunningScared = false;
        actionTimeCounter += Clock::Delta();
        if (actionTimeCounter > actionDuration)
            FillActionListForRandomizedActionFromPool();
    } else if (currentActionTaskFinished) {
        if (++currentActionTaskIndex < taskListToReachTarget.size()) {
            ExecuteActionTaskFromList();
        } else {
            actionDuration = Random::Range(habits.minTimeActionDuration, habits.maxTimeActionDuration);
            actionTimeCounter = 0;
        }
    }
}

void CatActionSelector::CheckCatAwareness() {
    const float ahead = GetObject().WorldPosition().x - parts.characterTransform->WorldPosition().x;
    const bool isFaced = ahead * parts.characterTransform->WorldScale().x > 0;
    const bool isNear = std::abs(ahead) < static_cast<float>(Scaled(habits.awarenessDistance));
    const bool isWary = runIfNearCharacter && !isAboveHeater && !isRunningScared;

    // The time has to be unbroken: one frame without all three conditions sets it back to 0. With
    // the cat at 100 and her at 60, ahead is 40, so she faces it at a scale of 1 but not at -1.
    togetherCounter = isWary && isFaced && isNear ? togetherCounter + Clock::Delta() : 0;
    if (togetherCounter > TOGETHER_THRESHOLD) {
        togetherCounter = 0;
        FillActionListForRunFarActionFromPool();
    }
}

void CatActionSelector::OnScriptedEvent(const InterludeCatScriptedEvent& event) {
    parts.catMovement->SetMovementType(MovementType::RUN);
    switch (event.eventID) {
    case CatScriptedEventID::RUN_AWAY:
        return FillActionListForAction(SpotAtRightEnd());
    case CatScriptedEventID::RUN_AWAY_FROM_BOOK_THROW:
        return FillActionListForAction(SpotAtLeftEnd());
    case CatScriptedEventID::RUN_AWAY_FROM_WALL_CRUMBLING:
        return FillActionListForAction(parts.catMovement->GetWorldXPosition() - WALL_FLIGHT);
    }
}

void CatActionSelector::FillActionListForRandomizedActionFromPool() {
    parts.catMovement->SetMovementType(MovementType::WALK);
    const int x = ChooseRandomXPosition();
    const int heater = Whole(parts.heaterElement->GetObject().WorldPosition().x);
    // Only a walk to the left counts: with the heater at 100, going from 150 to 60 crosses it, and
    // going from 60 to 150 doesn't.
    const bool crossesHeater = x < heater && heater < parts.catMovement->GetWorldXPosition();
    if (!doingHeater && crossesHeater && Random::Value() > 0) {
        // The heater's trigger breaks this walk off.
        parts.heaterElement->ActivateElement();
        // No action is picked for this list. The flag outlasts it, so that the next
        // FillActionListForAction brings the cat down first if it is above the heater.
        doingHeater = true;
        RunTasks({WalkTo(x)});
    } else {
        parts.heaterElement->DeactivateElement();
        FillActionListForAction(x);
    }
}

void CatActionSelector::FillActionListForRunFarActionFromPool() {
    parts.catMovement->SetMovementType(MovementType::WALK);
    isRunningScared = true;
    doingHeater = false;
    parts.heaterElement->DeactivateElement();

    const float her = parts.characterTransform->WorldPosition().x;
    // Between ends at 0 and 600, she is on the right at 450, being 150 from one end and 450 from
    // the other, and the cat goes left. At a tie it goes right.
    const bool isSheOnTheRight = Whole(std::abs(Markers().max.x - her)) < Whole(std::abs(Markers().min.x - her));
    FillActionListForAction(isSheOnTheRight ? SpotAtLeftEnd() : SpotAtRightEnd());
}

void CatActionSelector::FillActionListForAction(int x) {
    const std::string previousAction = std::exchange(targetAction, PickNextAction());
    TaskList tasks;
    if (doingHeater && isAboveHeater) {
        doingHeater = false;
        tasks.push_back(AnimationTask(habits.leaveHeaterAnimation));
    }
    // prevAnimation also holds a pose given by Cat::SetUp, so a cat that was posed licking gets up
    // before it walks.
    if (prevAnimation == LICKING || previousAction == LICKING)
        tasks.push_back(AnimationTask("GetUp"));
    tasks.push_back(WalkTo(x));
    tasks.push_back(AnimationTask(targetAction));
    RunTasks(std::move(tasks));
}

void CatActionSelector::RunTasks(TaskList tasks) {
    taskListToReachTarget = std::move(tasks);
    currentActionTaskIndex = 0;
    ExecuteActionTaskFromList();
}

void CatActionSelector::ExecuteActionTaskFromList() {
    const ActionTask& task = taskListToReachTarget[currentActionTaskIndex];
    // Lowered before the task starts, because MoveTo emits arrived at once when the cat is already
    // there. Lowering it afterwards would wipe out that arrival, and the list would hang.
    currentActionTaskFinished = false;
    if (task.type == ActionType::MOVE) {
        parts.catMovement->MoveTo(task.endPosition);
    } else {
        prevAnimation = task.animationName;
        parts.catAnimation->PlayAnimation(task.animationName);
    }
}

const std::string& CatActionSelector::PickNextAction() {
    if (currentShuffledActionIndex >= shuffledActionOrder.size()) {
        ArrayUtils::Shuffle(shuffledActionOrder);
        currentShuffledActionIndex = 0;
    }
    return habits.actionPool.at(shuffledActionOrder.at(currentShuffledActionIndex++));
}

int CatActionSelector::ChooseRandomXPosition() const {
    const Rect markers = Markers();
    const int cat = parts.catMovement->GetWorldXPosition();
    const int shortest = Scaled(habits.minDeltaMovement);

    // At a scale of 2, habits of 30 and 160 allow walks of 60 to 320. From 100, a draw of 700 is
    // too far and one of 110 too near, and both become 160.
    int x = Whole(Random::Range(markers.min.x, markers.max.x));
    const int distance = std::abs(x - cat);
    // A walk that would be too long becomes the shortest, too.
    if (distance < shortest || distance > Scaled(habits.maxDeltaMovement))
        x = x > cat ? cat + shortest : cat - shortest;

    // A spot beyond an end is swapped for the shortest walk the other way. That one isn't checked
    // again; it stays inside if the cat is inside and the stretch is at least two shortest walks
    // wide.
    if (static_cast<float>(x) < markers.min.x)
        return cat + shortest;
    return static_cast<float>(x) > markers.max.x ? cat - shortest : x;
}

int CatActionSelector::SpotAtLeftEnd() const {
    return Whole(Markers().min.x) + Scaled(habits.minDeltaMovement) / 2;
}

int CatActionSelector::SpotAtRightEnd() const {
    return Whole(Markers().max.x) - Scaled(habits.minDeltaMovement) / 2;
}

} // namespace veyla::scenes

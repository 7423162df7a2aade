/*
 * Sets the house up for what the story asks and reports back when it is over. OnCreate gets the
 * scene from the FlowController: an interlude goes to a state machine, whose states hand actions
 * to the character, while a room or kill scene plays one scripted sequence. Data that cannot be
 * read ends in GiveUp. An interlude ends through the countdown in OnUpdate or through an end state
 * of the machine, and both lead to InterludeEnded. Many steps branch on currentInterludeInfo, so
 * it is filled before anything is loaded.
 */
#include "scenes/interlude/interlude_controller.h"

#include "chat/conversation/user_interface_controller.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "framework/scene_change/scene_events.h"
#include "framework/utilities/utils.h"
#include "menus/death/death_script.h"
#include "menus/warnings/warning_exit.h"
#include "scenes/camera/simple_camera_events_controller.h"
#include "scenes/deaths/death_pieces.h"
#include "scenes/firefly/steering_behavior.h"
#include "scenes/house/elements_controller.h"
#include "scenes/house/house_controller.h"
#include "scenes/interlude/chat_switch.h"
#include "scenes/interlude/interlude_states.h"
#include "story/saves/player_prefs_utils.h"

namespace veyla::scenes {

namespace {

using story::FlowController;

/// What the scene plays when it is opened without the story.
constexpr const char* STAND_ALONE_SCENE = "RS_PeelingWallpaper";
constexpr const char* RANDOM_INDEX = "RandomIndex";
constexpr float FALL_SECONDS = 3;
/// Far longer than the scene lasts, so that she never lands.
constexpr float ENDLESS_FALL_SECONDS = 100;

} // namespace

void AnnounceInterludeView() {
    QueueEvent(SceneEvent(Constants::ON_INIT_LOAD, Constants::INTERLUDE_VIEW));
}

void InterludeController::OnCreate() {
    Connect(this);
    Listen(&InterludeController::OnInterludeAnimationEvent);
    if (FlowController::instance) {
        Initialize();
    } else {
        // The type is set before loading, because LoadActionSequence picks its data table by it.
        currentInterludeInfo.type = InterludeType::ROOM_SCENE;
        LoadActionSequence(STAND_ALONE_SCENE);
    }
}

void InterludeController::Initialize() {
    currentInterludeInfo = FlowController::instance->GetInterludeInfo();
    const std::string& id = currentInterludeInfo.sceneId;
    if (currentInterludeInfo.type == InterludeType::INTERLUDE) {
        FlowController::instance->variableStorage->ResetDoneOnceVariables();
        // The view is not announced here for an interlude. InterludeStateBehaviour does it on
        // entering a state, once the character has been placed and given her actions.
        LoadInterludeConfiguration(id, currentInterludeInfo.remainingSeconds);
        return;
    }
    if (currentInterludeInfo.type == InterludeType::KILL_SCENE)
        LoadDeathComponents(id, *parts.holder, parts.characterMovement->GetObject());
    LoadActionSequence(id);
    AnnounceInterludeView();
}

void InterludeController::ConfigureHouse(const ScriptableHouseConfiguration& house) {
    parts.houseController->ConfigureHouse(house.houseId, house.usePathfinding, house.pathfindingConfiguration,
                                          house.onlyRoomIfNotPathfinding);
    // Kept for ConfigureScriptedActionSequence, so the house has to be configured before the
    // sequence is handed over.
    currentHouseId = house.houseId;
}

// The ID is taken by value, since a suffix may be added to it and the stored sceneId must stay as
// it is.
void InterludeController::LoadInterludeConfiguration(std::string id, int seconds) {
    parts.warningMessageCanvas->SetActive(true);
    // ShowComputer answers taps only while this is set.
    isInterlude = true;
    remainingSeconds = seconds;
    // Zero seconds selects the closing part: INTERLUDE_4_5 is then read as INTERLUDE_4_5_END and
    // no countdown runs, so an end state of the machine has to finish it.
    countingInterludeTime = seconds != 0;
    if (countingInterludeTime)
        World::Assemble([] { menus::BuildExitCanvas(World::SceneRoot()).ChangeToTimeInterval(); });
    else
        id += "_END";

    const std::optional<InterludeConfiguration> configuration = ReadInterludeConfiguration(id);
    // Without a model or states no state would ever be entered, so nothing would announce the view
    // or, in a closing part, end the interlude.
    if (!configuration || !configuration->interludeModel || configuration->interludeModel->states.empty()) {
        GiveUp();
        return;
    }
    ConfigureHouse(configuration->house);
    SimpleCameraEventsController::instance->SetupCameraForId(id, true);
    parts.cat.SetUp(configuration->catRoom);
    // The machine gets its model before ChooseMachineEntry sets a trigger or an integer on it.
    parts.interludeMachine->SetController(configuration->interludeModel);
    ChooseMachineEntry(id, configuration->numberOfAlternativeStarts);
}

// Picks how the machine starts: at a stored disruption, by the trigger of a fresh interlude, or at
// a random entry. With an original time of 600 and 600 seconds left, the interlude is fresh and
// gets the trigger. With 240 left and 3 alternative starts, RandomIndex becomes 0, 1 or 2. A
// closing part does not count time, so it takes a random index.
void InterludeController::ChooseMachineEntry(std::string_view id, int numberOfAlternativeStarts) {
    Animator& machine = *parts.interludeMachine;
    // ResumeAfterDisruption sets the entry and the position itself when it returns true, so
    // nothing may be chosen after it.
    if (countingInterludeTime && ResumeAfterDisruption())
        return;
    const bool isUnderWay = currentInterludeInfo.originalInterludeTime != remainingSeconds;
    if (countingInterludeTime && (!isUnderWay || numberOfAlternativeStarts <= 0)) {
        machine.SetTrigger("StartExecution");
        if (id == "INTERLUDE_4_5")
            parts.elementsController->HideMainDesk();
        return;
    }
    machine.SetInteger(RANDOM_INDEX, Random::Range(0, numberOfAlternativeStarts));
    if (id == "INTERLUDE_4_5_END")
        parts.elementsController->HideMainDesk();
}

bool InterludeController::ResumeAfterDisruption() const {
    const story::FlowVariableStorage& variables = *FlowController::instance->variableStorage;
    const float entry = variables.GetValue(DISRUPTION_TRANSITION).AsNumber();
    // Entry 0 stands for no disruption, so a state that wants to be resumed needs another number.
    if (entry == 0)
        return false;
    // The entry may lead to a state that is not a start state, which would not announce the view
    // by itself. This flag makes it do so.
    parts.characterActionSelector->isIntervalForced = true;
    parts.interludeMachine->SetInteger(RANDOM_INDEX, static_cast<int>(entry));
    parts.characterMovement->SetInitialPosition(
        {variables.GetValue(DISRUPTION_X).AsNumber(), variables.GetValue(DISRUPTION_Y).AsNumber()});
    return true;
}

void InterludeController::LoadActionSequence(const std::string& id) {
    parts.warningMessageCanvas->SetActive(false);
    QueueEvent(ScriptedRoomSceneStartsEvent{.scriptedRoomSceneID = id});
    const bool isRoomScene = currentInterludeInfo.type == InterludeType::ROOM_SCENE;
    parts.stayedClock->SetActive(isRoomScene);
    if (!isRoomScene)
        World::Assemble([] { menus::BuildDeathCanvas(World::SceneRoot()); });
    const std::optional<ActionSequence> scene = ReadActionSequence(isRoomScene ? ROOM_SCENES : DEATH_SCENES, id);
    if (!scene) {
        GiveUp();
        return;
    }

    parts.firefly->SetupInitialBehaviour(scene->fireflyBehaviour);
    ConfigureHouse(scene->house);
    parts.elementsController->ConfigureElementsForSequenceID(id);
    // The camera is set up by the same ID as the elements, here as a scripted scene and not as an
    // interlude.
    SimpleCameraEventsController::instance->SetupCameraForId(id, false);

    parts.characterMovement->SetInitialOrientation(scene->initialCharacterOrientation);
    parts.characterMovement->SetInitialPosition(scene->initialCharLocalPosition);
    parts.characterMovement->SetMovementType(scene->charMovementType);
    SetUpFirefly(*scene);
    parts.characterActionSelector->ConfigureScriptedActionSequence(scene->sequence, currentHouseId);
    parts.cat.SetUp(scene->catRoom, scene->cat);
    AnnounceInterludeView();
}

// A hidden firefly is switched off as a whole. Any other behaviour starts it at the character's
// own starting place.
void InterludeController::SetUpFirefly(const ActionSequence& scene) const {
    if (scene.fireflyBehaviour == FIREFLY_BEHAVIOURS::FIREFLY_HIDDEN)
        parts.firefly->GetObject().SetActive(false);
    else
        parts.firefly->SetInitialPosition(scene.initialCharLocalPosition);
}

// Falls back to a default house and camera and still announces the view, so that the fade is not
// held up. InterludeEnded ignores kill scenes, so those get the death screen's buttons, and the
// others end after one second.
void InterludeController::GiveUp() {
    constexpr float SECONDS_SHOWN = 1;
    // A countdown left running could end the interlude a second time.
    countingInterludeTime = false;
    ConfigureHouse({});
    SimpleCameraEventsController::instance->SetupCameraForId({}, false);
    AnnounceInterludeView();
    if (currentInterludeInfo.type == InterludeType::KILL_SCENE)
        ShowDeathSceneUserInterface();
    else
        After(SECONDS_SHOWN, &InterludeController::InterludeEnded);
}

void InterludeController::OnUpdate() {
    if (!countingInterludeTime)
        return;
    currentSecondStayed += Clock::Delta();
    if (currentSecondStayed < 1)
        return;
    // The fraction is carried over, so the count does not drift: 0.98 plus a frame of 0.05 leaves
    // 0.03. One second is counted per frame at most, so after a frame of 2.5 the remaining 1.5 is
    // worked off in the next ones.
    currentSecondStayed -= 1;
    if (--remainingSeconds <= 0) {
        // Cleared first, so that the end is reported once by the countdown.
        countingInterludeTime = false;
        InterludeEnded();
    }
}

void InterludeController::InterludeEnded() {
    if (currentInterludeInfo.type == InterludeType::KILL_SCENE || !FlowController::instance)
        return;
    // The chat is closed and the camera given back before the story goes on.
    ShowInterlude::DoShowInterlude();
    if (chat::UserInterfaceController::instance)
        chat::UserInterfaceController::instance->ShowChatTab();
    FlowController::instance->TriggerInterludeEnd();
    // Values left behind would make ResumeAfterDisruption start the next interlude at this one's
    // entry and place.
    for (const std::string_view variable : {DISRUPTION_X, DISRUPTION_Y, DISRUPTION_TRANSITION})
        FlowController::instance->variableStorage->SetValue(variable, {});
}

void InterludeController::ShowDeathSceneUserInterface() {
    Start(ShowDeathSceneUserInterfaceDelayed(DEATH_UI_DELAY));
}

Routine InterludeController::ShowDeathSceneUserInterfaceDelayed(float delay) {
    co_await Seconds(delay);
    menus::DeathScript::instance->ShowKillButtons();
}

void InterludeController::OnInterludeAnimationEvent(const InterludeAnimationEvent& event) {
    if (event.eventID != AnimationEventID::PREPARE_TO_FALL)
        return;
    BuildAbyss(*parts.holder, parts.characterMovement->GetObject()).ChangeMaxDuraction(ENDLESS_FALL_SECONDS);
    // The scene ends 3 seconds into a fall that is set to last 100, so the fall's own end is not
    // reached.
    After(FALL_SECONDS, &InterludeController::InterludeEnded).Unscaled();
    parts.firefly->MoveToGreenhouseFromAttic();
}

void InterludeController::SetupSkyColor() const {
    constexpr std::string_view SKY_NO_COLOR = "#000000";
    constexpr std::string_view SKY_COLOR = "#070218";
    constexpr std::string_view BLACK_CHAPTERS[] = {"Chapter1", "Chapter2", "Chapter3", "Chapter4",
                                                   "Chapter5", "Chapter6", "Chapter7", "Chapter8"};
    // Whole names are compared, so "Chapter10" does not pass for "Chapter1" and gets #070218.
    const bool isBlack = std::ranges::count(BLACK_CHAPTERS, story::PlayerPrefsUtils::RetrieveChapter()) > 0;
    ChangeSkyColor(isBlack ? SKY_NO_COLOR : SKY_COLOR);
}

void InterludeController::ChangeSkyColor(std::string_view skyColor) const {
    parts.skyImage->SetColor(HexUtility::hexToColor(skyColor));
}

} // namespace veyla::scenes

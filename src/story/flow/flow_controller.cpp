/*
 * Starts the story, moves it from chapter to chapter and records its state in the variable
 * storage. OnCreate connects the port, the commands and the events; after that, OnStart begins the
 * story in debug mode, and otherwise the loading of the start view does. The starting place comes
 * from the player prefs or the settings and leads to StartFirstPlay or ResumeStory. Changing
 * chapter takes two steps: ChangeChapter notes the next place, and the event of the finished
 * chapter makes the move.
 */
#include "story/flow/flow_controller.h"

#include "engine/render/camera.h"
#include "engine/resources/terms.h"
#include "framework/constants.h"
#include "framework/events/framework_events.h"
#include "framework/scene_change/scene_events.h"
#include "story/ports.h"
#include "story/saves/files/save_file_names.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/comeback.h"
#include "story/titles/interruption_card.h"

#include <algorithm>

namespace veyla::story {
namespace {

constexpr std::string_view UNSET = PlayerPrefsKeys::STRING_KEY_NOT_SET;

} // namespace

FlowController::FlowController(Handle<DialogueRunner> dialogRunner, FlowSettings settings)
    : dialogRunner(dialogRunner), variableStorage(dialogRunner->variableStorage), settings(std::move(settings)) {}

void FlowController::OnCreate() {
    StoryFlowPort::Connect(this);
    // SetCameraToOrigin goes back to this position, so it is taken at creation, before scene
    // events are listened to.
    if (const Handle<Camera> camera = Camera::Main())
        originalCameraPosition = camera->GetObject().WorldPosition();
    if (settings.debugButtonsGO)
        settings.debugButtonsGO->SetActive(true);

    CommandTable& table = *GetObject().Get<CommandTable>();
    table.Add("ChangeChapter", this, &FlowController::ChangeChapter);
    table.Add("ChangeStatus", this, &FlowController::ChangeStatus);
    // Two script names lead to one method here, as they do for the ContinueGame pair below, so a
    // change to either method alters both of its commands.
    table.Add("InitializeStatus", this, &FlowController::ChangeStatus);
    table.Add("ContinueGame", this, &FlowController::ContinueStoryScriptExecution);
    table.Add("ContinueGameAfterComebackRoomView", this, &FlowController::ContinueStoryScriptExecution);

    Listen(&FlowController::OnSceneEvent);
    Listen(&FlowController::OnChapterCompleteEvent);
    Listen(&FlowController::OnNameShownEvent);
    Listen(&FlowController::OnMusicStartedEvent);
    Listen(&FlowController::OnMusicStoppedEvent);
    Listen(&FlowController::OnFullMoonShownEvent);
}

void FlowController::OnStart() {
    // Debug runs turn the shuffling of options off, which keeps their order predictable.
    variableStorage->SetValue(dialogue::SHUFFLE_OPTIONS_VARIABLE, Value(!settings.isDebug));
    if (settings.isDebug)
        StartStoryScriptExecution();
    AchievementsPort::Get().CheckMogulAchievement();
}

void FlowController::StartStoryScriptExecution() {
    // Set before anything else, so that a start view loaded later does not start the story again.
    storyScriptExecuted = true;
    if (TrophiesPort::Get().HasCompletedGameOnce()) {
        variableStorage->SetGlobalValue(Variables::GAME_COMPLETED, Value("yes"));
        variableStorage->SetValue(Variables::CAN_SHOW_CONTROLS, Value(true));
    }
    TrophiesPort::Get().CheckAchievementsOnStart();
    PersistentDataController::instance->StartPlayingCallback();

    statusString = variableStorage->GetValue(Variables::CHARACTER_STATUS).AsString();
    // The text "null" means that no set has been stored, and the character then keeps the one it
    // has.
    if (const std::string set = variableStorage->GetValue(Variables::ANIMATION_SET).AsString(); set != "null")
        CharacterViewPort::Get().ForceAnimationSetChange(
            set, fmt::format("{}: {}", save_files::VARIABLES, Variables::ANIMATION_SET));

    ScriptPlace stored{PlayerPrefsUtils::RetrieveChapter(), PlayerPrefsUtils::RetrieveNode()};
    // A fixed start replaces the stored place, and the step returns to 0 because the old one
    // belonged to that place.
    if (settings.startFromFixedNode) {
        stored = {settings.scriptName, settings.startNode};
        PlayerPrefsUtils::StoreCurrentStep(0);
    }
    if (stored.node == UNSET)
        stored.node = Constants::STORY_INITIAL_NODE;
    // Only a missing script makes a first play. A stored script whose node is missing resumes at
    // the initial node set above.
    if (stored.script == UNSET)
        StartFirstPlay();
    else
        ResumeStory(stored);
}

// Trust is written as text because RetrieveTrustLevel looks at the string field and takes a value
// without one as low.
void FlowController::StartFirstPlay() {
    variableStorage->SetValue(Variables::BONDING, Value(std::to_string(Constants::INITIAL_BONDING)));
    variableStorage->SetValue(Variables::TRUST_HISTORY, Value("0"));
    variableStorage->SetValue(Variables::CURRENT_TRUST, Value("0"));
    variableStorage->SetValue(Variables::POEM_SENTENCES, Value(""));
    variableStorage->SetValue(Variables::POEM_BLOCKED_CHAPTER, Value("Chapter0"));
    dialogRunner->ChangeScript(settings.scriptName, settings.startNode, false);
}

void FlowController::ResumeStory(const ScriptPlace& stored) {
    const std::string absence = variableStorage->GetValue(Variables::TIME_COMEBACK).AsString();
    // Too long an absence outranks the stored place: the dead script starts instead, and the
    // interlude is not looked at.
    if (Comeback::IsExcessive(absence)) {
        dialogRunner->ChangeScript(Constants::DEAD_SCRIPT_NAME, Constants::STORY_INITIAL_NODE, false);
        return;
    }

    isInterludeSkipped = PersistentDataController::RetrieveIsInterlude();
    const bool isDebugPlace = settings.startFromFixedNode || DebugMenuPort::Get().IsConfigurationLoaded();
    // The last argument is true only for an ordinary resume, outside a skipped interlude and away
    // from a place chosen for debugging. The other script changes in this class pass false.
    dialogRunner->ChangeScript(stored.script, stored.node, !isInterludeSkipped && !isDebugPlace);
}

// Reads the place anew, so the story goes on from what the prefs hold now and not from where this
// run began.
void FlowController::ContinueStoryScriptExecution() {
    dialogRunner->ChangeScript(PlayerPrefsUtils::RetrieveChapter(), PlayerPrefsUtils::RetrieveNode(), false);
}

// Nothing moves yet: the runner keeps the place until the chapter is complete. A second call
// before then replaces the first.
void FlowController::ChangeChapter(const std::string& chapterId, const std::string& nodeId) {
    variableStorage->SetValue(Variables::CHAPTER_FILE, Value(chapterId));
    variableStorage->SetValue(Variables::CHAPTER_START_NODE, Value(nodeId));
    dialogRunner->nextChapter = ScriptPlace{chapterId, nodeId};
}

void FlowController::OnChapterCompleteEvent(const ChapterCompleteEvent&) {
    PersistentDataController::instance->ResetTimeAway();
    // Takes the place and empties the field before the script changes, so a repeated event does
    // not make the same move twice. Without a noted place, only the time away is reset.
    if (const std::optional<ScriptPlace> next = std::exchange(dialogRunner->nextChapter, std::nullopt)) {
        dialogRunner->ChangeScript(next->script, next->node, false);
        QueueEvent(ChangeScriptEvent{.newChapter = next->script});
    }
}

// The port receives the status as the script wrote it, while the field and the variable hold the
// translated text. A later start reads that text back without translating it again.
void FlowController::ChangeStatus(const std::string& status) {
    statusString = Terms::TranslateOrKeep(status);
    MoodPort::Get().SetStatus(status);
    variableStorage->SetValue(Variables::CHARACTER_STATUS, Value(statusString));
}

// Asks for a save right after the change instead of leaving it to a later step.
void FlowController::SetAvoidFotoPuzzle() {
    variableStorage->SetValue(Variables::BYPASS_PHOTO_PUZZLE, Value("yes"));
    variableStorage->SaveIfNeeded();
}

void FlowController::SetCameraToOrigin() {
    if (const Handle<Camera> camera = Camera::Main())
        camera->GetObject().SetWorldPosition(originalCameraPosition);
}

// The card decides for itself whether it is due in the stored chapter; without a card nothing is
// shown.
void FlowController::ShowCanvas() {
    if (interruptionCard)
        interruptionCard->ShowIfDue(PlayerPrefsUtils::RetrieveChapter());
}

void FlowController::OnSceneEvent(const SceneEvent& event) {
    if (event.type != Constants::ON_INIT_LOAD)
        return;
    // These two scenes place their own cameras.
    if (event.id != Constants::INTERLUDE_VIEW && event.id != Constants::PUZZLE_3_SCENE)
        SetCameraToOrigin();
    // The start view can load more than once, and in debug mode OnStart may have begun the story
    // already, so the flag is tested too.
    if (event.id == Constants::START_VIEW && !storyScriptExecuted)
        StartStoryScriptExecution();
}

void FlowController::OnMusicStartedEvent(const MusicStartedEvent& event) {
    variableStorage->SetValue(Variables::CURRENT_MUSIC, Value(event.musicName));
}

void FlowController::OnMusicStoppedEvent(const MusicStoppedEvent&) {
    // Stores the marker that the prefs use for a missing string, so that silence is recorded as a
    // value of its own.
    variableStorage->SetValue(Variables::CURRENT_MUSIC, Value(UNSET));
}

void FlowController::OnFullMoonShownEvent(const FullMoonShownEvent&) {
    GrantAchievement(Achievement::AchievementID_See_Full_Moon);
}

} // namespace veyla::story

// The play session's two ends, and its interludes.
#include "story/saves/persistent_data_controller.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/terms.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/scene_change/scene_events.h"
#include "story/flow/flow_controller.h"
#include "story/ports.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/date_code.h"
#include "story/time/time_controller.h"
#include "story/time/time_events.h"

namespace veyla::story {

namespace {

constexpr std::string_view DEFAULT_NAME_TERM = "Story/[PLAYER_NAME_DEFAULT]";
constexpr float MUSIC_FADE_SECONDS = 1.0f;

std::string NowAsDateCode() {
    return ToDateCode(TimeController::instance->GetSecureNow());
}

// The empty value is static because the function returns a reference, which must outlive the call
// when there is no session.
const Value& VariableOrNull(std::string_view name) {
    static const Value NOTHING;
    const Handle<FlowVariableStorage> variables = SessionVariables();
    return variables ? variables->GetValue(name) : NOTHING;
}

// Without a session the value is dropped silently, so the interlude setters have no effect then.
void SetVariable(std::string_view name, Value value) {
    if (const Handle<FlowVariableStorage> variables = SessionVariables()) {
        variables->SetValue(name, std::move(value));
    }
}

bool HasStoredChapter() {
    return PlayerPrefsUtils::RetrieveChapter() != PlayerPrefsKeys::STRING_KEY_NOT_SET;
}

} // namespace

void PersistentDataController::OnCreate() {
    GetObject().KeepAcrossScenes();
    PersistencePort::Connect(this);
    Application::PauseChanged().Connect(this, &PersistentDataController::OnPauseChanged);
    Application::Quitting().Connect(this, &PersistentDataController::OnQuitting);
    // A process killed during play can leave the playing flag set. It is cleared here, or a pause
    // in the menu would save a session that is not running.
    if (HasStoredChapter() && !PlayerPrefsUtils::RetrieveIsGameFinished()) {
        PlayerPrefsUtils::StoreFlagIsPlaying(false);
        TimeController::instance->InitializeTimeAway();
    }
}

void PersistentDataController::StartPlayingCallback() {
    // A debug start comes here without the splash screen, which is what retrieves the save.
    if (!PersistenceWrapper::instance->WasRetrievalRequested()) {
        PersistenceWrapper::instance->RetrieveSavedData();
    }
    // A timer left from the last quit is ended, because the gate opens here at once and an old
    // timer could reopen it too early after the next quit.
    quitGate.Kill();
    isQuitEnabled = true;
    session = Session::OPEN;
    positionOfNextSentence.reset();
    timeSinceLastSession = 0;

    if (!TimeController::InitializeStartGameDate()) {
        PlayerPrefsUtils::StoreGameStartDate(NowAsDateCode());
    }
    FlowVariableStorage& variables = *SessionVariables();
    // LoadSession must run first: DecideComeback reads the trust modifier and the interlude
    // variables that it loads. The playing flag is set before the save at the end, so that the
    // save carries it.
    LoadSession(variables);
    PlayerPrefsUtils::StoreFlagIsPlaying(true);
    TimeController::instance->ResumeTimeStayed();
    DecideComeback(variables);
    // The absence, all that follows from it and the new date go in together, so that it counts exactly once.
    DoSaveGame(false, true);
}

void PersistentDataController::LoadSession(FlowVariableStorage& variables) {
    if (const std::optional<std::vector<Sentence>> transcript = LoadScriptFromPersistentData()) {
        ChatPort::Get().LoadTranscript(*transcript);
    }
    for (const auto& [name, value] : LoadStoryVariablesFromPersistentData()) {
        variables.SetValueWithoutSaving(name, value);
    }
    for (const auto& [name, value] : LoadGlobalVariablesFromPersistentData()) {
        variables.SetGlobalValueWithoutSaving(name, value);
    }
    variables.variablesReady = true;
    LoadNaturalArrays();

    // Checked after both loads, so that the default name cannot take the place of a stored one. An
    // empty stored name counts as none.
    if (variables.GetValue(Variables::PLAYER_NAME).stringValue.value_or("").empty()) {
        variables.SetValue(Variables::PLAYER_NAME, Value(Terms::Translate(DEFAULT_NAME_TERM)));
    }
    InventoryPort::Get().LoadInventoryData();
}

// Chooses a category in this order: a forced one from the settings, NO_TIME when no session end is
// stored, otherwise one by the seconds away. In the first two cases `timeSinceLastSession` keeps
// the 0 that StartPlayingCallback set, so no absence is counted and an interlude's time is not
// shortened.
void PersistentDataController::DecideComeback(FlowVariableStorage& variables) {
    TimeController& time = *TimeController::instance;
    const StartMenuItemID forced = SettingsPort::Get().TimeAwayForced();
    const std::optional<UtcTime> lastSessionEnd = FromDateCode(PlayerPrefsUtils::RetrieveLastSessionEndDate());

    std::string_view category = Comeback::NO_TIME;
    if (forced != StartMenuItemID::NO_TIME_AWAY) {
        category = Comeback::Forced(forced);
    } else if (lastSessionEnd) {
        timeSinceLastSession = time.SecondsAwaySince(*lastSessionEnd);
        QueueEvent(TimeSinceLastsessionEvent{.timeSinceLastSession = timeSinceLastSession});
        PlayerPrefsUtils::CountAbsence(timeSinceLastSession);
        category = Comeback::Categorize(timeSinceLastSession, Comeback::GetTrustModifier(variables), time.timingValues);
    }
    Log::Info("COMEBACK TIME: {}, in chapter {}", category, PlayerPrefsUtils::RetrieveSaveFileCount() + 1);
    Comeback::Apply(category, variables);
    // In this state StoreSessionTimes leaves the last session's end date as it is, so the next
    // start measures the absence from the same date again.
    if (Comeback::IsExcessive(category) && HasStoredChapter()) {
        session = Session::OPEN_ON_DEATH;
    } else if (RetrieveIsInterlude()) {
        // With 600 seconds left and 200 away, 400 remain; after 900 away it is 0, not -300. A
        // negative stored value counts as 0.
        const int remaining = std::max(RetrieveInterludeRemainingTime(), 0);
        StoreInterludeRemainingTime(std::max(remaining - timeSinceLastSession, 0));
    }
}

// Stores nothing for a session that is closed or discarded, so it must run before the session is
// closed. A session open on death stores just the time stayed.
void PersistentDataController::StoreSessionTimes() {
    if (session != Session::OPEN && session != Session::OPEN_ON_DEATH) {
        return;
    }
    PlayerPrefsUtils::StoreTotalTimeStayed(TimeController::instance->GetTotalStayed());
    if (session == Session::OPEN_ON_DEATH) {
        return;
    }
    // The next absence is taken off the interlude's time, so the two must date from the same moment.
    const std::optional<UtcTime> storedEnd = FromDateCode(PlayerPrefsUtils::RetrieveLastSessionEndDate());
    if (const UtcTime end = TimeController::instance->SessionEndAfter(storedEnd); end != storedEnd) {
        PlayerPrefsUtils::StoreLastSessionEndDate(ToDateCode(end));
    }
    if (const std::optional<int> remaining = InterludePort::Get().RemainingSeconds();
        remaining && RetrieveIsInterlude()) {
        StoreInterludeRemainingTime(*remaining);
    }
}

void PersistentDataController::QuitPlayingCallback() {
    // Reads the gate and shuts it in one step: a second call before the timer fires does nothing,
    // so the scene change is queued once.
    if (!std::exchange(isQuitEnabled, false)) {
        return;
    }
    quitGate = After(QUIT_GATE_SECONDS, [this] { isQuitEnabled = true; });

    if (FlowController::instance && FlowController::instance->dialogRunner) {
        FlowController::instance->dialogRunner->Pause();
    }
    TimeController::instance->StopCountingTimeStayed();
    if (PlayerPrefsUtils::RetrieveFlagIsPlaying()) {
        DoSaveGame(true, false);
    }
    // The session is closed only after the save, since StoreSessionTimes skips a closed one. A
    // discarded session stays discarded.
    if (session != Session::DISCARDED) {
        session = Session::CLOSED;
    }
    PlayerPrefsUtils::StoreFlagIsPlaying(false);
    TimeController::instance->InitializeTimeAway();

    QueueEvent(ChangeSceneEvent(Constants::MENU_VIEW));
    if (GeneralAudioHolder::instance) {
        GeneralAudioHolder::instance->StopMusicWithTransition(MusicTransitionTypes::FADE_IN_FADE_OUT,
                                                              MUSIC_FADE_SECONDS);
    }
}

void PersistentDataController::KillSceneStartCallback() {
    // Cleared before the save, so that the save carries it and a later quit or pause does not save
    // again.
    PlayerPrefsUtils::StoreFlagIsPlaying(false);
    DoSaveGame(true, false);
}

void PersistentDataController::OnPauseChanged(bool isPaused) {
    if (!isPaused) {
        return;
    }
    // An application in the background may be killed without another word.
    if (PlayerPrefsUtils::RetrieveFlagIsPlaying()) {
        DoSaveGame(true, false);
    }
    // Runs outside play as well, since a hand-over queued earlier may still be waiting.
    PersistenceWrapper::instance->Flush();
}

void PersistentDataController::OnQuitting() {
    // Does nothing if the gate is still shut from a quit moments ago; the flush runs either way.
    QuitPlayingCallback();
    PersistenceWrapper::instance->Flush();
}

void PersistentDataController::GameCleanup() {
    // Not World::FindWithTag: the chat screen is inactive while another scene shows.
    std::vector<Handle<Object>> sessionObjects;
    // Objects are collected first and destroyed afterwards, so that the tree does not change while
    // it is walked. The handles are tested again because destroying one object may take another on
    // the list with it.
    for (Object* root : {&World::KeptRoot(), &World::SceneRoot()}) {
        root->ForEachInTree([&sessionObjects](Object& object) {
            if (object.Tag() == tags::GAME_CONTROLLER || object.Tag() == tags::SCREEN_CONTROLLER) {
                sessionObjects.emplace_back(object);
            }
        });
    }
    for (const Handle<Object>& object : sessionObjects) {
        if (object) {
            object->DestroyNow();
        }
    }
}

void PersistentDataController::ResetTimeAway() {
    SetVariable(Variables::TIME_COMEBACK, Value(Comeback::NO_TIME));
}

int PersistentDataController::InterludeStartCallback(int interludeRemainingTime) {
    // An interlude that is already running keeps its own time: with 240 seconds stored and 600
    // passed in, the result is 240.
    if (!RetrieveIsInterlude()) {
        StoreIsInterlude(true);
        StoreInterludeRemainingTime(interludeRemainingTime);
    }
    // An interlude can run for a long time without another save point, and its countdown must survive a kill.
    DoSaveGame(false, true);
    return RetrieveInterludeRemainingTime();
}

bool PersistentDataController::RetrieveIsInterlude() {
    return VariableOrNull(Variables::IS_INTERLUDE).AsBool();
}

void PersistentDataController::StoreIsInterlude(bool isInterlude) {
    SetVariable(Variables::IS_INTERLUDE, Value(isInterlude));
}

int PersistentDataController::RetrieveInterludeRemainingTime() {
    return VariableOrNull(Variables::INTERLUDE_TIME).AsInteger();
}

void PersistentDataController::StoreInterludeRemainingTime(int seconds) {
    // A float holds whole numbers exactly up to 16,777,216, about 194 days in seconds, so no
    // second is lost below that.
    SetVariable(Variables::INTERLUDE_TIME, Value(static_cast<float>(seconds)));
}

void PersistentDataController::PersistLanguage(const std::string& code) {
    PlayerPrefsUtils::StoreLanguage(code);
    PersistenceWrapper::instance->PersistSaveGame(true, false);
}

std::string PersistentDataController::StoredLanguage() const {
    return PlayerPrefsUtils::RetrieveLanguage();
}

} // namespace veyla::story

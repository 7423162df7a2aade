/*
 * Runs the script commands that take the story out of the chat and into another scene. A command
 * stores what its scene will need, asks for the scene change and then, in most cases, polls
 * FlowController::playbackScene until something raises it. Meanwhile scene events drive the other
 * half: the start of a load sets the scene up and fades it in, and the end of a load starts its
 * clip or title. The two halves meet only in the pending members and that one shared flag, so the
 * members must be filled before the scene is requested, and one scene at a time can be waited for.
 */
#include "story/flow/scene_commands.h"

#include "engine/animation/flipbook.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/resources/terms.h"
#include "engine/text/unicode.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/constants.h"
#include "framework/events/framework_events.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/ui/localized_text.h"
#include "framework/utilities/analytics_controller.h"
#include "framework/utilities/utils.h"
#include "story/ports.h"
#include "story/relation/relation_modifier.h"
#include "story/saves/persistent_data_controller.h"
#include "story/screens/clip_scenes.h"
#include "story/titles/chapter_title_controller.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace veyla::story {
namespace {

using InterludeType = FlowController::InterludeType;

// The poll intervals bound how late the story notices that its scene has ended: up to about a
// second for the house, a quarter of a second for the stats.
constexpr float HOUSE_POLL_SECONDS = 1;
constexpr float STATS_POLL_SECONDS = 0.25f;
constexpr float DEBUG_TITLE_SECONDS = 3;
constexpr float MENU_MUSIC_FADE_SECONDS = 2;
/// Leaves room for the longest trust factor within an int.
constexpr std::int64_t MAX_INTERLUDE_SECONDS = INT_MAX / 2;

void StartKill(const std::string& sceneId) {
    PersistentDataController::instance->KillSceneStartCallback();
    AnalyticsController::Kill(sceneId);
}

} // namespace

// A trust of 0 or more, or one below MIN_TRUST, leaves the length as it is. Otherwise each level
// below 0 adds a quarter of the original length, not compounded: 3600 seconds at trust -1 become
// 3600 + 900 = 4500.
int InterludeSecondsAtTrust(int seconds, int trust) {
    constexpr float SHARE_PER_LEVEL = 0.25f;
    if (trust >= 0 || trust < RelationModifier::MIN_TRUST)
        return seconds;
    // At trust -4 the addition equals the length itself. For the cap of INT_MAX / 2 that gives
    // 1073741823 + 1073741824, which is exactly INT_MAX, so a lower trust level would need a
    // smaller cap.
    return seconds + static_cast<int>(static_cast<float>(seconds) * SHARE_PER_LEVEL * static_cast<float>(-trust));
}

// The command table must sit on the same object as this component, because its handle is
// dereferenced without a check. The strings are the names that scripts use, so renaming a method
// must leave them alone.
void SceneCommands::OnCreate() {
    CommandTable& table = *GetObject().Get<CommandTable>();
    table.Add("PlayCredits", this, &SceneCommands::PlayCredits);
    table.Add("PlayCutScene", this, &SceneCommands::PlayCutScene);
    table.Add("PlayFinale", this, &SceneCommands::PlayFinale);
    table.Add("PlayIlvaneSentence", this, &SceneCommands::PlayIlvaneSentence);
    table.Add("PlayInterludeScene", this, &SceneCommands::PlayInterludeScene);
    table.Add("PlayKillScene", this, &SceneCommands::PlayKillScene);
    table.Add("PlayMenu", this, &SceneCommands::PlayMenu);
    table.Add("PlayPuzzleScene", this, &SceneCommands::PlayPuzzleScene);
    table.Add("PlayScreenScene", this, &SceneCommands::PlayScreenScene);
    table.Add("PlayScriptedKillScene", this, &SceneCommands::PlayScriptedKillScene);
    table.Add("PlayScriptedRoomScene", this, &SceneCommands::PlayScriptedRoomScene);
    table.Add("PlayStartChapterScene", this, &SceneCommands::PlayStartChapterScene);
    table.Add("PlayStatsScene", this, &SceneCommands::PlayStatsScene);
    Listen(&SceneCommands::OnSceneEvent);
    Listen(&SceneCommands::OnPuzzleEndEvent);
}

void SceneCommands::RequestScene(int scene) {
    // A clip that was skipped must not end the next scene while its own is fading out.
    if (currentMovieClip)
        currentMovieClip->FrameReached(currentMovieClip->FrameCount()).Disconnect(this);
    // OnScreenPhase compares against this, so that the chat finishing its load ends a wait only if
    // the chat was the last scene asked for.
    requestedScene = scene;
    QueueEvent(ChangeSceneEvent(scene));
}

// An undefined scene is logged and the routine ends at once, so the story goes on instead of
// waiting for a scene that can never report its end.
Routine SceneCommands::PlayScene(int scene, float pollSeconds) {
    if (!Scenes::IsDefined(scene)) {
        Log::Error("The story asks for scene {}, which does not exist", scene);
        co_return;
    }
    RequestScene(scene);
    // The flag is still true from the scene before; without this reset the loop would not wait at
    // all.
    flow->playbackScene = false;
    while (!flow->playbackScene)
        co_await Seconds(pollSeconds);
}

// If the chat is already the active scene, no change is requested, and with no load to raise the
// flag a normal wait would hang. One frame is enough.
Routine SceneCommands::PlayScreenScene() {
    if (Scenes::ActiveIndex() == Constants::SCREEN_VIEW)
        co_await NextFrame();
    else
        co_await PlayScene(Constants::SCREEN_VIEW);
}

// The parts are summed in 64 bits and clamped before the conversion to int, so a negative total
// becomes 0 and a huge one the cap. For example 1 h 30 min 15 s is 5415 seconds, and at trust -1
// the addition of 1353.75 is cut to 1353, giving 6768.
Routine SceneCommands::PlayInterludeScene(std::string interludeIndex, int hours, int minutes, int seconds) {
    const auto asked =
        std::chrono::seconds(std::chrono::hours(hours) + std::chrono::minutes(minutes)).count() + seconds;
    const int length =
        InterludeSecondsAtTrust(static_cast<int>(std::clamp<std::int64_t>(asked, 0, MAX_INTERLUDE_SECONDS)),
                                RelationModifier::Trust(*flow->variableStorage));
    // The remaining seconds are what the persistent data answers for this length, so they can
    // differ from the original length kept beside them.
    flow->currentInterlude = {.sceneId = std::move(interludeIndex),
                              .type = InterludeType::INTERLUDE,
                              .remainingSeconds = PersistentDataController::instance->InterludeStartCallback(length),
                              .originalInterludeTime = length};
    // The countdown must run on even if the game is killed rather than quit.
    flow->dialogRunner->SavePosition();
    co_await PlayScene(Constants::INTERLUDE_VIEW, HOUSE_POLL_SECONDS);

    // An interlude that this play session resumed into earns no achievement, but the end callback
    // below runs in either case.
    if (!flow->isInterludeSkipped)
        GrantAchievement(Achievement::AchievementID_Clear_Time_Interval);
    PersistentDataController::instance->InterludeEndCallback();
}

Routine SceneCommands::PlayScriptedRoomScene(std::string roomSceneIndex) {
    flow->currentInterlude = {.sceneId = std::move(roomSceneIndex), .type = InterludeType::ROOM_SCENE};
    return PlayScene(Constants::INTERLUDE_VIEW, HOUSE_POLL_SECONDS);
}

// StartKill has to read the id before it is moved into the interlude's details; PlayKillScene
// keeps the same order.
Routine SceneCommands::PlayScriptedKillScene(std::string killSceneIndex) {
    StartKill(killSceneIndex);
    flow->currentInterlude.sceneId = std::move(killSceneIndex);
    flow->currentInterlude.type = InterludeType::KILL_SCENE;
    return PlayScene(Constants::INTERLUDE_VIEW);
}

Routine SceneCommands::PlayKillScene(std::string sceneId, std::string environmentPrefab) {
    StartKill(sceneId);
    pendingSceneId = std::move(sceneId);
    pendingEnvironmentPrefab = std::move(environmentPrefab);
    return PlayScene(Constants::KILL_VIEW);
}

Routine SceneCommands::PlayCutScene(std::string sceneId) {
    pendingSceneId = std::move(sceneId);
    return PlayScene(Constants::CUT_SCENE_VIEW);
}

Routine SceneCommands::PlayIlvaneSentence(std::string sceneId, std::string sentenceID) {
    pendingSceneId = std::move(sceneId);
    flow->ilvaneSentenceID = std::move(sentenceID);
    return PlayScene(Constants::ILVANE_VIEW);
}

Routine SceneCommands::PlayStatsScene(std::string chapterId) {
    statsChapterId = std::move(chapterId);
    return PlayScene(Constants::STATS_VIEW, STATS_POLL_SECONDS);
}

// Unlike the other scene commands this one does not wait for playbackScene. It ends once the
// display time has passed and StartScene has handed the title over.
Routine SceneCommands::PlayStartChapterScene(std::string title, std::string subTitle, float timeToShow) {
    chapterNum = Utils::GetNumberOnString(title);
    // Underscores stand for spaces in the script's argument, so "A_B" is looked up as "A B".
    chapterSubTitle = Terms::TranslateOrKeep(ReplaceAll(subTitle, "_", " "));
    chapterTimeToShow = SettingsPort::Get().IsDebugMode() ? DEBUG_TITLE_SECONDS : timeToShow;
    // Must be lowered before the request, or a true left by the previous chapter would defeat the
    // wait at the end.
    isTitleShown = false;
    RequestScene(Constants::CHAPTER_VIEW);
    AnalyticsController::StartChapter(chapterNum);
    co_await Seconds(chapterTimeToShow);
    // With a time shorter than the fades, the story would go on before it had left the chat, and never come back.
    while (!isTitleShown)
        co_await NextFrame();
}

Routine SceneCommands::PlayPuzzleScene(PuzzleInfo puzzle) {
    if (!puzzle.IsPrelude()) {
        AnalyticsController::StartPuzzle();
        QueueEvent(PuzzleStartEvent{});
    }
    // Serves twice: SetUpScene passes it to the overlays, and OnPuzzleEndEvent reports it to the
    // analytics when the puzzle ends.
    pendingSceneId = puzzle.id;
    playingPuzzle = puzzle;
    return PlayScene(puzzle.scene);
}

Routine SceneCommands::PlayCredits() {
    return PlayScene(Constants::CREDITS_VIEW);
}

Routine SceneCommands::PlayFinale() {
    flow->variableStorage->SetGlobalValue(Variables::GAME_COMPLETED, Value("yes"));
    // The finale's restart erases the game, and no later step of the story is saved.
    flow->dialogRunner->SavePosition();
    return PlayScene(Constants::FINALE_VIEW);
}

Routine SceneCommands::PlayMenu() {
    GeneralAudioHolder::instance->StopMusicWithTransition(MusicTransitionTypes::FADE_IN_FADE_OUT,
                                                          MENU_MUSIC_FADE_SECONDS);
    QueueEvent(MusicStoppedEvent{});
    return PlayScene(Constants::INTRO_VIEW);
}

// The chat has its own handling for all its phases, and the start view joins it only when it has
// finished unloading, which deactivates the chat canvas. Other scenes need just the two load
// phases.
void SceneCommands::OnSceneEvent(const SceneEvent& event) {
    if (event.id == Constants::SCREEN_VIEW || event.Is(Constants::ON_FINISH_UNLOAD, Constants::START_VIEW))
        OnScreenPhase(event.type);
    else if (event.type == Constants::ON_INIT_LOAD)
        SetUpScene(event.id);
    else if (event.type == Constants::ON_FINISH_LOAD)
        StartScene(event.id);
}

void SceneCommands::OnScreenPhase(int phase) {
    const Handle<Object> chat = flow->settings.screenCanvasObject;
    if (chat && (phase == Constants::ON_INIT_LOAD || phase == Constants::ON_FINISH_UNLOAD))
        chat->SetActive(phase == Constants::ON_INIT_LOAD);
    // A catch-up goes on behind the black screen, which only fades in once it has something to show.
    if (phase == Constants::ON_INIT_LOAD && flow->dialogRunner->skipUntilInteraction)
        QueueEvent(SceneEvent(Constants::ON_FINISH_LOAD, Constants::SCREEN_VIEW));
    // Reaching the chat is itself the end of the PlayScreenScene wait. A chat load that finishes
    // after another scene was requested must not end that scene's wait.
    if (phase == Constants::ON_FINISH_LOAD && requestedScene == Constants::SCREEN_VIEW) {
        flow->playbackScene = true;
        flow->ShowCanvas();
    }
}

void SceneCommands::SetUpScene(int scene) {
    switch (scene) {
    case Constants::CUT_SCENE_VIEW:
        currentMovieClip = LoadCutScene(pendingSceneId);
        break;
    case Constants::KILL_VIEW:
        currentMovieClip = LoadKillScene(pendingSceneId, pendingEnvironmentPrefab);
        break;
    case Constants::STATS_VIEW:
        ScreensPort::Get().PrepareStatsView(statsChapterId);
        break;
    case Constants::ILVANE_VIEW:
    case Constants::CHAPTER_VIEW:
    case Constants::INTERLUDE_VIEW:
    case Constants::CREDITS_VIEW:
    case Constants::FINALE_VIEW:
        break;
    // Any scene not listed above is handled only if it belongs to the puzzle being played, which
    // includes a bookcase shown in place of puzzle_02's own scene. Others return here and get no
    // fade-in from this component.
    default:
        if (!playingPuzzle || !playingPuzzle->IsShownIn(scene))
            return;
        if (!playingPuzzle->IsPrelude()) {
            ScreensPort::Get().AddPuzzleOverlays(World::SceneRoot(), pendingSceneId);
            ChatPort::Get().AddInactivityWatchdog(World::SceneRoot());
        }
    }
    FadeController::instance->DoFadeIn();
}

void SceneCommands::StartScene(int scene) {
    if (scene == Constants::CUT_SCENE_VIEW || scene == Constants::KILL_VIEW) {
        PlayClip();
    } else if (scene == Constants::CHAPTER_VIEW && ChapterTitleController::instance) {
        const std::string title = unicode::ToUpper(LocalizeChapter(chapterNum));
        ChapterTitleController::instance->SetChapterStart(title, chapterSubTitle, chapterTimeToShow);
        isTitleShown = true;
    }
}

void SceneCommands::PlayClip() {
    // Without a clip no last frame would ever arrive, so the end is reported straight away.
    if (!currentMovieClip) {
        OnEnd();
        return;
    }
    currentMovieClip->FrameReached(currentMovieClip->FrameCount()).Connect(this, &SceneCommands::OnEnd);
    // The titles that lie on a clip start with it.
    for (Flipbook* clip : currentMovieClip->GetObject().GetAllBelow<Flipbook>())
        clip->Play();
}

// A kill scene is not over with its clip: the event announces the next stage and the story's wait
// stays in place. Any other clip ends the wait.
void SceneCommands::OnEnd() {
    if (Scenes::ActiveIndex() == Constants::KILL_VIEW)
        QueueEvent(KillSceneStartEvent{});
    else
        flow->playbackScene = true;
}

void SceneCommands::OnPuzzleEndEvent(const PuzzleEndEvent& event) {
    flow->playbackScene = true;
    playingPuzzle.reset();
    AnalyticsController::EndPuzzle(pendingSceneId);
    // The exchange puts the flag back to true, so clearing it spares the player one advert and the
    // next puzzle shows it again.
    if (std::exchange(flow->canShowInert, true))
        InterstitialPort::Get().ShowInters2();
    if (const std::optional<Achievement> achievement = PuzzleInfo::AchievementOf(event.puzzleID))
        GrantAchievement(*achievement);
}

} // namespace veyla::story

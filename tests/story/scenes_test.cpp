/*
 * Runs short scripts through the story flow and checks which scene comes up, what is stored, and
 * that the chat returns or the game ends as it should. A test first writes its scripts and clips,
 * then starts the game and waits for a scene or a line before it looks at anything. Scenes that do
 * not end by themselves are ended by a call or a queued event. Where a test plays more than once,
 * the later runs go on from what the earlier ones stored.
 */
#include "engine/animation/flipbook.h"
#include "framework/events/framework_events.h"
#include "story/flow/scene_commands.h"
#include "story/story_fixture.h"
#include "story/titles/interruption_card.h"

namespace veyla::story {
namespace {

using ScenesTest = StoryTest;
using enum Achievement;

/// Two seconds long.
constexpr const char* CLIP = R"({"clips": {"Clip": {"frames": "story/interruption/switchboard", "fps": 8}}})";

TEST_F(ScenesTest, EveryKindOfScenePlaysAndReturnsToTheChat) {
    content.Write("animations/CutScenes/CS_Test.json", CLIP);
    struct Case {
        const char* command;
        int scene;
        std::function<void()> end;
    };
    const auto solve = [] { QueueEvent(PuzzleEndEvent{.puzzleID = 10}); };
    // Each command is paired with the scene it must show and with what ends that scene. The cut
    // scene and the chapter title end by themselves, so theirs does nothing.
    const Case cases[] = {
        {"PlayCutScene Flow CS_Test", Constants::CUT_SCENE_VIEW, [] {}},
        {"PlayStartChapterScene Flow Chapter_1 Dusk 2", Constants::CHAPTER_VIEW, [] {}},
        {"PlayIlvaneSentence Flow Quote 2", Constants::ILVANE_VIEW, [] { Flow().IlvaneSentenceEnded(); }},
        {"PlayStatsScene Flow 3", Constants::STATS_VIEW, [] { Flow().TriggerStatsViewEnd(); }},
        {"PlayPuzzleScene Flow puzzle_10", Constants::PUZZLE_10_SCENE, solve},
        {"PlayPuzzleScene Flow puzzle_03_pre", Constants::PUZZLE_3_PRE,
         [] {
             // Cleared here so that the last check of the test can prove that the flow has set it
             // again.
             Flow().canShowInert = false;
             QueueEvent(PuzzleEndEvent{.puzzleID = 10000});
         }},
        {"PlayCredits Flow", Constants::CREDITS_VIEW, [] { Flow().CreditsEnded(); }},
    };
    // Each scene is followed by a return to the chat and a line that names its command, such as
    // "After PlayCredits Flow", so a wait for that line cannot be met by another scene's return.
    std::string script = "== E_0\n@do PlayScreenScene Flow\n";
    for (const Case& each : cases)
        script += fmt::format("@do {0}\n@do PlayScreenScene Flow\nAfter {0}\n", each.command);
    Script("Chapter1", script);

    Boot();
    // Booting and entering are separate steps here, so that the listener is in place before the
    // script can start a puzzle.
    const auto& puzzleStarts = Heard<PuzzleStartEvent>::Start();
    Enter();
    for (const Case& each : cases) {
        AwaitScene(each.scene);
        // The clip lasts two seconds, so after one second the cut scene is still up and the chat's
        // canvas must still be hidden.
        Wait(1);
        EXPECT_EQ(Scenes::ActiveIndex(), each.scene) << each.command;
        EXPECT_FALSE(flowSettings.screenCanvasObject->IsActive());
        each.end();
        AwaitLine(fmt::format("After {}", each.command));
        EXPECT_TRUE(flowSettings.screenCanvasObject->IsActive());
    }
    EXPECT_EQ(layers->calls, (Texts{"stats 3", "hints puzzle_10", "advert"}));
    EXPECT_EQ(puzzleStarts.size(), 1u) << "the plate choice is no puzzle of its own";
    EXPECT_EQ(layers->achievements, std::vector{AchievementID_Solve_Puzzle_Spheres});
    EXPECT_TRUE(Flow().canShowInert);
}

TEST_F(ScenesTest, TheChatsLateFadeInDoesNotCallOffTheNextScene) {
    Script("Chapter1", "== E_0\n@do PlayScreenScene Flow\n@do PlayCredits Flow");
    Play();
    // Waits only until the credits have been requested. The fade-in that follows then falls
    // between the request and the change of scene, where it could cancel the change.
    Await([] { return FadeController::instance->GetCurrentScene() == Constants::CREDITS_VIEW; }, "the request");
    FadeController::instance->DoFadeIn();
    AwaitScene(Constants::CREDITS_VIEW);
}

TEST_F(ScenesTest, AMissingCutSceneIsLoggedAndTheStoryGoesOn) {
    Perform("@do PlayCutScene Flow CS_Gone\n@do PlayScreenScene Flow");
    EXPECT_EQ(errors.Take("CS_Gone"), 1u);
}

// Both figures fit a quarter more time for each point of distrust: 10 seconds at -1 come to 12.5,
// given as 12, and the script's 1 minute 30 at -2 comes to 135. Trust above zero shortens nothing.
TEST_F(ScenesTest, AnInterludeGrowsWithDistrustAndRunsOnWhileThePlayerIsAway) {
    EXPECT_EQ(InterludeSecondsAtTrust(10, -1), 12);
    EXPECT_EQ(InterludeSecondsAtTrust(10, 3), 10);
    Script("Comeback", "== 1\nRested\n@do ContinueGame Flow");
    Script("Chapter2", "== E_0\nMorning\n@option E_0 Again");
    Script("Chapter1", R"(
        == E_0
        @do TrustLevel Commands -2
        @do PlayInterludeScene Flow INTERLUDE_1_2 0 1 30
        @do PlayScreenScene Flow
        @do ChangeChapter Flow Chapter2 E_0
    )");
    Play();
    AwaitScene(Constants::INTERLUDE_VIEW);
    EXPECT_EQ(Flow().GetInterludeInfo().remainingSeconds, 135);

    Kill();
    // The game stays closed for 35 of the 135 seconds. The remaining time drops to 100 while the
    // original length is kept.
    Play(35);
    AwaitScene(Constants::INTERLUDE_VIEW);
    EXPECT_EQ(Flow().GetInterludeInfo().remainingSeconds, 100);
    EXPECT_EQ(Flow().GetInterludeInfo().originalInterludeTime, 135);

    layers->interludeRemaining = 100;
    // With 100 seconds left and 250 gone by, the remainder stops at 0 and does not become -150.
    // The scene still shows and waits to be ended.
    Play(250);
    AwaitScene(Constants::INTERLUDE_VIEW);
    EXPECT_EQ(Flow().GetInterludeInfo().remainingSeconds, 0);
    Flow().TriggerInterludeEnd();
    AwaitLine("Morning");
    // "Rested" comes from the Comeback script, whose ContinueGame command then hands over to the
    // interlude that was running.
    EXPECT_EQ(chat->lines, (Texts{"Rested", "Morning"}));
    EXPECT_TRUE(layers->achievements.empty()) << "the wait was not sat out";
}

TEST_F(ScenesTest, AKillSceneAlwaysReachesTheDeathScreen) {
    content.Write("animations/Falling.json", CLIP);
    content.Write("animations/CutScenes/CS_Test.json", CLIP);
    content.Write("Prefabs/DeathScenes/Environment/Well.json", R"({"clip": "Falling"})");
    // The number is how many death events have been heard by the time the kill view is up. Only
    // the first pair still has its event to come, since Well has a clip to play.
    const std::pair<const char*, size_t> eventsAtOnce[] = {{"Fall Well", 0},
                                                           {"Fall TransmissionLost", 1},
                                                           {"TransmissionLost Well", 1},
                                                           {"ThanksForPlaying ThanksForPlaying", 1}};
    for (const auto& [arguments, atOnce] : eventsAtOnce) {
        Script("Chapter1",
               fmt::format("== E_0\n@do PlayCutScene Flow CS_Test\n@do PlayKillScene Flow {}\nAlive", arguments));
        Boot();
        // Drops what the previous round stored, so that each kill scene is reached from a new
        // game. It has to happen before Enter runs the script.
        PersistentDataController::instance->ClearAllPersistentData();
        const auto& deaths = Heard<KillSceneStartEvent>::Start();
        Enter();
        AwaitScene(Constants::KILL_VIEW);
        EXPECT_EQ(deaths.size(), atOnce) << arguments;
        // Five seconds outlast the two-second falling clip, and would also reveal a second event
        // from the pairs that raised theirs at once.
        Wait(5);
        EXPECT_EQ(deaths.size(), 1u) << arguments;
        EXPECT_THAT(layers->calls, testing::ElementsAre(testing::StartsWith("death ")));
        EXPECT_FALSE(Prefs::RetrieveFlagIsPlaying());
        // The line "Alive" stands after the kill command, so it must never be said.
        EXPECT_EQ(chat->lines, Texts{});
    }
}

TEST_F(ScenesTest, ThePhotoPuzzlesFlagIsWrittenAtOnceAfterARestart) {
    Script("Chapter1", "== E_0\n@do ChangeChapter Flow Chapter2 E_0");
    Script("Chapter2", "== E_0\n@do PlayScriptedKillScene Flow DS_Fall");
    Play();
    AwaitScene(Constants::INTERLUDE_VIEW);
    // A scripted kill scene uses the interlude view too, and only the type tells the two apart.
    EXPECT_EQ(Flow().GetInterludeInfo().type, FlowController::InterludeType::KILL_SCENE);
    PersistentDataController::instance->ClearPersistentDataFromChapter(1,
                                                                       {&Flow(), &FlowController::SetAvoidFotoPuzzle});
    // The game is killed one frame after the clearing, and the flag is read a tenth of a second
    // into the next run. What sets it must therefore outlive the restart and act early.
    Player().Frame();
    Kill();
    Play();
    Wait(0.1);
    EXPECT_EQ(TextOf(Variables::BYPASS_PHOTO_PUZZLE), "yes");
}

TEST_F(ScenesTest, AReplayedTitleIsTypedAgainButStoredOnce) {
    Script("Chapter1", R"(
        == E_0
        @do PlayStartChapterScene Flow Chapter_12 The_long_night 4.5
        @do PlayScreenScene Flow
        Hello
        @option E_0 Again
    )");
    Play();
    // The number and the title appear one after the other, and the underscores of the argument are
    // shown as spaces.
    Walk("see \"CHAPTER 12\" 3\nabsent \"long\"\nsee \"The long night\" 3");
    AwaitLine("Hello");
    EXPECT_EQ(chat->chapters, Texts{"CHAPTER 12: The long night"});

    Play();
    Walk("see \"The long night\" 6");
    Await([this] { return !chat->offered.empty(); }, "the choice");
    // The second run types the title on the screen but hands no chapter to the chat, and the
    // transcript still holds it once.
    EXPECT_EQ(chat->chapters, Texts{});
    EXPECT_EQ(Transcript(), (Texts{"**CHAPTER 12: The long night", "Hello"}));
}

TEST_F(ScenesTest, ATitleShorterThanItsFadesStillReturnsToTheChat) {
    // The title is given a length of 0, so the return to the chat is asked for while the title's
    // own fades are still due.
    Perform("@do PlayScreenScene Flow\n@do PlayStartChapterScene Flow Chapter_1 Dusk 0\n@do PlayScreenScene Flow");
    Wait(3);
    EXPECT_EQ(Scenes::ActiveIndex(), Constants::SCREEN_VIEW);
    EXPECT_EQ(Transcript(), (Texts{"**CHAPTER 1: Dusk", "Done"}));
}

TEST_F(ScenesTest, OddChaptersAreInterruptedUntilAVideoIsWatched) {
    // Starts the given chapter at its first node and tells whether the interruption card is up
    // once the chat has spoken. The settings are replaced before Play so that stored progress does
    // not choose the chapter.
    const auto begin = [this](const std::string& chapter) {
        Script(chapter, "== E_0\n@do PlayScreenScene Flow\nHello\n@option E_0 Again");
        flowSettings = {.scriptName = chapter, .startFromFixedNode = true};
        Play();
        AwaitLine("Hello");
        return Flow().interruptionCard->IsShown();
    };
    // Chapter 9 is odd but still too early, and chapter 12 is even, so neither is interrupted.
    EXPECT_FALSE(begin("Chapter9"));
    EXPECT_FALSE(begin("Chapter12"));
    ASSERT_TRUE(begin("Chapter13"));
    Walk("see \"Communication signal interruption\"\nsee \"Please reconnect\"\ntap \"Watch a video\"");
    // The result "0" leaves the card up, and only "1" takes it away.
    layers->videoResult("0");
    EXPECT_TRUE(Flow().interruptionCard->IsShown());
    layers->videoResult("1");
    Walk("absent \"Communication\"");
    EXPECT_EQ(layers->calls, Texts{"rewardvideo02"});

    Kill();
    // A watched video counts for its own chapter, even after a restart. Chapter 13 stays open
    // while chapter 23 is interrupted anew.
    EXPECT_FALSE(begin("Chapter13"));
    EXPECT_TRUE(begin("Chapter23"));
}

} // namespace
} // namespace veyla::story

/*
 * Stops and restarts the game at many points and checks that the dialogue runner picks the story
 * up without losing or repeating anything. Play starts a session, and a further Play ends the
 * running one and resumes from its save, or Kill cuts it off first. On a resume the runner catches
 * up silently through what was already passed, then shows a comeback script at an answer or a room
 * scene. Results are read from the chat of the current session, the saved transcript, the position
 * and the variables. Scripts that fail, loop or run out are covered too, and must leave a usable
 * save.
 */
#include "framework/audio/general_audio_holder.h"
#include "framework/events/framework_events.h"
#include "story/story_fixture.h"

namespace veyla::story {
namespace {

using RunnerTest = StoryTest;

constexpr int AN_HOUR = 3600;
// Stops at a choice, so the chapter neither runs out nor moves on while a test looks at it.
constexpr const char* WAITING = "== E_0\nSecond chapter\n@option E_0 Wait";

TEST_F(RunnerTest, AResumeCatchesUpSilentlyAndComesBackAfterTheAnswer) {
    Script("Comeback", "== 1\nYou were gone.\n@do ContinueGame Flow");
    Script("Chapter1", R"(
        == CONFIG
        @set $configured = $configured + 1
        == E_0
        @do PlayMusic Commands unease IMMEDIATE_CHANGE 0
        One
        @do PauseScene Commands 5
        @do TrustLevel Commands 2
        @do PauseGiveItem Inventory 7
        Two
        @option Yes Yes
        == Yes
        @set $entered = $entered + 1
        @do TrustLevel Commands 1
        Three
        @option E_0 Again
    )");
    Play();
    AwaitLine("One");

    // The first session ended inside the five-second pause. The resume, an hour later, passes over
    // the rest of that pause, hands out the item through the silent event and shows Two at once,
    // which the chat marks with brackets.
    Boot(AN_HOUR);
    const auto& items = Heard<GiveItemSilentEvent>::Start();
    Enter();
    EXPECT_FALSE(Flow().dialogRunner->allowFadeIn);
    Answer("Yes");
    EXPECT_TRUE(Flow().dialogRunner->allowFadeIn);
    AwaitLine("Three");

    EXPECT_EQ(chat->lines, (Texts{"[Two]", "You were gone.", "Three"}));
    EXPECT_EQ(Transcript(), (Texts{"One", "Two", ">>Yes", "You were gone.", "Three"}));
    // The change of 2 fell within the catch-up and is not counted. The change of 1 comes after the
    // answer and is.
    EXPECT_EQ(TextOf(Variables::TRUST_HISTORY), "0,1");
    EXPECT_EQ(TextOf("$configured"), "2") << "once at each start, and not after the comeback";
    EXPECT_EQ(TextOf("$entered"), "1");
    EXPECT_EQ(items.at(0).itemID, "7");
    EXPECT_EQ(GeneralAudioHolder::instance->CurrentMusicId(), "unease");
}

TEST_F(RunnerTest, StoppedAtAnyMomentItGivesEachLineOnceAndInOrder) {
    Script("Chapter1", R"(
        == E_0
        A
        @do SetUsingDevice Commands True
        @do PlaySound Commands knock
        B
        @do ChangeStatus Flow LONELY
        C
        @option Chosen Go
        == Chosen
        @do TrustLevel Commands 1
        D
        @goto Last
        == Last
        E
        @do ChangeChapter Flow Chapter2 E_0
    )");
    Script("Chapter2", WAITING);
    const auto isOver = [this] { return chat->offered == Texts{"Wait"}; };
    // Answers the choice as soon as it is offered and reports whether the second chapter has been
    // reached. It serves both the session that is cut short and the one that resumes.
    const auto playFrame = [&] {
        if (chat->offered == Texts{"Go"})
            chat->Answer("Go");
        return isOver();
    };

    for (const bool killed : {false, true}) {
        bool reachedEnd = false;
        // Each round lets the story run one frame longer than the last before it is stopped,
        // starting from none at all. The round that gets to the end by itself is still checked,
        // because the condition is tested after the body.
        for (int frames = 0; !reachedEnd; ++frames) {
            SCOPED_TRACE(fmt::format("{} after {} frames", killed ? "killed" : "quit", frames));
            PlayAfresh();
            // The assignment inside the condition is intended: it stops the frames at the end of
            // the story and ends the outer loop with them.
            for (int frame = 0; frame < frames && !(reachedEnd = playFrame()); ++frame)
                Player().Frame();
            if (killed)
                Kill();

            Play();
            Await(playFrame, "the second chapter");
            // Any line lost or given twice shows here, as does a trust change applied a second
            // time by the resume.
            ASSERT_EQ(Transcript(), (Texts{"A", "B", "C", ">>Go", "D", "E", "Second chapter"}));
            ASSERT_EQ(Position(), "Chapter2 E_0 1, 1");
            ASSERT_EQ(TextOf(Variables::TRUST_HISTORY), "0,1");
        }
    }
}

TEST_F(RunnerTest, AChapterChangeSurvivesAResumeOnEitherSideOfIt) {
    Script("Chapter2", WAITING);
    // The nine-second pause stands after the change in one script and before it in the other, so
    // stopping after one second falls on either side of it.
    for (const char* ending : {"@do ChangeChapter Flow Chapter2 E_0\n@do PauseScene Commands 9",
                               "@do PauseScene Commands 9\n@do ChangeChapter Flow Chapter2 E_0"}) {
        Script("Chapter1", fmt::format("== E_0\nGoodbye\n{}", ending));
        PlayAfresh();
        Wait(1);
        Play();
        AwaitLine("Second chapter");
        EXPECT_THAT(*data.Read("1_BASELINE_SAVE.txt"), testing::HasSubstr("$CurrentChapterFile=String,Chapter2"));
    }
}

TEST_F(RunnerTest, APuzzleSolvedAtTheEndOfACatchUpIsNotPlayedAgain) {
    Script("Chapter1", R"(
        == E_0
        @do PauseScene Commands 9
        @do SetUsingDevice Commands True
        @do PlayPuzzleScene Flow puzzle_01
        @do PlayScreenScene Flow
        Solved
        @option E_0 Again
    )");
    Play();
    Wait(1);
    Play();
    AwaitScene(Constants::PUZZLE_1_SCENE);
    // Stands in for solving the puzzle. The short wait lets the queued event be handled, so that
    // the position has moved past the third statement before the next restart.
    QueueEvent(PuzzleEndEvent{.puzzleID = 1});
    Wait(0.1);
    EXPECT_EQ(Position(), "Chapter1 E_0 3, 0");

    Play();
    AwaitLine("[Solved]");
}

TEST_F(RunnerTest, ThePromptForANameAndTheEndingEndACatchUp) {
    const std::pair<const char*, int> cases[] = {{"PlayInputName", Constants::START_VIEW},
                                                 {"PlayCredits", Constants::CREDITS_VIEW},
                                                 {"PlayFinale", Constants::FINALE_VIEW},
                                                 {"PlayMenu", Constants::INTRO_VIEW}};
    // A catch-up must halt at each of these commands. If it ran on, "Too soon" would turn up in
    // the transcript.
    for (const auto& [command, scene] : cases) {
        Script("Chapter1", fmt::format("== E_0\n@do PauseScene Commands 9\n@do {} Flow\nToo soon", command));
        PlayAfresh();
        Wait(1);
        Play();
        AwaitScene(scene);
        EXPECT_EQ(Transcript(), Texts{}) << command;
    }
}

TEST_F(RunnerTest, ARoomSceneInACatchUpWaitsForTheComeback) {
    Script("Comeback", "== E_0\nI waited for you.\n@do ContinueGameAfterComebackRoomView Flow");
    Script("Chapter1", R"(
        == E_0
        One
        @do PauseScene Commands 9
        @do PlayAnimation Flow Dropped 0 0
        @do PlayScriptedRoomScene Flow RS_WC
        @do PlayScreenScene Flow
        @do PlayAnimation Flow BeforeTheFirstLine 0 0
        Two
        @do PlayAnimation Flow Shown 0 0
        Three
    )");
    Play();
    AwaitLine("One");
    Play();
    AwaitScene(Constants::INTERLUDE_VIEW);
    EXPECT_EQ(chat->lines, Texts{"I waited for you."});
    // Ending the interlude lets the chapter continue. Animations up to the first line, Two, still
    // belong to the catch-up and are dropped, so the one after it is the only call to arrive.
    Flow().TriggerInterludeEnd();
    AwaitLine("Three");
    EXPECT_EQ(layers->calls, Texts{"animation Shown"});
}

TEST_F(RunnerTest, AScriptThatCannotGoOnLeavesTheSaveAsItWas) {
    Script("NoStart", "== Elsewhere");
    // Written as raw JSON with no CONFIG node, which a chapter made through Script does not run
    // into: WAITING has none of its own and still plays.
    content.Write("StoryScripts/NoConfig.json", R"([{"title": "E_0", "body": []}])");
    Script("Malformed", "== E_0\n@if true");
    struct Case {
        const char* statement;
        const char* error;
        const char* position;
    };
    // A failed goto stays on its own statement, at 1, while a failed chapter change is recorded at
    // 2 but still in Chapter1, not in the chapter that could not be entered.
    const Case cases[] = {
        {"@goto Gone", "No node named Gone", "Chapter1 E_0 1, 0"},
        {"@do ChangeChapter Flow Gone E_0", "Could not load script Gone", "Chapter1 E_0 2, 0"},
        {"@do ChangeChapter Flow NoStart E_0", "No node named E_0", "Chapter1 E_0 2, 0"},
        {"@do ChangeChapter Flow NoConfig E_0", "No node named CONFIG", "Chapter1 E_0 2, 0"},
        {"@do ChangeChapter Flow Malformed E_0", "Malformed, node E_0, statement 1", "Chapter1 E_0 2, 0"},
    };
    for (const Case& each : cases) {
        Script("Chapter1", fmt::format("== E_0\nOne\n{}", each.statement));
        PlayAfresh();
        Wait(1);
        EXPECT_EQ(errors.Take(each.error), 1u) << each.statement;
        EXPECT_EQ(Position(), each.position);
        EXPECT_FALSE(Flow().dialogRunner->IsDialogueRunning());
    }

    // The last case left Chapter1 pointing at Malformed, so the order of the cases matters here.
    // Once that script is mended, the same save carries on into it.
    Script("Malformed", WAITING);
    Play();
    AwaitLine("Second chapter");
}

TEST_F(RunnerTest, AnInterruptionThatRunsOutIsNotTheEndOfAChapter) {
    Script("Comeback", "== 1\nLost for words");
    Script("Dead", "== E_0\nToo late");
    Script("Chapter1", "== E_0\nOne\n@option Next Go\n== Next\nTwo");
    Play();
    AwaitLine("One");
    Play();
    Answer("Go");
    Wait(1);
    // Running out of the comeback logs an error but leaves the position at the node the answer led
    // to, not at the comeback's own.
    EXPECT_EQ(errors.Take("Comeback ran out"), 1u);
    EXPECT_EQ(Position(), "Chapter1 Next 0, 0");

    // After thirty hours the script Dead is played in place of Comeback, and it may not move the
    // stored position either.
    Play(30 * AN_HOUR);
    Wait(1);
    EXPECT_EQ(chat->lines, Texts{"Too late"});
    EXPECT_EQ(errors.Take("Dead ran out"), 1u);
    EXPECT_EQ(Position(), "Chapter1 Next 0, 0");
}

TEST_F(RunnerTest, ALongLoopEndsAndAnEndlessOneIsStoppedWithoutHoldingUpTheFrame) {
    Script("Chapter1", R"(
        == E_0
        @set $turns = $turns + 1
        @if $turns < 1000
        @goto E_0
        @end
        @do ChangeChapter Flow Chapter2 E_0
    )");
    Script("Chapter2", "== E_0\nCounted\n@goto Loop\n== Loop\n@do UnlockRoom Commands 1\n@goto Loop");
    Boot();
    const auto& unlocked = Heard<UnlockRoomEvent>::Start();
    Enter();
    AwaitLine("Counted");
    // The first loop jumps back while the count is below 1000, so it ends by itself with exactly
    // 1000 and must not be taken for an endless one.
    EXPECT_THAT(*data.Read("1_BASELINE_SAVE.txt"), testing::HasSubstr("$turns=Number,1000"));

    Wait(0.5);
    // More than ten rounds show that the loop is running, and fewer than 3000 that it is spread
    // over the frames. Control returning from the wait shows that it does not block them.
    EXPECT_THAT(unlocked.size(), testing::AllOf(testing::Gt(10u), testing::Lt(3000u)));
    Await([] { return !Flow().dialogRunner->IsDialogueRunning(); }, "the loop to be stopped");
    EXPECT_EQ(errors.Take("Chapter2, node Loop: the script is caught in a loop"), 1u);
}

TEST_F(RunnerTest, WhatAnAnswerOrASceneEarnedSurvivesAQuitBeforeItIsGiven) {
    Script("Comeback", "== 1\nYou were gone.\n@do PauseScene Commands 9\n@do ContinueGame Flow");
    Script("Chapter1", R"(
        == E_0
        @option Yes Yes
        == Yes
        @do PlayAskName Flow
        @do TrustLevel Commands 1
        @do PlayPuzzleScene Flow puzzle_01
        @do PlayScreenScene Flow
        @do TrustLevel Commands 2
        Solved
        @do TrustLevel Commands 3
        @option E_0 Again
    )");
    Play();
    Wait(1);
    Play();
    Answer("Yes");
    AwaitLine("You were gone.");

    // Quits while the comeback is still in its pause, after the answer but before the chapter has
    // acted on it. The trust change of 1 must be made by this later session.
    Play();
    AwaitScene(Constants::PUZZLE_1_SCENE);
    QueueEvent(PuzzleEndEvent{.puzzleID = 1});
    Wait(0.1);
    ASSERT_EQ(TextOf(Variables::TRUST_HISTORY), "0,1");

    // The change of 2 lies between the puzzle and the next line and is applied during the first
    // catch-up. The second start must not add it again.
    for (int start = 0; start < 2; ++start) {
        Play();
        Await([this] { return !chat->offered.empty(); }, "the choice");
        EXPECT_EQ(TextOf(Variables::TRUST_HISTORY), "0,1,2") << "only the one that follows a line is dropped";
    }
}

TEST_F(RunnerTest, AChapterThatLeadsNowhereIsPlayedAndCountedOnce) {
    Script("Chapter1", "== E_0\nOne\nTwo");
    // The second start finds the chapter finished, so the transcript and the position must match
    // those of the first.
    for (int start = 0; start < 2; ++start) {
        Play();
        Wait(1);
        EXPECT_EQ(Transcript(), (Texts{"One", "Two"}));
        EXPECT_EQ(Position(), "Chapter1 E_0 2, 1");
    }
}

TEST_F(RunnerTest, BadCommandsAreLoggedAndPassedOver) {
    Perform(R"(
        @do Dance Commands
        @do TrustLevel Nobody 1
        @do PlayScreenScene
        @do TrustLevel Commands much
        @do TrustLevel Commands
        @do TrustLevel Commands 1 2
        @do PauseScene Commands inf
        @do KeyDecision Commands 4
        @do SpecialQuestion Commands 2_7 0 0
        @do PlayPuzzleScene Flow puzzle_04
        @do SpecialQuestionFromNode Commands Saucer
    )");
    // Ten of the eleven commands are refused, among them a pause of inf, which would not end. The
    // last is accepted, because its missing argument is text.
    EXPECT_EQ(errors.Take("Command \""), 10u);
    EXPECT_EQ(Position(), "Chapter1 E_0 12, 0");
    EXPECT_EQ(TextOf(Variables::TRUST_HISTORY), "0");
    EXPECT_EQ(TextOf(Variables::QUESTION_NODE_PREFIX), "Saucer") << "a missing text argument is empty";
}

TEST_F(RunnerTest, AComebackCategoryLastsForItsBudgetOfNodes) {
    Script("Chapter1", R"(
        == E_0
        @set $TimeComeback = 'SHORT'
        @set $MaxNodesToOverrideComeback = 3
        @goto Second
        == Second
        @goto Third
        == Third
        @option Fourth Go
        == Fourth
        @option E_0 Again
    )");
    Play();
    Answer("Go");
    // The budget is 3, and Second, Third and Fourth use it up. The category still holds just after
    // the answer and is cleared, with both counters, once Fourth has been entered.
    EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "SHORT");
    Wait(0.1);
    EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "NO_TIME");
    EXPECT_EQ(TextOf(Variables::MAX_COMEBACK_NODES), "0");
    EXPECT_EQ(TextOf(Variables::CURRENT_COMEBACK_NODES), "0");
}

TEST_F(RunnerTest, AFixedStartIgnoresTheStoredPosition) {
    Script("Chapter2", WAITING);
    Perform("One");
    // The save points into Chapter1 by now, so reaching Chapter2 shows that the fixed start takes
    // precedence.
    flowSettings = {.scriptName = "Chapter2", .startFromFixedNode = true, .isDebug = true};
    Play();
    AwaitLine("Second chapter");
    EXPECT_EQ(Position(), "Chapter2 E_0 1, 0");
}

} // namespace
} // namespace veyla::story

/*
 * Walks through two chapters and a comeback script with typed names, taps and answers, then looks
 * in the log for a trace of each command and function. The scripts are arranged so that the walk
 * stalls if a condition comes out wrong, because the line or scene it waits for is then not
 * reached. The list of expected traces is taken from the live session between the two walks. A
 * second case checks that a card covering the screen gives way to a tap and to a pad button.
 */
#include "engine/core/world.h"
#include "story/flow/flow_controller.h"
#include "story/runner/command_table.h"
#include "story/saves/player_prefs_utils.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

// Plays the scripts' whole vocabulary in the real game, by a player's input alone.
namespace veyla::story {
namespace {

// Several conditions guard the only way forward. In Draws, exactly one of the two coin options is
// current whichever is drawn, so the inequality holds and leads to Question. "The glass has
// cracked." needs the device flag, trust 3 read as OTHER, and chapter type 1. Trust 3 and bonding
// 25 are also what the second chapter's ending 1 rests on.
constexpr const char* CHAPTER_1 = R"(
    == E_0
    @do InitializeStatus Flow LOST
    @do PlayStartChapterScene Flow Chapter_1 The_rehearsal 4
    @do PlayScreenScene Flow
    @goto Name

    == Name
    @do PlayShowXboxControls Flow
    @do PlayMusic Commands unease CROSS_FADE 1
    Who is there?
    @do PlayInputName Flow
    @goto Draws

    == Draws
    @call randomize()
    @call NaturalRandomize('coin', 2)
    @if checkRandomize(0, 100) and IsNaturalOption('coin', 0) != IsNaturalOption('coin', 1)
        @goto Question
    @end

    == Question
    Hello, $PlayerName.
    @option Answered Hello&Hello yourself.

    == Answered
    @do TrustLevel Commands 3
    @do Bonding Commands 25
    @do KeyDecision Commands 1_1
    @do SpecialQuestion Commands 1_1_1 0 0
    @do SpecialQuestionFromNode Commands Question 1_9
    @do PlayAskName Flow
    @do PlayGiveAchievement Flow 3
    @do GiveTrophy Commands ROOMS 5
    @do PlayGiveRoom Inventory 2
    @do UnlockRoom Commands 2
    @do ChangeStatus Flow HAPPY
    @do SetAnimationMood Flow HAPPY
    @do StopMusic Commands FADE_OUT 1
    @do PlayAnimation Flow Thinking 0 0
    @do PlayAnimationExtended Flow No 0 0 1 0
    @do PlayAnimationWithSound Flow Stretching 0 0 creak 0.5
    @do PlaySound Commands knock
    @do PlaySoundWithPause Commands thud 1
    ITEM>Something on the desk
    @do PauseGiveItem Inventory 3
    @goto Handheld

    == Handheld
    @do SetUsingDevice Commands True
    @do SetCharacterAnimationSet Flow Device
    @do SetInitialAnimationForced Flow Idle Device
    @do SetBackgroundWebcamImage Flow Attic
    @do SetBackAnimation Flow Eyes
    @do SetForeAnimation Flow Dust
    @do SetDeviceBroken Flow
    @do PauseScene Commands 1
    @if IsDevice() and RetrieveTrustLevel() == 'OTHER' and RetrieveCurrentChapter() == '1'
        The glass has cracked.
    @end
    @do SetInitialAnimation Flow Idle Base
    @do PlayCutScene Flow CS_4_1_a
    @do PlayIlvaneSentence Flow Ilvane 1
    @do PlayPuzzleScene Flow puzzle_01
    @if HasStats(1) and not IsDebugEndSplash()
        @do PlayStatsScene Flow 1
    @end
    @do PlayInterludeScene Flow INTERLUDE_4_5 0 0 20
    @do PlayScreenScene Flow
    @do ChangeChapter Flow Chapter2 E_0
)";

/// A restart catches up as far as the room scene, which is what leads to the comeback's "E_0".
constexpr const char* CHAPTER_2 = R"(
    == E_0
    @do PlayScriptedRoomScene Flow RS_OpenCurtains
    @do PlayScreenScene Flow
    Which way now?
    @option Fall Jump&Jump.
    @option Unplug Unplug&Unplug it.
    @option Home Go home&Go home.

    == Fall
    @do PlayScriptedKillScene Flow DS_DeathByAbyss

    == Unplug
    @do PlayKillScene Flow TransmissionLost TransmissionLost

    == Home
    @if RetrieveFinalPunctuation() == '1'
        @call DoGameFinish(1)
    @end
    @do PlayCredits Flow
    @do PlayFinale Flow
    @do PlayMenu Flow
)";

// Each node has to end with its own continue command, or the interrupted chapter does not go on.
// Node 1 is met in the first walk, and E_0 after a restart.
constexpr const char* COMEBACK = R"(
    == 1
    Did you wait?
    @do ContinueGame Flow

    == E_0
    There you are.
    @do ContinueGameAfterComebackRoomView Flow
)";

using VocabularyTest = GameTest;

/// What the log says when each of the session's commands and functions runs.
std::vector<std::string> TracesOfEverything() {
    // The trailing space and the "()" close off each name, so "PlayAnimation " is not satisfied by
    // a trace of PlayAnimationExtended. The function visited is left out because it is not one of
    // the game's own.
    std::vector<std::string> traces;
    for (const CommandTable* table : World::KeptRoot().GetAllBelow<CommandTable>())
        for (const std::string& name : table->Names())
            traces.push_back(fmt::format("Script command {} ", name));
    for (const auto& [name, function] : FlowController::instance->dialogRunner->Functions())
        if (name != "visited")
            traces.push_back(fmt::format("Script function {}()", name));
    return traces;
}

TEST_F(VocabularyTest, EveryCommandAndFunctionRunsInTheRealGame) {
    Script("Chapter1", CHAPTER_1);
    Script("Chapter2", CHAPTER_2);
    Script("Comeback", COMEBACK);

    Walk(R"(
        enter
        see "The rehearsal"
        name "Robin"
        see "Hello, Robin."
        play 120 "The glass has cracked."
        play 600 "Did you wait?"
    )");
    // Must run here, while the session's FlowController exists: the next walk ends at the menu,
    // after the session is over. The strings are copies, so they outlast the tables they came
    // from.
    const std::vector<std::string> traces = TracesOfEverything();
    // Jump and Unplug each end in a restart card, so both kill commands run before the third pass
    // goes home. What the first chapter earned has to survive both restarts for ending 1 to be
    // reached.
    Walk(R"(
        answer "Jump"
        see "Restart this chapter" 120
        tap "Restart this chapter"
        scene 3
        enter
        see "There you are."
        answer "Unplug"
        see "Restart this chapter"
        tap "Restart this chapter"
        scene 3
        enter
        answer "Go home"
        scene 28
        scene 29 600
        tap "Begin again"
        scene 2
    )");

    EXPECT_EQ(traces.size(), 48u + 11u);
    for (const std::string& trace : traces)
        EXPECT_TRUE(errors.Saw(trace)) << trace << " has not run";
    // ROOMS5 is granted by its category and number, while the others follow from giving a room, an
    // item and an ending. ENDINGS0 is ending 1, as these count from zero.
    for (const char* trophy : {"ROOMS2", "ROOMS5", "OBJECTS3", "ENDINGS0"})
        EXPECT_TRUE(PlayerPrefsUtils::RetrieveTrophy(trophy)) << trophy;
}

TEST_F(VocabularyTest, TheInterruptionCardYieldsToAVideoByTouchAndByPad) {
    // This short chapter is there to reach Chapter11 through a real chapter change. Each card must
    // be seen before the input and be gone after it, once by touch and once by pad.
    Script("Chapter1", "== E_0\n@do ChangeChapter Flow Chapter11 E_0");
    Script("Chapter11", R"(
        == E_0
        @do PlayScreenScene Flow
        @option Next Go on&Go on.
        == Next
        @do PlayIlvaneSentence Flow Ilvane 1
        @do ChangeChapter Flow Chapter13 E_0
    )");
    Script("Chapter13", "== E_0\n@do PlayScreenScene Flow\n@option E_0 Again&Again.");
    Walk(R"(
        enter
        see "Please reconnect"
        tap @ContinueADbutton
        gone "Please reconnect"
        answer "Go on"
        see "Communication signal interruption"
        pad Action1
        gone "Communication signal interruption"
    )");
}

} // namespace
} // namespace veyla::story

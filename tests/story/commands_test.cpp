/*
 * Plays small inline scripts and checks what their commands and functions leave behind: story
 * variables, events, music volume, achievements and the save. A case either runs a snippet through
 * Perform, or writes chapters with Script, calls Boot, starts listening for events, and then
 * enters and waits for a line or a scene. Expressions are also evaluated directly against the
 * running session's variables and functions, so a session has to exist first. The scoring of
 * endings is checked last, as plain functions with no game around them.
 */
#include "engine/audio/audio_source.h"
#include "framework/audio/general_audio_holder.h"
#include "story/relation/endings.h"
#include "story/story_fixture.h"

namespace veyla::story {
namespace {

using CommandsTest = StoryTest;
using enum Achievement;
using testing::ElementsAre;

TEST_F(CommandsTest, TheVocabularyIsComplete) {
    Perform("");
    size_t commands = 0;
    for (const CommandTable* table : World::FindComponents<CommandTable>())
        commands += table->Names().size();
    EXPECT_EQ(commands, 48u);
    EXPECT_EQ(Flow().dialogRunner->Functions().size(), 11u + 1u) << "the game's, and visited";
}

TEST_F(CommandsTest, TrustAndBondingStayWithinTheirBounds) {
    Script("Chapter1", R"(
        == E_0
        @do TrustLevel Commands 2
        @do TrustLevel Commands 7
        @do Bonding Commands 3
        @do Bonding Commands -5
        Done
    )");
    Boot();
    const auto& trust = Heard<TrustChangeEvent>::Start();
    const auto& bonding = Heard<BondingChangeEvent>::Start();
    Enter();
    AwaitLine("Done");
    // The history holds changes, not levels, and each change is limited first: 7 is stored as 3.
    // The level is their sum, 2 + 3 = 5, held at 3 in turn.
    EXPECT_EQ(Vars().GetValue(Variables::TRUST_HISTORY), Value("0,2,3"));
    EXPECT_EQ(Vars().GetValue(Variables::CURRENT_TRUST), Value("3"));
    EXPECT_EQ(Vars().GetValue(Variables::BONDING), Value("0"));
    // Index 1 is the second command's event. Trust reports the limited change, 3 instead of 7,
    // while bonding reports the full -5 although the total can fall no further than from 3 to 0.
    EXPECT_EQ(trust.at(1).amount, 3);
    EXPECT_EQ(bonding.at(1).amount, -5);
}

TEST_F(CommandsTest, AKeyDecisionDucksTheMusicForFiveSeconds) {
    Perform("@do PlayMusic Commands tender IMMEDIATE_CHANGE 0\n@do KeyDecision Commands 1_2");
    // The three samples fall at 1.1, 4.8 and 6.1 seconds: the drop to a quarter must be finished
    // by the first, still hold at the second and be undone by the third.
    Wait(1.1);
    EXPECT_FLOAT_EQ(AudioManager::MusicSource()->Volume(), 0.25f);
    Wait(3.7);
    EXPECT_FLOAT_EQ(AudioManager::MusicSource()->Volume(), 0.25f);
    Wait(1.3);
    EXPECT_FLOAT_EQ(AudioManager::MusicSource()->Volume(), 1);
}

TEST_F(CommandsTest, CommandsLeaveTheirMarkInTheVariables) {
    Perform(R"(
        @do SpecialQuestion Commands 1_1_1 B 3
        @do SpecialQuestion Commands 2_1_2 B 3
        @set $stats = HasStats(1) and not HasStats(2) and not HasStats(99)
        @do ChangeStatus Flow OFENDED
        @do SetUsingDevice Commands tRUE
        @set $device = IsDevice()
        @do SetCharacterAnimationSet Flow Sad
        @do SetBackgroundWebcamImage Flow Attic
        @do SetBackAnimation Flow Rain
        @do SetForeAnimation Flow Moth
        @do SetDeviceBroken Flow
        @do SetInitialAnimation Flow Standing Base
        @do PlayMusic Commands tender UNKNOWN 1
    )");
    // The question's variables drop the last part of its id, so 1_1_1 writes names ending in 1_1,
    // with the position kept as text. The variable for 2_1_2 stays empty. "tRUE" shows that the
    // device flag ignores case.
    const std::pair<const char*, Value> expected[] = {
        {"$SpecialQuestionChoosen_1_1", Value("B")},
        {"$SpecialQuestionPosition_1_1", Value("3")},
        {"$SpecialQuestion_1_1", Value(1.0f)},
        {"$SpecialQuestion_2_1", Value()},
        {"$stats", Value(true)},
        {"$CharacterStatus", Value("OFENDED")},
        {"$device", Value(true)},
        {"$CharacterWebcamAnimationSet", Value("Sad")},
        {"$BackImage", Value("Attic")},
        {"$BackAnimation", Value("Rain")},
        {"$FlagRequestedBackAnimation", Value(true)},
        {"$ForeAnimation", Value("Moth")},
        {"$FlagRequestedForeAnimation", Value(true)},
        {"$deviceBroken", Value(true)},
        {"$CurrentMusicName", Value("tender")},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Vars().GetValue(name), value) << name;
    EXPECT_TRUE(Flow().requestedInitialAnimation);
    EXPECT_EQ(GeneralAudioHolder::instance->CurrentMusicId(), "")
        << "an unknown transition announces, and plays nothing";
}

TEST_F(CommandsTest, FunctionsAnswerFromTheStoredChapterAndTheLastDraw) {
    Perform("");
    const auto evaluate = [](const char* text) {
        return dialogue::Expression::Parse(text).Evaluate(Vars(), Flow().dialogRunner->Functions()).AsString();
    };
    const std::pair<const char*, const char*> types[] = {{"Unset", "1"},      {"Chapter6", "1"},  {"Chapter7", "2"},
                                                         {"Chapter11", "4"},  {"Chapter15", "5"}, {"Chapter20", "10"},
                                                         {"Chapter24", "11"}, {"Chapter25", "1"}};
    for (const auto& [chapter, type] : types) {
        Prefs::StoreChapter(chapter);
        // Both operands are strings, so + joins them: Chapter20 must give "1010". Chapter25
        // follows Chapter24's 11 and must drop back to 1, as Unset does.
        EXPECT_EQ(evaluate("RetrieveCurrentChapter() + $ChapterType"), std::string(type) + type) << chapter;
    }
    EXPECT_EQ(evaluate("IsDebugEndSplash()"), "False");
    Prefs::StoreChapter("Chapter2");
    EXPECT_EQ(evaluate("IsDebugEndSplash()"), "True");

    Flow().dialogRunner->currentRandom = 40;
    // The lower bound is included and the upper one is not: a draw of 40 lies within 40 to 41 but
    // not within 20 to 40.
    EXPECT_EQ(evaluate("checkRandomize(40, 41) and not checkRandomize(20, 40)"), "True");
    EXPECT_EQ(evaluate("RetrieveTrustLevel()"), "OTHER");
    for (const Value& lowest : {Value("-3"), Value(2.0f)}) {
        Vars().SetValue(Variables::CURRENT_TRUST, lowest);
        EXPECT_EQ(evaluate("RetrieveTrustLevel()"), "LOW");
    }
}

TEST_F(CommandsTest, ChaptersChainToAnEndingAndTheFinaleLeavesACleanSave) {
    // Bonding 25 scores 50, which by itself would be ending 7 in the tables of EndingsTest. Trust
    // 3 is raised as well, and the next chapter finishes the game only if it is told ending 1.
    Script("Chapter1",
           "== E_0\n@do Bonding Commands 25\n@do TrustLevel Commands 3\n@do ChangeChapter Flow Chapter2 End");
    Script("Chapter2", R"(
        == End
        @if RetrieveFinalPunctuation() == '1'
        @call DoGameFinish(1)
        @end
        @do PlayCredits Flow
        @do PlayFinale Flow
        @goto Leave
        == Leave
        @do PlayMenu Flow
    )");
    Boot();
    const auto& trophies = Heard<GiveTrophyEvent>::Start();
    Enter();
    AwaitScene(Constants::CREDITS_VIEW);
    EXPECT_TRUE(Prefs::RetrieveIsGameFinished());
    EXPECT_EQ(trophies.at(1).trophyCategoryId, "ENDINGS");
    EXPECT_EQ(trophies.at(1).trophyNumber, 0);
    EXPECT_THAT(layers->achievements, ElementsAre(AchievementID_Ending_1, AchievementID_End_Game_Trust,
                                                  AchievementID_End_Game_Bonding, AchievementID_Time_Away_0));

    Flow().CreditsEnded();
    AwaitScene(Constants::FINALE_VIEW);
    Flow().FinaleEnded();
    // The data is cleared after the finale but before the intro is reached. The position must
    // still be unset on arrival, so nothing on the way out may write the old one back, while the
    // global save keeps the record of a completed game.
    PersistentDataController::instance->ClearAllPersistentData();
    AwaitScene(Constants::INTRO_VIEW);
    EXPECT_FALSE(FlowController::instance);
    EXPECT_EQ(Position(), "Unset Unset 0, 0");
    EXPECT_THAT(*data.Read("GLOBAL_SAVE.txt"), testing::HasSubstr("$gameCompleted=String,yes"));
}

TEST(EndingsTest, ScoresChooseTheEnding) {
    for (const auto& [bonding, score] : {std::pair{-1, 10}, {4, 10}, {5, 20}, {14, 30}, {24, 40}, {25, 50}})
        EXPECT_EQ(BondingScore(bonding), score) << bonding;
    for (const auto& [score, ending] :
         {std::pair{15, 6}, {20, 5}, {30, 3}, {35, 4}, {45, 4}, {50, 7}, {55, 2}, {60, 1}})
        EXPECT_EQ(EndingForScore(score), ending) << score;
    // Endings 4 and 5 are crossed over against their achievement numbers, and a number without an
    // ending, such as 8, yields nothing.
    EXPECT_EQ(AchievementOfEnding(4), AchievementID_Ending_5);
    EXPECT_EQ(AchievementOfEnding(5), AchievementID_Ending_4);
    EXPECT_FALSE(AchievementOfEnding(8));
}

} // namespace
} // namespace veyla::story

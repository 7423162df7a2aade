/*
 * Drives the developer tools with scripted input: the hidden buttons and function keys, the
 * chapter and puzzle loaders, the typed overrides, the log and the clocks. DebugTest sets the
 * debug option in its constructor and plays a one-question first chapter, while ShippedStartsTest
 * keeps the game's own story, so that the configured starts can be checked against it. Walks act
 * on the running game, and the expectations between them read its world, settings and stored
 * preferences.
 */
#include "menu_test.h"

#include "engine/resources/content.h"
#include "menus/debug/developer_load.h"
#include "menus/settings/game_settings.h"
#include "story/time/time_controller.h"

namespace veyla::menus {
namespace {

// The second finger comes down while the first still holds its button, so both are pressed
// together. The closing wait keeps a later toggle from being taken for the same press, since
// presses in quick succession count once.
constexpr const char* TOGGLE_MENU = R"(
    finger 0 @DebugButton0
    finger 1 @DebugButton2
    lift 1
    lift 0
    wait 0.6
)";

class DebugTest : public MenuTest {
protected:
    DebugTest() { options.debug = true; }

    void OpenDebugMenu() {
        Walk("scene 2");
        Walk(TOGGLE_MENU);
        Walk(R"(see "Select chapter" 0)");
    }
};

TEST_F(DebugTest, AReleaseBuildHasTheCanvasButNoHiddenButtons) {
    options.debug = false;
    Walk("scene 2");
    EXPECT_TRUE(World::FindWithTag("DebugCanvas"));
    EXPECT_FALSE(World::Find("DebugButton0"));
}

TEST_F(DebugTest, TwoQuickPressesToggleTheDebugModeOnce) {
    // Finger 0 stays down while finger 1 presses twice without a wait. The mode must end up on:
    // had both presses counted, it would be off again. After 0.6 seconds F2 can switch it off, and
    // that key must not bring up the menu.
    Walk("scene 2\nfinger 0 @DebugButton0\nfinger 1 @DebugButton1\nlift 1\nfinger 1 @DebugButton1\nlift 1");
    EXPECT_TRUE(GameSettings::instance->isDebugMode);
    Walk("wait 0.6\nkey F2\nabsent \"Select chapter\"");
    EXPECT_FALSE(GameSettings::instance->isDebugMode);
}

TEST_F(DebugTest, TheToolsAreNotDoubledWhenThePadRestartsFromTheSplash) {
    Walk("scene 2\npad Action4\nscene 0 2\nscene 2");
    // F1 goes straight to the player with no release after it, so it is still down when the walk
    // presses F3.
    Player().Send({input::KeyChanged{Key::F1, true}});
    Walk("key F3\nsee \"Select chapter\" 1");
}

TEST_F(DebugTest, TheTimerKeySwitchesBetweenTheTwoClocks) {
    OpenDebugMenu();
    Walk("tap @MainMenu/Timer\nwait 0.1");
    EXPECT_TRUE(World::Find("AwayTimer") && !World::Find("StayTimer"));
    Walk("tap @MainMenu/Timer\nwait 0.1");
    EXPECT_TRUE(World::Find("StayTimer") && !World::Find("AwayTimer"));
}

TEST_F(DebugTest, LoadStartsATypedNodeWithTheOverrides) {
    // The frogs line shows only if both overrides reach the story: $promised, the Bool that comes
    // with the "Forty Toothbrushes" start, and $frogs, the Number typed later. Typing another
    // chapter over that start must therefore keep its variables.
    Script("Garden",
           "== E_0\nThe gate.\n== Pond\n@if $frogs == 3 and $promised\nThree frogs.\n@end\n@option E_0 On&On");
    OpenDebugMenu();
    EXPECT_FALSE(World::Find("Load"));
    Walk(R"(
        tap "Select chapter"
        tap "Forty Toothbrushes"
        see "$promised = true is Bool"
        tap "Type a chapter"
        tap @ScriptInput
        type "Garden"
        tap @NodeInput
        type "Pond"
        tap @ManualChapter/OK
        see "Chapter: Garden" 1
        tap "Type variables"
        drag @Variable6/Name @Variable1/Name 0.5
        tap @Variable7/Name
        type "$frogs"
        tap @Variable7/Value
        type "3"
        tap @Variable7/Type
        tap "Number"
        tap @ManualVariables/OK
        see "$frogs = 3 is Number" 1
        tap @Load
        scene 3
        absent "Select chapter"
        enter
        see "Three frogs."
        see "$frogs = 3"
    )");
    Walk(TOGGLE_MENU);
    Walk(R"(absent "$frogs")");
}

TEST_F(DebugTest, ATypedScriptMustLieInTheScriptsFolder) {
    OpenDebugMenu();
    Walk(R"(
        tap "Type a chapter"
        tap @ScriptInput
        type "../ScriptedData/Credits"
        tap @ManualChapter/OK
        see "no such script" 1
        tap @Body/Back
    )");
    EXPECT_FALSE(World::Find("Load"));
}

TEST_F(DebugTest, TheChapterLoaderForcesAComebackUntilItIsClosed) {
    Story(3, "Gone.");
    Walk("scene 2\ntap @CHAPTERS\ntap \"Away: long\"");
    EXPECT_EQ(GameSettings::instance->timeAwayForced, StartMenuItemID::TIME_AWAY_LONG);
    // 86400 seconds are 24 hours, so a forced long absence reads as one full day.
    EXPECT_EQ(Prefs::RetrieveTotalTimeAway(), 86400);
    Walk("key Escape");
    EXPECT_EQ(GameSettings::instance->timeAwayForced, StartMenuItemID::NO_TIME_AWAY);

    Walk("wait 2\ntap @CHAPTERS\ntap \"Chapter3, no trust\"");
    // Loading chapter 3 must also leave two saves behind, one fewer than the chapter's number,
    // which ResumeAtChapter checks.
    ResumeAtChapter(3);
    EXPECT_EQ(Variable("$currentTrustLevelHistory"), "-3");
}

using ShippedStartsTest = GameTest;

// Built on GameTest itself, because MenuTest would replace Chapter1 with its single question. The
// debug option therefore has to be set in the test.
TEST_F(ShippedStartsTest, ThePuzzleLoaderReachesTheStorysOwnDeathAndItsMenu) {
    options.debug = true;
    Walk(R"(
        scene 2
        tap @PUZZLES
        tap "Transmission lost"
        enter
        play 120 "The line has gone dead"
        see "Chapter 1. Claim Pending"
    )");
}

TEST_F(ShippedStartsTest, ThePuzzleLoaderReachesPuzzlesThatNoChapterReachesYet) {
    options.debug = true;
    Walk("scene 2");
    const Json& table = Content::Table("DebugMenuConfiguration/LOAD_NODE_CONFIGURATION.json");
    int puzzles = 0;
    for (const story::ChapterConfiguration& start : story::ScriptableLoadChapter::Read(table).chapters) {
        if (start.scriptName != "Puzzles")
            continue;
        ++puzzles;
        // Each node plays its puzzle, which the player's own moves solve, and then she says a line. A puzzle
        // without a scene would be logged, and fail the test.
        const Json& script = Content::Table("StoryScripts/Puzzles.json");
        const auto node =
            std::ranges::find(script.Items(), start.startNode, [](const Json& each) { return each["title"].String(); });
        // The iterator is dereferenced below, so a missing node has to stop the test here. Index
        // 2, the third entry of the node's body, is the line expected once the puzzle is solved.
        ASSERT_NE(node, script.Items().end()) << start.description;
        Walk(fmt::format(R"(
            tap @PUZZLES
            tap "{}"
            enter
            play 600 "{}"
            answer "Enough"
            see "Thanks"
            tap "Back to the menu"
            scene 2
        )",
                         start.description, (*node)["body"][2].String()));
    }
    EXPECT_GE(puzzles, 3);
}

TEST_F(ShippedStartsTest, EveryConfiguredStartIsANodeOfTheStory) {
    Launch();
    for (const std::string file : {"LOAD_CHAPTER_CONFIGURATION", "LOAD_NODE_CONFIGURATION"}) {
        const Json& table = Content::Table("DebugMenuConfiguration/" + file + ".json");
        for (const story::ChapterConfiguration& start : story::ScriptableLoadChapter::Read(table).chapters) {
            const std::string script = Content::Read("StoryScripts/" + start.scriptName + ".json").value_or("");
            // The raw text is searched, so the match depends on one space after the colon. The
            // closing quote keeps a start at Pond from being satisfied by a title such as Pond2.
            EXPECT_NE(script.find("\"title\": \"" + start.startNode + '"'), std::string::npos) << start.description;
        }
    }
}

TEST(DeveloperLoad, LeavesOutOverridesThatDoNotParse) {
    using Type = story::Value::Type;
    // "many" is no number, "maybe" is no Bool and the Null entry yields no value, so these three
    // drop out. The name "e" gains its missing $, and "7" stays a string because the chosen type
    // decides, not the look of the text.
    const story::VariableMap variables = ConvertOverrides({{"$a", "many", Type::Number},
                                                           {"$b", "true", Type::Bool},
                                                           {"$c", "maybe", Type::Bool},
                                                           {"$d", "", Type::Null},
                                                           {"e", "7", Type::String}});
    EXPECT_EQ(variables, (story::VariableMap{{"$b", story::Value(true)}, {"$e", story::Value("7")}}));
}

TEST_F(DebugTest, TheLogShowsTheNewestLineFirst) {
    OpenDebugMenu();
    Walk(R"(tap "Clear log")");
    ScreenLogPort::Get().Send("An earlier line");
    // The button's own line arrives after the one sent above, yet must stand before it. A frame at
    // 60 per second lasts 1000 / 60 = 16.7 ms.
    Walk(R"(
        tap "Scrambler"
        see "The scrambler works An earlier line" 1
        tap "Frames"
        see "Current 16.7 ms (60 fps" 1
    )");
}

TEST_F(DebugTest, TheTimeButtonsLengthenAnAbsenceThatHasBegun) {
    Story(1, "Gone.");
    OpenDebugMenu();
    Walk(R"(tap "Away +1 h")");
    // No session has ended yet, so there is no absence to lengthen and the date stays unset.
    EXPECT_EQ(Prefs::RetrieveLastSessionEndDate(), "Unset");
    Walk(TOGGLE_MENU);
    Walk("enter\nsee \"This is chapter 1.\"\nkey Escape\ntap \"Save and quit\"");
    OpenDebugMenu();
    Walk(R"(tap "Away +1 h")");
    EXPECT_NEAR(story::TimeController::instance->GetCurrentAway(), 3600, 10);
}

} // namespace
} // namespace veyla::menus

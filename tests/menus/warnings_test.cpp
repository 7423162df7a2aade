/*
 * Checks the question that stands between the player and leaving a puzzle, an interlude or the
 * chat, and how taps, the pad and the Escape key open, cancel or confirm it. Most tests play to a
 * scene, work the dialog and end in ExpectSavedAndQuit, which wants the menu and the stored traces
 * of a save. PlayToPuzzle puts "Solved." after the puzzle, so that text appears once the puzzle
 * has been passed. The last test measures the menu and the dialog at several pixel densities
 * instead.
 */
#include "menu_test.h"

#include "engine/ui/image.h"
#include "framework/scaling/canvas_scalers.h"
#include "menus/settings/game_settings.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/lights/controller_puzzle_01.h"

#include <map>

namespace veyla::menus {
namespace {

class WarningsTest : public MenuTest {
protected:
    void PlayToPuzzle() { PlayTo(13, 1, "@do PlayPuzzleScene Flow puzzle_01\n@do PlayScreenScene Flow\nSolved."); }

    void ExpectSavedAndQuit() {
        Walk("scene 2 3");
        // Reaching the menu alone would not tell a saved quit from a lost one; the cleared flag
        // and the counted time do.
        EXPECT_FALSE(Prefs::RetrieveFlagIsPlaying());
        EXPECT_GT(Prefs::RetrieveTotalTimeStayed(), 0);
    }
};

TEST_F(WarningsTest, TheDialogBlocksThePuzzleUntilItsFadeHasEnded) {
    PlayToPuzzle();
    Walk(
        "tap @OpenExit\nsee \"Leave for now?\"\nabsent \"Skip the puzzle\"\ntap @Holder/Frame/Body/NoButton\nwait 0.4");
    // The dialog still blocks 0.4 seconds after the tap and has let go by 0.55, so the end of its
    // fade must lie between the two.
    EXPECT_TRUE(WarningExit::BlocksInput());
    Walk("wait 0.15\nabsent \"Leave for now?\"");
    EXPECT_FALSE(WarningExit::BlocksInput());
    Walk("tap @OpenExit\ntap \"Save and quit\"");
    ExpectSavedAndQuit();
}

TEST_F(WarningsTest, ADragDoesNotReachThePuzzleBehindTheDialog) {
    constexpr const char* SLIDE = "drag 120 600 120 500 0.2";
    const auto height = [] { return puzzles::ControllerPuzzle01::instance->Half(Stick::LEFT).Heights().front; };
    PlayToPuzzle();
    Walk("wait 10\ntap @OpenExit");
    const float before = height();
    Walk(SLIDE);
    EXPECT_EQ(height(), before);
    Walk("pad Start\nwait 0.6");
    Walk(SLIDE);
    // The same drag must move the puzzle once the dialog is closed. Without this half, a drag that
    // misses the puzzle altogether would pass the check above.
    EXPECT_NE(height(), before);
}

TEST_F(WarningsTest, ThePadOpensCancelsAndQuits) {
    PlayToPuzzle();
    // Up and Action1 close the dialog, and the look at scene 13 shows that this was a cancel; down
    // and Action1 then save and quit.
    Walk(R"(
        pad Start
        see "Leave for now?" 1
        pad DPadUp
        pad DPadUp
        pad Action1
        gone "Leave for now?" 1
        wait 1
        scene 13 0
        pad Start
        pad DPadDown
        pad Action1
    )");
    ExpectSavedAndQuit();
}

// In a puzzle Escape leaves straight away, whereas in the chat the same key opens the question.
TEST_F(WarningsTest, TheBackKeyQuitsAPuzzleWithoutAsking) {
    PlayToPuzzle();
    Walk("key Escape\nwait 0.2\nabsent \"Leave for now?\"");
    ExpectSavedAndQuit();
}

TEST_F(WarningsTest, AnInterludeHasTheDialogToo) {
    PlayTo(12, 1, "@do PlayInterludeScene Flow INTERLUDE_4_5 0 3 0");
    Walk("tap @OpenExit\ntap \"Save and quit\"");
    ExpectSavedAndQuit();
}

TEST_F(WarningsTest, BothBumpersBypassOnlyWhileTheBypassButtonIsThere) {
    // The left bumper is held down while the right one is pressed, so the two overlap. The test
    // tries this without the button, then one bumper after the other with it, and both must leave
    // the game in scene 13; just the overlap with the button active solves the puzzle.
    constexpr const char* BOTH_BUMPERS = "pad-down LeftBumper\npad RightBumper\npad-up LeftBumper\n";
    PlayToPuzzle();
    Walk(std::string(BOTH_BUMPERS) + "wait 15\nscene 13 0");
    WarningExit::instance->GetObject().Find("Holder/Frame/MercyPuzzle")->SetActive(true);
    Walk("pad LeftBumper\nwait 0.2\npad RightBumper\nwait 15\nscene 13 0");
    Walk(std::string(BOTH_BUMPERS) + "see \"Solved.\"");
}

TEST_F(WarningsTest, AKilledDialogStaysClosed) {
    PlayToPuzzle();
    Walk("tap @OpenExit\nwait 1");
    // The dialog is killed while it is open: it has to close, and Start must not bring it back.
    WarningExit::instance->Kill();
    Walk("wait 1\npad Start\nwait 1\nabsent \"Leave for now?\"");
    EXPECT_FALSE(World::Find("OpenExit"));
    const Image* icon = WarningExit::instance->GetObject().Parent()->Find("Corner/Keys/Activity")->Get<Image>();
    EXPECT_EQ(icon->Alpha(), 0);
}

TEST_F(WarningsTest, TheChatAsksBeforeQuitting) {
    Story(1, "Gone.");
    // Pressing "Save and quit" and sliding off before the release must not count as a tap, so the
    // dialog is still there for its NoButton.
    Walk(R"(
        enter
        see "This is chapter 1."
        key Escape
        see "Hang up?" 1
        press "Save and quit"
        move 5 5
        release
        tap @SaveDisconnect/Prompt/Frame/Body/NoButton
        absent "Hang up?"
        tap @PowerButton
        tap "Save and quit"
    )");
    ExpectSavedAndQuit();
}

TEST_F(WarningsTest, TheBackKeyAsksInAResumedGameButNotBehindTheLoadingView) {
    PlayAndClose();
    // The first Escape comes 0.1 seconds after the tap that ends the loading view and must be
    // ignored, not kept for later; the second one, in the chat, asks.
    Walk(R"(
        scene 2
        tap "CONTINUE"
        see "LOADED"
        tap 600 300
        wait 0.1
        key Escape
        scene 5
        absent "Hang up?"
        key Escape
        see "Hang up?" 1
    )");
}

TEST_F(WarningsTest, ThePadAnswersTheChatsQuestion) {
    Story(1, "Gone.");
    // DPadLeft leads to the quitting answer here, where the puzzle's dialog takes DPadDown.
    Walk("enter\nsee \"This is chapter 1.\"\npad Start\nsee \"Hang up?\" 1\npad DPadLeft\npad Action1");
    ExpectSavedAndQuit();
}

TEST_F(WarningsTest, ASecondQuitSoonAfterTheFirstSavesToo) {
    Story(1, "Gone.");
    Walk("enter\nsee \"This is chapter 1.\"\nwait 2\ntap @PowerButton\ntap \"Save and quit\"");
    // Only the debug mode gets through the intro quickly enough.
    GameSettings::instance->isDebugMode = true;
    const double firstQuit = Clock::Time();
    Walk("scene 2\ntap \"CONTINUE\"\nscene 3\ntap 600 300\nenter\ntap @PowerButton\ntap \"Save and quit\"");
    // If the second quit came later than this, the test would no longer cover two quits close
    // together, so it stops here.
    ASSERT_LT(Clock::Time() - firstQuit, 10);
    ExpectSavedAndQuit();
}

// Of screens of the same pixels, one that is smaller in inches has room for fewer buttons of a finger's size: the menu
// shrinks so that its own fit, and the exit dialog's grow to stay large enough for a finger.
TEST_F(WarningsTest, TheMenuAndTheExitDialogFollowTheScreensSizeInInches) {
    const auto heightOf = [](const Object& object) { return RectTransformExtension::GetScreenRect(object).Size().y; };
    std::map<float, std::pair<float, float>> heights;
    for (const float dpi : {264.0f, 440.0f, 560.0f}) {
        Close();
        const TempFolder fresh;
        // A new folder knows no player, and without this entry the age form would come up over the
        // menu.
        fresh.Write("preferences.json", R"({"verified": "true"})");
        options.dataDir = fresh.Path();
        options.width = 1920;
        options.height = 1080;
        options.dpi = dpi;
        Walk("scene 2");
        const float menu = heightOf(*World::Find("ContinueButton"));
        PlayToPuzzle();
        Walk("tap @OpenExit\nsee \"Leave for now?\"\nwait 1");
        // The three densities are exact as floats, so the lookups with whole numbers below find
        // these entries.
        heights[dpi] = {menu, heightOf(*WarningExit::instance->GetObject().Find("Holder/Frame"))};
        // The game closes before the end of the loop's body destroys the folder that it keeps its
        // data in.
        Close();
    }
    // The 1080 pixels are about 4.1 inches high at 264 dpi, 2.5 at 440 and 1.9 at 560. At 440 the
    // menu has shrunk while the dialog keeps its size; at 560 the dialog has grown by more than a
    // fifth.
    EXPECT_LT(heights[440].first, heights[264].first * 0.95f);
    EXPECT_EQ(heights[440].second, heights[264].second) << "room for ten of its buttons at 440 dpi";
    EXPECT_GT(heights[560].second, heights[264].second * 1.2f);
}

} // namespace
} // namespace veyla::menus

/*
 * Tests the teletext puzzle, first by calling its digits line, page table and answer draw
 * directly, then by playing the scene puzzle_11. In the scene tests the remote is pressed by
 * pointer or by pad, and the result is read from the navigation, content and controller
 * singletons, the labels on the screen, and the sounds and reports heard. The scene has to be open
 * before those singletons are used. Riddles must be answered in page order, since a right answer
 * unlocks the next page, and the waits between presses outlast the half second a page takes to
 * open.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/effects/screen_effects.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/teletext/mando.h"
#include "puzzles/teletext/page_contents.h"
#include "puzzles/teletext/puzzle_teletext_controller.h"
#include "walk/solvers/solvers.h"

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;

// The text is filled up to three characters and never cut, so "12" becomes "12-" while "1000"
// comes back whole.
TEST(TeletextNavigation, TheDigitsLineFillsWithHyphens) {
    for (const auto& [pending, shown] : std::vector<std::pair<std::string, std::string>>{
             {"", "---"}, {"1", "1--"}, {"12", "12-"}, {"105", "105"}, {"1000", "1000"}})
        EXPECT_EQ(TeletextNavigation::SelectionText(pending), shown) << pending;
}

TEST(PagesPrefabs, TheLaterOfTwoEntriesWinsAndUnknownPagesStayUnknown) {
    // Page 5 is listed first as locked and then as unlocked. That it exists below shows that the
    // later entry replaced the earlier one.
    PagesPrefabs pages{.contentPrefabs = {{.pageNumber = 5, .isLocked = true},
                                          {.pageNumber = 7},
                                          {.pageNumber = 5, .isLocked = false}}};
    pages.CreateArray();
    EXPECT_TRUE(pages.PageExist(5));
    // PageExist answers whether a page can be opened, not whether it has an entry: page 7 keeps
    // its entry while locked and still counts as absent.
    pages.LockPage(7);
    EXPECT_FALSE(pages.PageExist(7));
    pages.UnlockPage(7);
    EXPECT_TRUE(pages.PageExist(7));
    // Page 8 has no entry. Neither unlocking nor locking it may create one, so it stays absent and
    // its prefab stays null.
    pages.UnlockPage(8);
    pages.LockPage(8);
    EXPECT_FALSE(pages.PageExist(8));
    EXPECT_EQ(pages.GetPrefabAtPage(8), nullptr);
}

TEST(BasicRiddleContent, DrawsDistinctValuesInRangeWithTheRightOneInItsPlace) {
    const Random random(1);
    struct Case {
        int correct;
        int min;
        int max;
    };
    // The last range, 0 to 3, holds just as many values as there are colors, so each draw there
    // must use every one of them. The others leave values over: 5 to 11 has seven.
    for (const Case& riddle : {Case{9, 5, 11}, Case{4, 3, 12}, Case{0, 0, 3}}) {
        for (int draw = 0; draw < 200; ++draw) {
            // The place cycles with the draw, 0, 1, 2, 3, 0 and so on, so the right value is tried
            // at each position 50 times in the 200 draws.
            const int place = draw % COLOR_COUNT;
            std::vector<int> values =
                BasicRiddleContent::GetNumbersAtPositions(place, riddle.correct, riddle.min, riddle.max, COLOR_COUNT);
            ASSERT_EQ(values.size(), COLOR_COUNT);
            EXPECT_EQ(values.at(place), riddle.correct);
            for (const int value : values) {
                EXPECT_GE(value, riddle.min);
                EXPECT_LE(value, riddle.max);
            }
            // Sorting brings equal values side by side, where adjacent_find can see them. It has
            // to come after the check of the right value's place, because it destroys the order.
            std::ranges::sort(values);
            EXPECT_EQ(std::ranges::adjacent_find(values), values.end()) << "values repeat";
        }
    }
    EXPECT_EQ(BasicRiddleContent::SetColorCorrect(0), BUTTON_COLOR::RED);
    EXPECT_EQ(BasicRiddleContent::SetColorCorrect(1), BUTTON_COLOR::GREEN);
    EXPECT_EQ(BasicRiddleContent::SetColorCorrect(2), BUTTON_COLOR::YELLOW);
    // An index past the last color, such as 7, falls back to blue like index 3.
    EXPECT_EQ(BasicRiddleContent::SetColorCorrect(3), BUTTON_COLOR::BLUE);
    EXPECT_EQ(BasicRiddleContent::SetColorCorrect(7), BUTTON_COLOR::BLUE);
}

// The parameter picks the input device: true plays with the pad, false with the pointer. Do takes
// one script for each and runs the one that fits.
class TeletextTest : public PuzzleInputTest {
protected:
    // In the order they unlock: 105 is open from the start, and each later page opens when the one
    // before it is answered right.
    static constexpr std::array<int, 4> RIDDLE_PAGES{105, 214, 353, 727};

    /// With the remote raised.
    void OpenTelevision() {
        Open("puzzle_11");
        // The second of waiting lets the remote finish its slide before a test presses any of its
        // buttons.
        Do("tap @Dragger\nwait 1", "pad Action3\nwait 1");
    }

    static const PuzzleTeletextController& Puzzle() { return *PuzzleTeletextController::instance; }
    static const TeletextNavigation& Navigation() { return *TeletextNavigation::instance; }
    static std::string Label() { return Named("CurrentSection").Get<Text>()->GetText(); }
    static std::string Digits() { return Named("Navigation").Get<Text>()->GetText(); }
    static Object& OnScreen(std::string_view name) {
        // The path names the clone of the win page, so this lookup is only of use once the
        // hourglass page is up.
        return *Named("Screen").Find(std::string("HolderContent/WinPage(Clone)/") + std::string(name));
    }
    static Object& Shine() { return *Named("Television").Find("NoiseShine"); }
    static const BasicRiddleContent* Riddle() {
        // The content is held through a handle, which may be empty. The result is then null, so a
        // test must have a riddle page open before it uses the answer.
        const Handle<Object> content = TeletextContent::instance->CurrentContent();
        return content ? content->Get<BasicRiddleContent>() : nullptr;
    }

    void Press(const std::string& button) { walk::PressTeletextButton(Player(), GetParam(), button); }
    void Type(int page) { walk::TypeTeletextPage(Player(), GetParam(), page); }
    /// Types the page and waits for it to open.
    void Visit(int page) {
        Type(page);
        // A page opens 0.5 s after its third digit, so 0.6 s is just long enough.
        Walk("wait 0.6");
        // A failed ASSERT leaves only this helper. The calling test goes on, with the wrong page
        // still showing.
        ASSERT_EQ(Navigation().CurrentPage(), page);
    }
    void Answer(bool right) {
        const BUTTON_COLOR correct = Riddle()->ColorCorrect();
        // Takes the next color and wraps round at the end: green (1) gives yellow (2), and blue
        // (3) gives (3 + 1) % 4 = 0, red. It can never equal the right one.
        const auto wrong = static_cast<BUTTON_COLOR>((static_cast<int>(correct) + 1) % COLOR_COUNT);
        Press(walk::ColorButtonName(right ? correct : wrong));
        // A test that measures time from the answer has to take this 0.1 s off again.
        Walk("wait 0.1");
    }
    // Works from a fresh puzzle, since it starts at page 105 each time. Solve(2) answers 105 and
    // 214 and leaves 353 unlocked but unanswered.
    void Solve(int riddles) {
        for (int riddle = 0; riddle < riddles; ++riddle) {
            Visit(RIDDLE_PAGES.at(riddle));
            Answer(true);
            // The jump away from a solved riddle has to land first, because digits typed during it
            // are lost.
            Walk("wait 0.6");
        }
    }
};

TEST_P(TeletextTest, TypedDigitsOpenTheirPageHalfASecondAfterTheThird) {
    OpenTelevision();
    EXPECT_EQ(Navigation().CurrentPage(), 100);
    EXPECT_EQ(Label(), "P100");
    EXPECT_TRUE(Named("CurrentSection").Get<Text>()->IsPointSampled()) << "the set's letters are blocky";
    EXPECT_EQ(Digits(), "---");

    std::vector<std::string> lines;
    for (const int digit : {1, 0, 5}) {
        Press("Key" + std::to_string(digit));
        lines.push_back(Digits());
    }
    EXPECT_THAT(lines, ElementsAre("1--", "10-", "105"));
    // Taken before the fourth key, so the half second is measured from the third digit. If the
    // ignored key restarted the delay, the check below would fail.
    const double typed = Clock::Time();
    Press("Key7");
    EXPECT_EQ(Digits(), "105") << "a fourth digit within the half second is ignored";
    Player().Require([] { return Navigation().CurrentPage() == 105; }, 1, "page 105 has not opened");
    EXPECT_NEAR(Clock::Time() - typed, 0.5, SLACK);
    EXPECT_EQ(Label(), "P105");
    EXPECT_EQ(Digits(), "---");
    EXPECT_NE(Riddle(), nullptr);
    EXPECT_EQ(sounds->Count("puzzle_tv_change"), 2) << "the home page and this one";

    // Locked and missing pages change nothing and make no sound.
    for (const int page : {1, 214, 500}) {
        // Typed without Visit, which would insist that the page opens.
        Type(page);
        Walk("wait 0.6");
        EXPECT_EQ(Label(), "P105") << page;
        EXPECT_EQ(Digits(), "---");
    }
    EXPECT_EQ(sounds->Count("puzzle_tv_change"), 2);
}

TEST_P(TeletextTest, ARightAnswerOpensTheNextRiddleOnceAndAWrongOneLocksThemAll) {
    OpenTelevision();
    Visit(105);
    // The array is indexed by the color's number, so its names must stay in the order of
    // BUTTON_COLOR. The color differs from draw to draw, but the text under the right one must
    // read 9.
    const std::string value = Named(std::array{"redText", "greenText", "yellowText", "blueText"}.at(
                                        static_cast<std::size_t>(Riddle()->ColorCorrect())))
                                  .Get<Text>()
                                  ->GetText();
    EXPECT_EQ(value, "9");
    Answer(true);
    EXPECT_EQ(sounds->Count("puzzle_tv_correct"), 1);
    EXPECT_EQ(Puzzle().TotalRiddlesCompleted(), 1);
    // The next riddle is unlocked along with the answer, while page 105 is still showing; only the
    // jump to 444 comes later.
    EXPECT_FALSE(TeletextContent::instance->IsLocked(214));
    Walk("wait 0.6");
    EXPECT_EQ(Navigation().CurrentPage(), 444);

    // Solved again: the sound and the jump, and nothing more.
    Visit(105);
    Answer(true);
    Walk("wait 0.6");
    EXPECT_EQ(Puzzle().TotalRiddlesCompleted(), 1);
    // Had the second answer on 105 counted, it would have unlocked the riddle after 214 as well.
    EXPECT_TRUE(TeletextContent::instance->IsLocked(353));
    EXPECT_EQ(Navigation().CurrentPage(), 444);
    EXPECT_EQ(sounds->Count("puzzle_tv_correct"), 2);

    Visit(214);
    Answer(true);
    Walk("wait 0.6");
    Visit(353);
    Answer(false);
    EXPECT_EQ(sounds->Count("puzzle_tv_fail"), 1);
    // One wrong answer takes the count from two back to zero. Page 105 is missing from the list
    // below because it is not locked with the others.
    EXPECT_EQ(Puzzle().TotalRiddlesCompleted(), 0);
    for (const int page : {214, 353, 727})
        EXPECT_TRUE(TeletextContent::instance->IsLocked(page)) << page;
    Walk("wait 0.6");
    EXPECT_EQ(Navigation().CurrentPage(), 999);

    // Only the home page opens from the error page, and then the riddles are locked as before.
    Type(101);
    Walk("wait 0.6");
    EXPECT_EQ(Navigation().CurrentPage(), 999);
    Visit(100);
    // Page 214 was solved earlier in this test, yet the wrong answer has locked it again, so the
    // home page stays.
    Type(214);
    Walk("wait 0.6");
    EXPECT_EQ(Navigation().CurrentPage(), 100);
    // The same page that was refused from 999 opens from the home page, so the refusal belonged to
    // the error page and not to page 101.
    Visit(101);
}

TEST_P(TeletextTest, DigitsTypedDuringAJumpWaitForItToLand) {
    OpenTelevision();
    for (const auto& [right, landing] : std::vector<std::pair<bool, int>>{{true, 444}, {false, 999}}) {
        SCOPED_TRACE(landing);
        // The second round starts on 444, where the first one landed, and passes through the home
        // page before it opens 105 again.
        Visit(landing == 444 ? 105 : 100);
        if (landing == 999)
            Visit(105);
        Answer(right);
        // Pressed 0.1 s after the answer, well within the jump that lands before the next 0.6 s
        // are over.
        Press("Key2");
        EXPECT_EQ(Digits(), "---");
        Walk("wait 0.6");
        EXPECT_EQ(Navigation().CurrentPage(), landing);
        // The hyphens show that the digit was dropped and not kept for the page that opened.
        EXPECT_EQ(Digits(), "---");
    }
}

// A quick hand may press again before the jump; the win must still come, counted once.
TEST_P(TeletextTest, PressesAfterTheLastRightAnswerChangeNothing) {
    OpenTelevision();
    Solve(3);
    Visit(727);
    // The color is read once, before any press, so the three presses do not depend on the riddle
    // still being there.
    const BUTTON_COLOR correct = Riddle()->ColorCorrect();
    const auto wrong = static_cast<BUTTON_COLOR>((static_cast<int>(correct) + 1) % COLOR_COUNT);
    // A second right answer that counted would make five, and a wrong one would clear the count
    // and play the fail sound. The four and the silence below rule out both.
    for (const BUTTON_COLOR color : {correct, correct, wrong})
        Press(walk::ColorButtonName(color));
    Walk("wait 0.1");
    EXPECT_EQ(Puzzle().TotalRiddlesCompleted(), 4);
    EXPECT_EQ(sounds->Count("puzzle_tv_fail"), 0);
    Player().Require([] { return Navigation().CurrentPage() == 1; }, 5, "the hourglass has not come");
    Walk(R"(see "Solved" 20)");
    EXPECT_EQ(reports->times.size(), 1);
}

TEST_P(TeletextTest, TheIndexShowsTheSolvedTheNextAndTheLockedRiddles) {
    OpenTelevision();
    Solve(2);
    Visit(101);
    std::vector<std::string> numbers;
    for (const char* letter : {"RiddleE", "RiddleX", "RiddleI", "RiddleT"}) {
        Object& column = Named(letter);
        numbers.push_back(column.Find("Number")->Get<Text>()->GetText());
        // The number was pushed just before, so the size is this column's position from 1: the
        // first and second are solved and ticked.
        const bool done = numbers.size() <= 2;
        EXPECT_EQ(column.Find("Tick")->IsActiveSelf(), done) << letter;
        // The third riddle is open but not solved. It shares the color of the solved ones and
        // differs by its missing tick and by showing its page number, 353, in place of OK.
        const Color expected =
            numbers.size() <= 3 ? HomeRiddlesContent::COMPLETED_COLOR : HomeRiddlesContent::UNCOMPLETED_COLOR;
        for (const char* part : {"Number", "Label", "Letter"})
            EXPECT_EQ(column.Find(part)->Get<Text>()->GetColor(), expected) << letter << " " << part;
    }
    EXPECT_THAT(numbers, ElementsAre("OK", "OK", "353", "???"));
    EXPECT_EQ(Named("Veyla").AnchoredPosition().x, 10);
}

TEST_P(TeletextTest, TheFourthRiddleShowsTheHourglassThenSnowAndReports) {
    OpenTelevision();
    Solve(3);
    Visit(727);
    // The pictures take their own sizes; the short ones sit higher.
    for (const char* name : {"redImage", "greenImage", "yellowImage", "blueImage"}) {
        const Object& image = Named(name);
        const float height = image.Get<Image>()->GetSprite().Bounds().Size().y;
        EXPECT_EQ(image.Size().y, height) << name;
        // A sprite 27 high is placed at -59 and any other at -63.5, which is 4.5 lower.
        EXPECT_EQ(image.AnchoredPosition().y, height == 27 ? -59 : -63.5f) << name;
    }
    // Checked in both directions: the red button shows the right picture if red is the answer, and
    // a different one if it is not. The cast relies on page 727 carrying a PictureRiddleContent.
    EXPECT_EQ(Named("redImage").Get<Image>()->GetSprite() ==
                  static_cast<const PictureRiddleContent*>(Riddle())->CorrectSprite(),
              Riddle()->ColorCorrect() == BUTTON_COLOR::RED);
    // Listens from before the answer, so the end of the hourglass cannot slip by unheard.
    const Heard<HourglassAnimationEnded> hourglass;
    Answer(true);
    // Answer waits 0.1 s after its press, and this goes back to the press itself.
    const double answered = Clock::Time() - 0.1;
    EXPECT_TRUE(Puzzle().IsWin());
    Press("Key1");
    EXPECT_EQ(Digits(), "---") << "the digits do nothing once the puzzle is won";

    Player().Require([] { return Navigation().CurrentPage() == 1; }, 5, "the hourglass has not come");
    // The last right answer holds its page for 3.5 s, where the other riddles leave theirs within
    // 0.6 s.
    EXPECT_NEAR(Clock::Time() - answered, 3.5, SLACK);
    EXPECT_EQ(Label(), "P1");
    // Noise and shine are both off while the hourglass runs and come on together when it ends.
    EXPECT_FALSE(OnScreen("TVNoise").IsActiveSelf());
    EXPECT_FALSE(Shine().IsActiveSelf());
    Player().Require([&] { return !hourglass.times.empty(); }, 10, "the hourglass has not run out");
    EXPECT_EQ(sounds->Count("puzzle_tv_loading"), 1);
    Walk("wait 0.1");
    EXPECT_TRUE(OnScreen("TVNoise").IsActiveSelf());
    EXPECT_TRUE(Shine().IsActiveSelf());
    EXPECT_EQ(sounds->Count("puzzle_tv_noise"), 1);

    Walk(R"(see "Solved")");
    // The snow lasts 6 s from the end of the hourglass, and only then is the puzzle reported.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(hourglass.times.front() + 6, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_TV));
    EXPECT_EQ(Interstitials(), 1);
}

TEST_P(TeletextTest, TheRemoteSlidesUpFromItsPeekAndBack) {
    Open("puzzle_11");
    const Object& remote = Named("Mando");
    // Positions are in canvas units with zero at the middle of the screen, so half the pixel
    // height is divided by the canvas scale. A screen 1080 pixels high at scale 2 has its bottom
    // at -1080 / 2 / 2 = -270.
    const float screenBottom = -Screen::Size().y / 2.0f / remote.GetAbove<Canvas>()->ScaleFactor();
    EXPECT_NEAR(remote.AnchoredPosition().y, screenBottom + ToggleMando::HIDDEN_PEEK, 0.01);
    Do("tap @Dragger\nwait 1", "pad Action3\nwait 1");
    // Raised, the remote moves up by its own height less SHOWN_BELOW, measured from the bottom
    // edge. With a height of 400 and 20 kept below, it would stand 380 above the edge.
    EXPECT_NEAR(remote.AnchoredPosition().y, screenBottom + remote.Size().y - ToggleMando::SHOWN_BELOW, 0.01);
    EXPECT_EQ(Named("Dragger").Rotation(), 180);
    Do("tap @Dragger\nwait 1", "pad Action3\nwait 1");
    EXPECT_NEAR(remote.AnchoredPosition().y, screenBottom + ToggleMando::HIDDEN_PEEK, 0.01);
    EXPECT_EQ(Named("Dragger").Rotation(), 0);
    EXPECT_EQ(sounds->Count("puzzle_tv_remote_up"), 1);
    EXPECT_EQ(sounds->Count("puzzle_tv_remote_down"), 1);
}

INSTANTIATE_TEST_SUITE_P(, TeletextTest, testing::Bool(), PuzzleInputTest::NameOf);

TEST_F(PuzzleTest, ABypassOfTheTelevisionPlaysTheWinAndReportsThreeSecondsLater) {
    Open("puzzle_11");
    Walk("tap @AdsButton\nwait 2\ntap @AdsButton\nwait 2\ntap @BypassPuzzleButton");
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    // A bypass skips the hourglass and the snow, so the report follows after 3 s, and no
    // interstitial is shown.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed + 3, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    EXPECT_EQ(Interstitials(), 0);
}

// A bypass during the snow ends the scene before the snow's own stop, which must not leave it playing.
TEST_F(PuzzleTest, TheSnowStopsWithItsPageAndTheWinIsReportedOnce) {
    // Set before the scene opens; it enables the pad chord that bypasses the puzzle further down.
    options.debug = true;
    Open("puzzle_11");
    Player().PlugPad(true);
    Walk("pad Action3\nwait 1");
    // The four riddles are played out by hand here because this test uses the plain fixture, which
    // has no Visit or Answer. The true argument chooses the pad.
    for (const int page : {105, 214, 353, 727}) {
        walk::TypeTeletextPage(Player(), true, page);
        Walk("wait 0.6");
        walk::PressTeletextButton(
            Player(), true,
            walk::ColorButtonName(
                TeletextContent::instance->CurrentContent()->Get<BasicRiddleContent>()->ColorCorrect()));
        Walk("wait 0.7");
    }
    // Still in time: the last answer was 0.7 s ago, and the hourglass page itself takes 3.5 s to
    // come.
    const Heard<HourglassAnimationEnded> hourglass;
    Player().Require([&] { return !hourglass.times.empty(); }, 10, "the hourglass has not run out");
    Walk("wait 0.1");
    // The id is noted while the win page is up, so the sound can still be looked up after the page
    // has gone.
    const int snow = World::FindComponent<WinContent>()->LoopSoundID();
    // Without proof that the snow is playing now, the check for its silence at the end would mean
    // nothing.
    ASSERT_TRUE(AudioManager::EffectSource(snow));
    // Bumper and trigger are held while Action1 is pressed, which together make the debug bypass.
    Walk("pad-down LeftBumper\npad-down RightTrigger\npad Action1\npad-up LeftBumper\npad-up RightTrigger");
    Walk(R"(see "Solved")");
    EXPECT_FALSE(AudioManager::EffectSource(snow));
    EXPECT_EQ(reports->times.size(), 1);
}

TEST_F(PuzzleTest, TheRemoteIgnoresThePadBehindTheExitDialog) {
    Open("puzzle_11");
    Player().PlugPad(true);
    // Action3 would raise the remote if the dialog did not have the pad.
    Walk("pad Start\nsee \"Leave for now?\" 1\npad Action3\nwait 1");
    EXPECT_FALSE(World::FindComponent<ToggleMando>()->IsShown());
    Walk("pad DPadDown");
    EXPECT_FALSE(World::FindComponent<PuzzleTeletextGamepadController>()->Selected());
}

TEST_F(PuzzleTest, InterferenceComesAfterItsWaitAndItsSoundFollowsItsLength) {
    struct Case {
        float seconds;
        const char* sound;
    };
    Open("puzzle_11");
    // The two lengths lie on either side of the limit: a full second already plays the long sound,
    // 0.9 s the short one.
    for (const Case& test : {Case{1, "puzzle_tv_interferencia_long"}, Case{0.9f, "puzzle_tv_interferencia_short"}}) {
        SCOPED_TRACE(test.seconds);
        // Made anew in each round, so the count of one covers this round only.
        HeardSounds heard;
        Object& object = World::SceneRoot().AddChild("Filters");
        auto& effect = object.Add<TVStaticEffect>();
        auto& filters = object.Add<PuzzleTeletextCameraFiltersController>(effect, FilterTimes{0.5f, 0.5f},
                                                                          FilterTimes{test.seconds, test.seconds});
        // The wait is 0.5 s, so the effect is off at 0.3 s and on at 0.7 s. With a length of 1 s
        // it ends at 1.5 s, before the last look at 1.7 s.
        Walk("wait 0.3");
        EXPECT_FALSE(effect.IsEnabled());
        Walk("wait 0.4");
        EXPECT_TRUE(filters.IsFilterActive());
        EXPECT_TRUE(effect.IsEnabled());
        EXPECT_EQ(heard.Count(test.sound), 1);
        Walk("wait " + std::to_string(test.seconds));
        EXPECT_FALSE(effect.IsEnabled());
        // Removed within the round, so this filter cannot start again during the next one.
        object.DestroyNow();
    }
}

} // namespace
} // namespace veyla::puzzles

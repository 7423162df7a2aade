/*
 * Tests the light-fitting puzzle from its parts up to a finished game. The first tests drive bare
 * halves and the demonstration in hand-made steps with no scene, so exact heights can be compared.
 * The rest open puzzle_01, act through scripted input and read sprites, sounds and reports off the
 * scene. The demonstration has to run out before input counts, which is why the tests that play
 * wait about three seconds first. LightsTest runs its cases once by pointer and once by gamepad,
 * taking the first or the second script given to Do.
 */
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/lights/controller_puzzle_01.h"
#include "puzzles/puzzle_fixture.h"
#include "walk/solvers/solvers.h"

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;

TEST(LightHalf, LocksOnlyWithinOneOfItsTargetAndThenStays) {
    struct Case {
        const HalfTarget& target;
        /// Where the front part is let go.
        float front;
        bool locks;
        /// Where the front and back parts then rest.
        float lockedFront = 0;
        float lockedBack = 0;
    };
    const Case cases[] = {
        {LEFT_TARGET, 14.51f, true, 16.5f, -39},
        {LEFT_TARGET, 16.49f, true, 16.5f, -39},
        {LEFT_TARGET, 14.5f, false},
        {LEFT_TARGET, 16.5f, false},
        {RIGHT_TARGET, -12.82f, true, -12.5f, 31},
        {RIGHT_TARGET, -10.84f, true, -12.5f, 31},
        {RIGHT_TARGET, -12.84f, false},
        {RIGHT_TARGET, -10.82f, false},
    };
    for (const Case& test : cases) {
        LightHalf half(test.target);
        // Move takes a difference, so the current height is subtracted to bring the front part to
        // the wanted one.
        half.Move(test.front - half.Heights().front);
        EXPECT_EQ(half.TryLock(), test.locks) << test.front;
        if (test.locks) {
            // A locked half ignores further moves and refuses a second lock, so a lock is reported
            // once.
            half.Move(5);
            EXPECT_EQ(half.Heights().front, test.lockedFront);
            EXPECT_EQ(half.Heights().back, test.lockedBack);
            EXPECT_FALSE(half.TryLock());
        }
    }
}

TEST(LightsDemonstration, StopsTheLeftHalfAndThenTheRightAtEveryScale) {
    for (float scale = 1; scale <= 13; ++scale) {
        LightHalf left(LEFT_TARGET);
        LightHalf right(RIGHT_TARGET);
        LightsDemonstration demonstration;
        std::string stops;
        for (int step = 0; step < 200; ++step) {
            const auto changes = demonstration.Step(left, right, Clock::FIXED_STEP_SECONDS, scale);
            // The string keeps both order and count: a stop reported twice would give LLR. Two
            // stops in one step would also read LR.
            stops += std::string(changes.leftStopped ? "L" : "") + (changes.rightStopped ? "R" : "");
        }
        EXPECT_EQ(stops, "LR") << scale;
        EXPECT_GT(left.Heights().front, LightHalf::TRAVEL);
        // The demonstration leaves the left half above the limit of its travel; the first ordinary
        // move, however small, brings it back to exactly TRAVEL.
        left.Move(-0.1f);
        EXPECT_EQ(left.Heights().front, LightHalf::TRAVEL);
    }
}

class LightsTest : public PuzzleInputTest {
protected:
    static float Alpha(std::string_view part) { return Named(part).Get<SpriteRenderer>()->Alpha(); }

    /// What is to be lined up stays in sight, at rest too: each pin is drawn within the glass, which the wall
    /// around it would otherwise hide.
    static void ExpectThePinsBehindTheGlass() {
        const auto drawn = [](std::string_view name) {
            const SpriteRenderer& part = *Named(name).Get<SpriteRenderer>();
            return part.GetObject().ToWorld().Bounds(part.GetSprite().DrawnBounds());
        };
        const Rect glass = drawn("glass");
        for (const char* name : {"pin_left", "pin_right"}) {
            const Rect pin = drawn(name);
            EXPECT_EQ(Named(name).Get<SpriteRenderer>()->Alpha(), 1) << name;
            EXPECT_TRUE(pin.min.y >= glass.min.y && pin.max.y <= glass.max.y) << name << " is behind the wall";
        }
    }
};

TEST_P(LightsTest, AHalfShowsWhileHeldAndFadesIfLetGoAmiss) {
    Open("puzzle_01");
    const Heard<PuzzleStartInteractionEvent> interactions;
    // Both scripts act while the demonstration runs. Nothing they do may be counted, so the single
    // interaction expected at the end belongs to the later gesture.
    Do("press 900 200\nmove 900 300 0.5\nrelease", "stick right 0 -1 0.5");
    ASSERT_TRUE(ControllerPuzzle01::instance->IsDemonstrating());
    EXPECT_THAT(interactions.times, testing::IsEmpty()) << "the demonstration takes no input";
    Walk("wait 3");
    ExpectThePinsBehindTheGlass();
    Do("press 900 200\nmove 900 300 1", "stick right 0 -1\nwait 1");
    EXPECT_EQ(Alpha("front_right"), 1);
    EXPECT_EQ(Alpha("front_left"), 0);
    EXPECT_NEAR(Named("front_right").LocalPosition().y, GetParam() ? 20 : 19, 1);

    Do("release\nwait 0.6", "stick right 0 0\nwait 0.6");
    EXPECT_EQ(Alpha("front_right"), 0);
    EXPECT_EQ(Alpha("back_right"), 0);
    ExpectThePinsBehindTheGlass();
    EXPECT_FALSE(ControllerPuzzle01::instance->Half(Stick::RIGHT).IsLocked());
    EXPECT_EQ(interactions.times.size(), 1);
}

TEST_P(LightsTest, ReportsThreeSecondsAfterTheSecondLockAndReturnsToTheChat) {
    Open("puzzle_01");
    EXPECT_FALSE(walk::MakePuzzleMove(Player())) << "during the demonstration";
    Walk("wait 3");
    // Four moves of the solver lock both halves, and the clock read straight after them is the
    // start of the three seconds to the report.
    for (int stroke = 0; stroke < 4; ++stroke)
        walk::MakePuzzleMove(Player());
    const double locked = Clock::Time();
    EXPECT_EQ(Named("front_right").LocalPosition().y, -12.5f);
    EXPECT_EQ(Named("back_right").LocalPosition().y, 31);
    // A locked wing's pin is in its clip.
    EXPECT_EQ(Named("pin_right").WorldPosition(), Named("back_right").WorldPosition());

    Walk("wait 1.5");
    for (const char* lit : {"tube_left", "tube_right", "flash_left", "flash_right", "lit_glass"})
        EXPECT_EQ(Alpha(lit), 1) << lit;
    // The tap during the wait must neither hasten the report nor cause another.
    Walk("tap 900 300\nsee \"Solved\"");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(locked + 3, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_correct_side"), 2);
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Lights));
    EXPECT_EQ(Interstitials(), 1);
}

TEST_F(PuzzleTest, TheDebugBypassOfTheLightFittingWaitsForItsOpeningAndSkipsTheWin) {
    options.debug = true;
    Open("puzzle_01");
    // The bumper and trigger stay down from here on, so the later press of Action1 alone completes
    // the chord.
    Walk("pad-down LeftBumper\npad-down RightTrigger\npad Action1");
    ASSERT_TRUE(ControllerPuzzle01::instance->IsDemonstrating());
    Walk("wait 4");
    EXPECT_THAT(reports->times, testing::IsEmpty());

    Walk("pad Action1");
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed + 2, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 0);
}

TEST_F(PuzzleTest, EachTubeFlashesForATenthOfASecondAndLightsItsMarksAsItDoes) {
    Open("puzzle_01");
    const SpriteRenderer& tube = *Named("tube_left").Get<SpriteRenderer>();
    const SpriteRenderer& outline = *Named("outline_left").Get<SpriteRenderer>();
    std::vector<double> lit;
    std::vector<double> dark;
    bool wasLit = tube.Alpha() == 1;
    double since = Clock::Time();
    while (dark.size() < 8) {
        Player().Frame();
        const bool isLit = tube.Alpha() == 1;
        ASSERT_EQ(outline.Alpha(), isLit ? 1 : 0.5f);
        // At a change, the spell that has just ended belongs to the old state, hence the choice by
        // wasLit.
        if (isLit != wasLit) {
            (wasLit ? lit : dark).push_back(Clock::Time() - since);
            since = Clock::Time();
            wasLit = isLit;
        }
    }
    // Changes are seen only at frame ends, so measured spells stray by about a frame: 0.1 may read
    // as 0.075 to 0.125.
    constexpr double FRAME = 1.0 / 60;
    for (const double spell : lit)
        EXPECT_NEAR(spell, 0.1, FRAME * 1.5);
    // The first dark spell had begun before the watch did.
    for (const double spell : std::vector(dark.begin() + 1, dark.end())) {
        EXPECT_GE(spell, 0.5 - FRAME);
        EXPECT_LE(spell, 1.75 + FRAME);
    }
}

// The one puzzle whose gamepad is not held back by the exit dialog.
TEST_F(PuzzleTest, TheSticksStillSlideTheHalvesBehindTheExitDialog) {
    Open("puzzle_01");
    Player().PlugPad(true);
    Walk("wait 3.5\npad Start\nsee \"Leave for now?\" 1\nstick left 0 -1 1");
    EXPECT_TRUE(menus::WarningExit::BlocksInput());
    // A full push for a second, from the top of its travel.
    constexpr float STICK_SPEED = 8;
    // In that second the half slides down by eight times SPEED, just as it would with no dialog
    // showing.
    EXPECT_NEAR(Named("front_left").LocalPosition().y, LightHalf::TRAVEL - ControllerPuzzle01::SPEED * STICK_SPEED,
                0.2);
}

INSTANTIATE_TEST_SUITE_P(, LightsTest, testing::Bool(), PuzzleInputTest::NameOf);

} // namespace
} // namespace veyla::puzzles

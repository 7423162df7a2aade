/*
 * Checks the compass puzzle twice over: first its arithmetic as plain functions, then the scene
 * that uses it. A ring has 32 steps of 11.25 degrees, and turning the base carries the inner ring,
 * the lamps and the highlighted line with it. A press on the centre records the base's bearing and
 * the inner ring's step; the fourth press blocks input while the set is checked, and then the
 * puzzle is won or the lamps are cleared for a new set. Step 32 and 360 degrees can occur beside
 * 0, and many cases pin down where they are kept and where they become 0.
 */
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "framework/constants.h"
#include "framework/scaling/perfect_pixel.h"
#include "menus/warnings/bypass_puzzle_event.h"
#include "puzzles/compass/puzzle_compass_controller.h"
#include "puzzles/puzzle_fixture.h"
#include "walk/solvers/solvers.h"

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;
namespace rules = compass;

TEST(CompassRules, ADragRestsOnTheStepBelowThePointerAndWrapsOnce) {
    struct Case {
        float original;
        float turn;
        int step;
        float degrees;
    };
    // The sum is brought into one turn and cut down to a step: 0 + 20 is 1.8 steps and rests on 1,
    // and 270 + 200 = 470 becomes 110, which rests on 9 at 101.25. Exactly 360 is not wrapped and
    // stays step 32. Just below zero the ring stays at 0 (-0.5), while -5 becomes 355 and rests on
    // 31.
    const Case cases[] = {
        {0, 20, 1, 11.25f},         {0, 22.5f, 2, 22.5f},        {0, -0.5f, 0, 0},    {0, -5, 31, 348.75f},
        {348.75f, 11.25f, 32, 360}, {348.75f, 22.6f, 1, 11.25f}, {90, -180, 24, 270}, {270, 200, 9, 101.25f},
    };
    for (const Case& test : cases) {
        const rules::RingRest rest = rules::DraggedTo(test.original, test.turn);
        EXPECT_EQ(rest.step, test.step) << test.original << " + " << test.turn;
        // Exact comparison is fine here, as multiples of 11.25 have no rounding error in a float.
        EXPECT_EQ(rest.degrees, test.degrees) << test.original << " + " << test.turn;
    }
}

TEST(CompassRules, AGamepadStepWrapsAtBothEndsAndStaysWithinAFullTurn) {
    // Step and angle wrap at different moments: from step 31 the step becomes 0 while the angle
    // becomes 360. The next step forward then gives 1 and 11.25, so no press is lost on the way
    // round.
    rules::RingStep step = rules::SteppedBy(348.75f, 31, 11.25f);
    EXPECT_EQ(step.step, 0);
    EXPECT_EQ(step.degrees, 360);
    EXPECT_FALSE(rules::LineAt(step.degrees)) << "360 highlights no line";
    step = rules::SteppedBy(step.degrees, step.step, 11.25f);
    EXPECT_EQ(step.step, 1);
    EXPECT_EQ(step.degrees, 11.25f);
    EXPECT_EQ(rules::SteppedBy(360, 32, 11.25f).step, 1) << "carried round to north";
    EXPECT_EQ(rules::SteppedBy(360, 32, -11.25f).step, 31);
    step = rules::SteppedBy(0, 0, -11.25f);
    EXPECT_EQ(step.step, 31);
    // Never a negative angle, which the check would take for another bearing.
    EXPECT_EQ(step.degrees, 348.75f);
    // Eight steps back are 8 * 11.25 = 90 degrees, which from 0 ends at 270 and step 24.
    float angle = 0;
    int part = 0;
    for (int press = 0; press < 8; ++press) {
        step = rules::SteppedBy(angle, part, -11.25f);
        angle = step.degrees;
        part = step.step;
    }
    EXPECT_EQ(angle, 270);
    EXPECT_EQ(part, 24);
}

TEST(CompassRules, TheBaseCarriesTheInnerRingAndThePicturesRunTheOtherWay) {
    // The base's steps are added to the inner ring's, and only a sum outside 0 to 32 wraps: 2 + 30
    // stays 32, 4 + 30 = 34 becomes 2, and -5 + 3 = -2 becomes 30.
    EXPECT_EQ(rules::CarriedInnerStep(5, 3), 8);
    EXPECT_EQ(rules::CarriedInnerStep(2, 30), 32);
    EXPECT_EQ(rules::CarriedInnerStep(4, 30), 2);
    EXPECT_EQ(rules::CarriedInnerStep(-5, 3), 30);
    EXPECT_EQ(rules::PictureIndex(0), 0);
    // The pictures are numbered against the steps, so step s shows picture 32 - s, with steps 0
    // and 32 both showing picture 0.
    EXPECT_EQ(rules::PictureIndex(1), 31);
    EXPECT_EQ(rules::PictureIndex(31), 1);
    EXPECT_EQ(rules::PictureIndex(32), 0);
    EXPECT_EQ(rules::StepOfRestingAngle(0.5f), 0);
    // Rounded to the nearest step, not cut down as a drag is; otherwise a ring resting a hair
    // short of 90 would count as step 7.
    EXPECT_EQ(rules::StepOfRestingAngle(89.999f), 8);
}

TEST(CompassRules, EachBearingHighlightsItsLineAndTheLampsStandAQuarterApart) {
    const std::pair<float, std::optional<int>> lines[] = {
        {56.25f, 1}, {236.25f, 1}, {90, 2},  {270, 2},    {101.25f, 3}, {281.25f, 3},          {0, 4},
        {180, 4},    {135, 5},     {315, 5}, {78.75f, 6}, {258.75f, 6}, {22.5f, std::nullopt}, {360, std::nullopt},
    };
    for (const auto& [angle, line] : lines)
        EXPECT_EQ(rules::LineAt(angle), line) << angle;
    const std::array<Vec2, 4> atZero = rules::LightPositions(0);
    EXPECT_EQ(atZero[0], Vec2(-4, 69.5f));
    EXPECT_EQ(atZero[1], Vec2(-57, 17.5f));
    EXPECT_EQ(atZero[2], Vec2(-4, -35.5f));
    EXPECT_EQ(atZero[3], Vec2(48, 17.5f));
    // The four lamps sit eight places apart in a ring of 32. From step 30 the second is at 30 + 8
    // = 38, which wraps to 6, and the fourth at 30 + 24 = 54, which wraps to 22.
    const std::array<Vec2, 4> atThirty = rules::LightPositions(30);
    EXPECT_EQ(atThirty[1], rules::LIGHT_POSITIONS[6]);
    EXPECT_EQ(atThirty[3], rules::LIGHT_POSITIONS[22]);
    EXPECT_EQ(rules::LightPositions(32)[0], atZero[0]);
}

TEST(CompassRules, OnlyTheFourBearingsInOrderWithTheInnerRingAtNorthAreRight) {
    struct Case {
        std::array<float, 4> angles;
        std::array<float, 4> inner;
        bool right;
    };
    // Bearings are compared after taking off full turns, so 438.75 passes for 78.75, but their
    // order matters. The inner ring must be exactly 0: even 32, which looks the same, fails. The
    // last row uses 258.75, the other end of the line that 78.75 lights, so a right highlight does
    // not make a right bearing.
    const Case cases[] = {
        {{78.75f, 270, 180, 281.25f}, {0, 0, 0, 0}, true},   {{78.75f + 360, 270, 180, 281.25f}, {0, 0, 0, 0}, true},
        {{270, 78.75f, 180, 281.25f}, {0, 0, 0, 0}, false},  {{78.75f, 270, 180, 281.25f}, {0, 0, 1, 0}, false},
        {{78.75f, 270, 180, 281.25f}, {0, 0, 0, 32}, false}, {{258.75f, 270, 180, 281.25f}, {0, 0, 0, 0}, false},
    };
    for (const Case& test : cases) {
        rules::Confirmations set;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FALSE(set.IsRight());
            // Add returns how many bearings are held so far, 1 to 4. Until the fourth is in, the
            // set is never right.
            EXPECT_EQ(set.Add(test.angles.at(i), test.inner.at(i)), static_cast<int>(i) + 1);
        }
        EXPECT_EQ(set.IsRight(), test.right) << test.angles[0] << " " << test.inner[2];
    }
    rules::Confirmations atFullTurn;
    atFullTurn.Add(360, 0);
    EXPECT_THAT(atFullTurn.Angles(), ElementsAre(0)) << "360 counts as 0";
}

TEST(CompassRules, AHeldControlRepeatsEveryTenthOfASecondAfterAFifth) {
    constexpr float FRAME = 1.0f / 60;
    rules::AutoRepeat repeat;
    std::vector<int> stepFrames;
    for (int frame = 1; frame <= 60; ++frame)
        if (repeat.Hold(FRAME))
            stepFrames.push_back(frame);
    // A fifth of a second is 12 frames and a tenth is 6. With the first step at frame 13 or later,
    // at most 8 fit into the 60 frames. The gaps may be off by one frame because summed frame
    // times do not land exactly on a tenth.
    ASSERT_GE(stepFrames.size(), 6);
    EXPECT_LE(stepFrames.size(), 8);
    EXPECT_GT(stepFrames.front(), 12) << "nothing before a fifth of a second";
    for (std::size_t i = 1; i < stepFrames.size(); ++i)
        EXPECT_NEAR(stepFrames[i] - stepFrames[i - 1], 6, 1);
    // After a reset the first delay starts again, so the very next frame gives no step.
    repeat.Reset();
    EXPECT_FALSE(repeat.Hold(FRAME));
}

class CompassTest : public PuzzleInputTest {
protected:
    static PuzzleCompassController& Puzzle() { return *PuzzleCompassController::instance; }
    static Sprite Lamp(int light) { return Named(fmt::format("Light{}", light)).Get<SpriteRenderer>()->GetSprite(); }
    // Gives one letter for each lamp, in order from Light1 to Light4, taken from right after the
    // last underscore of its sprite's name. "yooo" is thus the first lamp at y and the others at
    // o.
    static std::string Lamps() {
        std::string lamps;
        for (int light = 1; light <= 4; ++light) {
            const std::string& name = Lamp(light).Name();
            lamps += name.substr(name.rfind('_') + 1, 1);
        }
        return lamps;
    }
    static Vec2 CompassPosition() { return Named("Compass").WorldPosition(); }
    static float BaseAngle() { return Puzzle().Parts().compassRotatorController->GetAngleDestination(); }

    // Looks up the compass's place at each press, since the compass can be moved.
    void PressCentre() { Do("tap " + WalkPlace(CompassPosition()), "pad Action1"); }
};

TEST_P(CompassTest, TheFourBearingsWinAndReportThreeSecondsAfterTheLastPress) {
    Open("puzzle_13");
    int moves = 0;
    while (!Puzzle().isBlocked) {
        ASSERT_TRUE(walk::MakePuzzleMove(Player()));
        // The cap ends the test if the solver keeps finding moves without ever confirming four
        // bearings.
        ASSERT_LT(++moves, 200);
    }
    // The loop ends as soon as the fourth press blocks input, so this is the time of the last
    // press, from which the report is counted.
    const double checked = Clock::Time();
    EXPECT_EQ(Lamps(), "yyyy");
    EXPECT_THAT(Puzzle().Confirmations().Angles(), ElementsAre(78.75f, 270, 180, 281.25f));
    EXPECT_FALSE(Puzzle().Parts().arrowCompleted->IsActive());

    Walk("wait 1.6");
    EXPECT_EQ(Lamps(), "gggg");
    EXPECT_TRUE(Puzzle().Parts().arrowCompleted->IsActive());
    EXPECT_EQ(Named("ActionButton").Get<SpriteRenderer>()->Alpha(), 0);
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    EXPECT_EQ(sounds->Count("compass_center_click"), 4);
    EXPECT_GT(sounds->Count("compass_rotate"), 0);
    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(checked + 3, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Map));
}

TEST_P(CompassTest, AWrongSetTurnsRedIgnoresPressesAndThenTakesANewSet) {
    Open("puzzle_13");
    // The base is never turned, so the set holds four times the bearing 0, which is wrong.
    for (int press = 0; press < 4; ++press)
        PressCentre();
    EXPECT_TRUE(Puzzle().isBlocked);
    EXPECT_EQ(Lamps(), "yyyy");
    PressCentre();
    EXPECT_EQ(sounds->Count("compass_center_click"), 4) << "a fifth press during the check";
    // The counter is already back at 0 while the lamps still show the old set; it is isBlocked
    // that keeps the fifth press out.
    EXPECT_EQ(Puzzle().LightCounter(), 0);
    // The lamps turn to r by 1.2 seconds after the check begins, and by 2.2 they are cleared and
    // presses count again.
    Walk("wait 1.2");
    EXPECT_EQ(Lamps(), "rrrr");
    Walk("wait 1");
    EXPECT_EQ(Lamps(), "oooo");
    EXPECT_FALSE(Puzzle().isBlocked);
    PressCentre();
    EXPECT_EQ(Lamps(), "yooo");
    EXPECT_THAT(reports->times, testing::IsEmpty());
}

TEST_P(CompassTest, TheBaseTurnsTheLinesTheLampsAndTheInnerRingWithIt) {
    Open("puzzle_13");
    const CompassLinesController& lines = *Puzzle().Parts().compassLinesController;
    EXPECT_EQ(lines.CurrentLine(), 4);
    // A quarter turn anticlockwise.
    const Vec2 centre = CompassPosition();
    // The drag starts right of the centre and ends above it, two units to the left. That makes the
    // turn slightly more than 90 degrees, which is needed because a drag rests on the step below
    // the pointer: 89.9 would end at 78.75. The pad's script takes eight steps of 11.25 instead.
    const float grip = 31 * Named("Compass").Scale().x;
    Do(fmt::format("drag {} {} 0.5", WalkPlace(centre + Vec2(grip, 0)), WalkPlace(centre + Vec2(-2, grip))),
       "pad LeftBumper\npad LeftBumper\npad LeftBumper\npad LeftBumper\npad LeftBumper\npad LeftBumper\n"
       "pad LeftBumper\npad LeftBumper");
    Walk("wait 0.6");
    EXPECT_EQ(BaseAngle(), 90);
    EXPECT_EQ(lines.CurrentLine(), 2);
    EXPECT_EQ(lines.Lines()[1]->Highlighted().Alpha(), 1);
    EXPECT_EQ(lines.Lines()[3]->Highlighted().Alpha(), 0);
    // The inner ring was at 0 and is carried along by eight steps. Both rings then show picture 32
    // - 8 = 24, and the first lamp stands where the second stood at step 0.
    EXPECT_EQ(CompassController::instance->coronaInteriorRotation, 8);
    EXPECT_EQ(Named("CoronaInterior").Get<SpriteRenderer>()->GetSprite().Name(), "puzzles/compass/dial/inner_24");
    EXPECT_EQ(Named("CoronaExterior").Get<SpriteRenderer>()->GetSprite().Name(), "puzzles/compass/dial/base_24");
    EXPECT_EQ(Named("Light1").LocalPosition(), Vec2(-57, 17.5f));
    EXPECT_EQ(Named("BackgroundHolder").Rotation(), 90);
    EXPECT_LE(sounds->Count("compass_rotate"), GetParam() ? 8 : 2) << "once in half a second at most";
}

TEST_F(PuzzleTest, HeldBumpersRepeatAndAShortPressGivesOneStep) {
    Open("puzzle_13");
    const RotatorController& base = *PuzzleCompassController::instance->Parts().compassRotatorController;
    Walk("pad LeftBumper\nwait 0.2");
    EXPECT_EQ(base.GetAnglePart(), 1);
    Walk("pad-down LeftBumper\nwait 0.75");
    // The short press before has already given one step, which is taken off here. Holding for 0.75
    // seconds leaves 0.55 after the first delay, so about five repeats.
    const int held = base.GetAnglePart() - 1;
    EXPECT_GE(held, 4);
    EXPECT_LE(held, 6);
    Walk("pad-up LeftBumper\nwait 0.2");
    // One step from the short press, the repeats, and one more from letting go.
    EXPECT_EQ(base.GetAnglePart(), held + 2) << "one more on release";
    Walk("pad RightTrigger\nwait 0.2");
    // The base has carried the inner ring to held + 2, and the trigger turns it back by one.
    EXPECT_EQ(CompassController::instance->coronaInteriorRotation, static_cast<float>(held + 1));
}

// The base carries the inner ring round to its step 32: it shows north and counts as north.
TEST_F(PuzzleTest, AnInnerRingCarriedRoundToNorthCountsAsNorth) {
    Open("puzzle_13");
    Walk("pad RightTrigger\npad RightTrigger\nwait 0.2");
    EXPECT_EQ(CompassController::instance->coronaInteriorRotation, 30);
    Walk("pad LeftBumper\npad LeftBumper\nwait 0.2");
    EXPECT_EQ(Named("CoronaInterior").Get<SpriteRenderer>()->GetSprite().Name(), "puzzles/compass/dial/inner_00");
    // 30 + 2 would be step 32, but the ring must hold 0: a confirmation takes only exactly 0 as
    // north.
    EXPECT_EQ(CompassController::instance->coronaInteriorRotation, 0);
    Walk("pad Action1\nwait 0.2");
    EXPECT_THAT(PuzzleCompassController::instance->Confirmations().InnerSteps(), ElementsAre(0));
}

// The inner ring remembers the step that the base carried it to, so the next press of its own is not lost.
TEST_F(PuzzleTest, EveryTriggerPressTurnsTheInnerRingOneStepAfterTheBaseCarriedIt) {
    Open("puzzle_13");
    std::vector<float> steps;
    std::vector<std::string> pictures;
    for (const char* control :
         {"RightTrigger", "LeftBumper", "RightTrigger", "RightTrigger", "LeftBumper", "LeftBumper", "LeftTrigger"}) {
        Walk(fmt::format("pad {}\nwait 0.2", control));
        steps.push_back(CompassController::instance->coronaInteriorRotation);
        pictures.push_back(Named("CoronaInterior").Get<SpriteRenderer>()->GetSprite().Name());
    }
    // RightTrigger takes one step off, LeftTrigger adds one, and LeftBumper adds one by way of the
    // base. From 0 that gives 31, then 32 held as 0, then 31, 30, 31, 0 and 1. The pictures run
    // the other way, so 31 shows inner_01 and 1 shows inner_31.
    EXPECT_THAT(steps, ElementsAre(31, 0, 31, 30, 31, 0, 1));
    EXPECT_THAT(pictures, ElementsAre("puzzles/compass/dial/inner_01", "puzzles/compass/dial/inner_00",
                                      "puzzles/compass/dial/inner_01", "puzzles/compass/dial/inner_02",
                                      "puzzles/compass/dial/inner_01", "puzzles/compass/dial/inner_00",
                                      "puzzles/compass/dial/inner_31"));
}

TEST_F(PuzzleTest, TheCompassKeepsAHundredPixelsFromTheEdgesButTheStickTakesItFurther) {
    Open("puzzle_13");
    Object& compass = Named("Compass");
    // A point near the compass's upper rim, further out than the grip that turns the base in the
    // test above, so this drag picks up the whole compass.
    const Vec2 grip = compass.WorldPosition() + Vec2(0, 38.5f * compass.Scale().y - 6);
    // The target lies far off the screen, so it is the limit that stops the compass in the corner.
    // The position is measured from the middle of the screen, hence half the size less 100.
    Walk(fmt::format("drag {} {} 0.5", WalkPlace(grip), WalkPlace(grip + Vec2(5000, 5000))));
    const Vec2 half = Screen::Size() / 2.0f;
    EXPECT_EQ(compass.LocalPosition(), Vec2(half.x - 100, half.y - 100));
    EXPECT_EQ(sounds->Count("compass_pick"), 1);
    EXPECT_EQ(sounds->Count("compass_release"), 1);
    Walk("stick left 1 0 0.5");
    EXPECT_GT(compass.LocalPosition().x, half.x);
}

// A tablet's hall is drawn smaller than the chat before it, so that the map is seen whole; the compass must take the
// hall's scale, not the chat's, or it grows past the edge of the screen.
TEST_F(PuzzleTest, OnATabletTheCompassIsDrawnAtTheMapsScale) {
    options.width = 1280;
    options.height = 800;
    Open("puzzle_13");
    EXPECT_EQ(PerfectPixel::Scale(), 4);
    EXPECT_EQ(Named("Compass").Scale().x, 4);
}

TEST_F(PuzzleTest, TheLegendIgnoresAPressWhileItSlidesAndTheNextReversesIt) {
    Open("puzzle_13");
    Object& sheet = Named("Leyenda");
    const CompassLeyenda& legend = *sheet.Get<CompassLeyenda>();
    const Vec2 hidden = sheet.LocalPosition();
    Player().PlugPad(true);
    Walk("pad Action3\nwait 0.1\npad Action3");
    // Already true while the sheet is still sliding, and the second press, 0.1 seconds after the
    // first, has not turned it back.
    EXPECT_TRUE(legend.IsShown());
    Walk("wait 0.6");
    EXPECT_EQ(sheet.LocalPosition(), CompassLeyenda::SHOW_POSITION);
    EXPECT_EQ(sounds->Count("compass_paper_open"), 1);
    EXPECT_EQ(sounds->Count("compass_paper_close"), 0);
    Walk("pad Action3\nwait 0.6");
    EXPECT_FALSE(legend.IsShown());
    EXPECT_EQ(sheet.LocalPosition(), hidden);
    EXPECT_EQ(sounds->Count("compass_paper_close"), 1);
}

TEST_F(PuzzleTest, ABypassDuringTheCheckOfARightSetPlaysTheWinTwiceButReportsOnce) {
    Open("puzzle_13");
    while (!PuzzleCompassController::instance->isBlocked)
        ASSERT_TRUE(walk::MakePuzzleMove(Player()));
    // Input is blocked by now, but the event still gets through. The check goes on beside it, so
    // each plays its own win sound, while only one report may follow.
    QueueEvent(menus::BypassPuzzleEvent{});
    Walk("wait 1.5");
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 2);
    Walk(R"(see "Solved")");
    EXPECT_EQ(reports->times.size(), 1);
}

TEST_F(PuzzleTest, TheBluePosterGivesTheMapItsBlueArtAndRedLines) {
    // The variable has to be set before the puzzle's scene loads, so the test plays a small
    // chapter of its own instead of calling Open.
    Script("Chapter1", R"(
        == E_0
        Ready.
        @set $bluePoster = true
        @option Puzzle Begin&Begin
        == Puzzle
        @do PlayPuzzleScene Flow puzzle_13
        Solved.
    )");
    Walk(fmt::format("enter\nanswer \"Begin\"\nscene {}", Constants::PUZZLE_13_SCENE));
    EXPECT_EQ(Named("MapaMundi").Get<SpriteRenderer>()->GetSprite().Name(), "puzzles/compass/map/map_blue");
    EXPECT_EQ(Named("Lines").Get<SpriteRenderer>()->GetSprite().Name(), "puzzles/compass/map/lines_blue");
    for (int line = 1; line <= 6; ++line)
        EXPECT_EQ(Named(fmt::format("Line{}", line)).Find("Normal")->Get<SpriteRenderer>()->GetSprite().Name(),
                  fmt::format("puzzles/compass/map/line{}_red", line));
}

INSTANTIATE_TEST_SUITE_P(, CompassTest, testing::Bool(), PuzzleInputTest::NameOf);

} // namespace
} // namespace veyla::puzzles

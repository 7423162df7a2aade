/*
 * Tests the brick wall puzzle, first its rules on BrickWall alone, then the scene puzzle_06 with
 * its bricks and peacock. A place is a column and then a row, and Brick_6_8 names the same place
 * as the cell {6, 8}. The scene tests push bricks by pointer or pad and read the outcome from the
 * BricksController singleton, the bricks, the bird and the reports. A solved wall is reported only
 * after the peacock has come to the middle and played its ending, whereas a bypass reports at once
 * and does not end the game.
 */
#include "engine/render/sprite_renderer.h"
#include "menus/warnings/bypass_puzzle_event.h"
#include "puzzles/common/puzzle_events.h"
#include "puzzles/common/show_hint.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/wall/bricks_controller.h"
#include "puzzles/wall/interactive_bird.h"
#include "puzzles/wall/interactive_brick.h"
#include "puzzles/wall/wall_events.h"
#include "walk/sight.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;
using Direction = InputController::Direction;

// A name that does not parse makes value() throw, so a mistyped brick stops the test instead of
// standing for some other cell.
BrickCell Cell(std::string_view shortName) {
    return CellOfName(fmt::format("Brick_{}", shortName)).value();
}

TEST(BrickWall, HasItsBricksInOffsetRowsAndItsNumbersCountTheFigure) {
    int bricks = 0;
    // Counts from 0 to one past the last row and column, so a brick wrongly accepted just outside
    // the wall would spoil the total.
    for (int row = 0; row <= BrickWall::ROWS + 1; ++row)
        for (int column = 0; column <= BrickWall::COLUMNS + 1; ++column)
            bricks += BrickWall::Exists({column, row}) ? 1 : 0;
    EXPECT_EQ(bricks, BrickWall::BRICK_COUNT);
    // Rows differ in length: the odd rows reach column 13, while the even ones, set half a brick
    // aside, end at 12.
    EXPECT_FALSE(BrickWall::Exists({13, 2}));
    EXPECT_TRUE(BrickWall::Exists({13, 17}));
    for (const auto& names : {std::span<const std::string_view>(BrickWall::PATTERN_BRICKS),
                              std::span<const std::string_view>(BrickWall::BLOCKED_BRICKS)})
        for (const std::string_view name : names)
            EXPECT_TRUE(BrickWall::Exists(Cell(name))) << name;

    for (const SpecialBrick& special : BrickWall::SPECIAL_BRICKS) {
        // A clue's number is one less than the count it shows, so number 0 means one neighbour in
        // the figure. The other kinds hold the count itself.
        const int shown = special.kind == SpecialBrick::Kind::CLUE ? special.number + 1 : special.number;
        // The given brick in the middle of the eye shows nothing, whatever its count.
        if (special.name != "7_9") {
            EXPECT_EQ(BrickWall::HintCount(Cell(special.name)), shown) << special.name;
        }
        // The special bricks are part of the wall as given, so the player cannot push them.
        EXPECT_TRUE(BrickWall::IsBlocked(Cell(special.name))) << special.name;
    }
}

TEST(BrickWall, NeighboursLieHalfABrickAsideInTheRowsAboveAndBelow) {
    struct Case {
        BrickCell cell;
        std::array<BrickCell, BrickWall::NEIGHBOURS> clockwiseFromUpperRight;
    };
    // The offset depends on the row. An even-row brick lies under its own column and the next, 6_8
    // under 6_7 and 7_7; an odd-row brick lies under the column before and its own, 7_9 under 6_8
    // and 7_8. At the corner 1_1 the list still has its six places, some of them off the wall,
    // such as 0_0.
    const Case cases[] = {
        {{6, 8}, {{{7, 7}, {7, 8}, {7, 9}, {6, 9}, {5, 8}, {6, 7}}}},
        {{7, 9}, {{{7, 8}, {8, 9}, {7, 10}, {6, 10}, {6, 9}, {6, 8}}}},
        {{1, 1}, {{{1, 0}, {2, 1}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(BrickWall::Neighbours(test.cell), test.clockwiseFromUpperRight) << ShortName(test.cell);
    // Neighbours off the wall count as outside the figure.
    EXPECT_EQ(BrickWall::HintCount({6, 8}), 1);
    // Three of the neighbours of 1_9 are off the wall, 0_8, 0_9 and 0_10, and the three on it are
    // not in the figure.
    EXPECT_EQ(BrickWall::HintCount({1, 9}), 0);
    EXPECT_EQ(BrickWall::HintCount({6, 7}), 2);
}

TEST(BrickWall, IsSolvedExactlyWhenThePlayersShareOfTheFigureIsIn) {
    BrickWall wall;
    // A new wall already has part of the figure pressed in. Only the rest is left to the player,
    // and those 24 bricks are gathered here.
    std::vector<BrickCell> toPush;
    for (const std::string_view name : BrickWall::PATTERN_BRICKS)
        if (!wall.IsPressed(Cell(name)))
            toPush.push_back(Cell(name));
    ASSERT_EQ(toPush.size(), 24);
    EXPECT_FALSE(wall.CheckWin());

    // This brick is on the wall but not in the figure, so it has to come out again before the wall
    // can count as solved.
    const BrickCell extra{1, 9};
    // The call flips the brick and returns its new state: true when it is now in, false when it
    // has come out.
    EXPECT_TRUE(wall.ChangeBrickState(extra));
    for (const BrickCell cell : toPush) {
        // Asked before each push, so no incomplete figure passes as solved on the way.
        EXPECT_FALSE(wall.CheckWin());
        EXPECT_TRUE(wall.ChangeBrickState(cell));
    }
    EXPECT_FALSE(wall.CheckWin()) << "one brick too many";
    EXPECT_FALSE(wall.ChangeBrickState(extra));
    EXPECT_TRUE(wall.CheckWin());
    // The win is worked out from the bricks as they stand and is not remembered: pulling one brick
    // out takes it away again.
    EXPECT_FALSE(wall.ChangeBrickState(toPush.back()));
    EXPECT_FALSE(wall.CheckWin());
}

TEST(BrickWall, GamepadStepsGoRoundTheMiddleAndStayOnTheWall) {
    struct Case {
        BrickCell from;
        Direction direction;
        BrickCell to;
    };
    // Up and down keep the column, as from 4_4 to 4_3, except around the given brick 7_9: 7_8 goes
    // down to 8_9, and 8_9 goes up to 7_8 instead of 8_8. Column 13 is brought back to 12, from
    // 13_1 down to 12_2, and also on a step up from the top row, where only the column changes.
    // Other steps off the wall stay put.
    const Case cases[] = {
        {{7, 8}, Direction::Down, {8, 9}},    {{7, 10}, Direction::Up, {8, 9}},    {{8, 9}, Direction::Up, {7, 8}},
        {{8, 9}, Direction::Down, {7, 10}},   {{8, 9}, Direction::Left, {7, 9}},   {{7, 8}, Direction::Right, {8, 8}},
        {{13, 1}, Direction::Up, {12, 1}},    {{13, 1}, Direction::Down, {12, 2}}, {{1, 9}, Direction::Left, {1, 9}},
        {{12, 2}, Direction::Right, {12, 2}}, {{5, 17}, Direction::Down, {5, 17}}, {{6, 8}, Direction::None, {6, 8}},
        {{4, 4}, Direction::Up, {4, 3}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(BrickWall::GetNextPosition(test.from, test.direction), test.to)
            << ShortName(test.from) << " " << static_cast<int>(test.direction);
}

TEST(BrickWall, ReadsAPlaceOnlyFromANameOfThreeParts) {
    EXPECT_EQ(CellOfName("Brick_12_17"), (BrickCell{12, 17}));
    // Each name fails differently: a part too few, a part too many, a letter for a number, an
    // empty number and a missing first separator.
    for (const char* name : {"Brick_7", "Brick_7_3_2", "Brick_a_3", "Brick__3", "Brick7_3"})
        EXPECT_EQ(CellOfName(name), std::nullopt) << name;
}

class WallTest : public PuzzleInputTest {
protected:
    static InteractiveBrick& Brick(std::string_view shortName) {
        return *Named(fmt::format("Brick_{}", shortName)).Get<InteractiveBrick>();
    }
    static BricksController& Wall() { return *BricksController::instance; }
    static InteractiveBird& Bird() { return *Named("Peacock").Get<InteractiveBird>(); }
    static bool IsPressed(std::string_view shortName) { return Wall().Wall().IsPressed(Cell(shortName)); }

    /// By the pointer, or from the middle brick by the pad.
    void Push(std::string_view shortName, std::string_view padSteps) {
        // The name serves the pointer alone. The pad steps have to bring the focus to the same
        // brick themselves, or the two runs test different bricks.
        Do(fmt::format("tap @Brick_{}", shortName), padSteps);
    }

    void Solve() {
        // One move per turn, until the wall says the game is over. The limit of 400 keeps a solver
        // that gets stuck from looping for ever, and the ASSERT then fails.
        for (int move = 0; move < 400 && !Wall().IsGameEnded(); ++move)
            walk::MakePuzzleMove(Player());
        ASSERT_TRUE(Wall().IsGameEnded());
    }
};

TEST_P(WallTest, APushedInBrickCountsItsNeighboursInTheFigureAndTheyFlash) {
    Open("puzzle_06");
    // The first direction pressed on the pad only puts the focus on the middle brick 6_8,
    // whichever way it points, so Action1 pushes that one.
    Push("6_8", "pad DPadUp\npad Action1");
    ASSERT_TRUE(IsPressed("6_8"));
    EXPECT_EQ(Brick("6_8").CurrentBrickState(), InteractiveBrick::BrickState::ACTIVE);
    EXPECT_EQ(sounds->Count("puzzle_peacock_brick_slide_1"), 1);
    Walk("wait 0.5");
    EXPECT_EQ(Brick("6_8").HintNumber().Alpha(), 0) << "the count waits three quarters of a second";
    // The neighbours flash right away, before the number appears. Yellow marks 7_7 as part of the
    // figure.
    EXPECT_TRUE(Brick("7_7").HintCode().IsHinting());
    EXPECT_EQ(Named("Brick_7_7").Find("Hint")->Get<SpriteRenderer>()->GetSprite(),
              Sprite("puzzles/wall/bricks/hint_yellow"));
    Walk("wait 1.3");
    EXPECT_EQ(Brick("6_8").HintNumber().Alpha(), 1);
    // The number sprites start at 0 for a count of one, and 6_8 has one neighbour in the figure,
    // so it shows number#0.
    EXPECT_EQ(Brick("6_8").HintNumber().GetSprite(), Sprite("puzzles/wall/bricks/number#0"));
    EXPECT_THAT(Wall().ActiveHintedBricks(), ElementsAre(Handle<InteractiveBrick>(&Brick("6_8"))));

    // The pad's focus is still on 6_8, so Action1 alone pulls it out again.
    Push("6_8", "pad Action1");
    EXPECT_FALSE(IsPressed("6_8"));
    Walk("wait 0.3");
    EXPECT_FALSE(Brick("7_7").HintCode().IsHinting()) << "pulling out flashes nothing";
    // Smoke is counted by its clone's name across the whole world, so leftovers from any other
    // brick would show up too.
    const auto smoke = [] {
        return World::FindAll([](const Object& object) { return object.Name() == "BrickSmoke(Clone)"; }).size();
    };
    EXPECT_EQ(smoke(), 1) << "once the brick is out";
    Walk("wait 1");
    EXPECT_EQ(smoke(), 0);
    EXPECT_EQ(Brick("6_8").HintNumber().Alpha(), 0);
    // A brick stays in this list only while it is pushed in; pulling it out removes it along with
    // its number.
    EXPECT_THAT(Wall().ActiveHintedBricks(), testing::IsEmpty());
    EXPECT_EQ(sounds->Count("puzzle_peacock_brick_slide_2"), 1);
}

TEST_F(PuzzleTest, ABrickWithNoNeighbourInTheFigureShowsNoNumberAndItsNeighboursFlashRed) {
    Open("puzzle_06");
    Walk("tap @Brick_1_9\nwait 0.45");
    // These are the neighbours of 1_9 that are on the wall; the other three places lie beyond its
    // left edge.
    for (const char* neighbour : {"1_8", "2_9", "1_10"}) {
        const Object& brick = Named(fmt::format("Brick_{}", neighbour));
        EXPECT_TRUE(brick.Get<InteractiveBrick>()->HintCode().IsHinting()) << neighbour;
        EXPECT_EQ(brick.Find("Hint")->Get<SpriteRenderer>()->GetSprite(), Sprite("puzzles/wall/bricks/hint_red"));
    }
    // By now 2.45 s have passed, far beyond the three quarters of a second a number waits, so it
    // is missing and not merely late.
    Walk("wait 2");
    EXPECT_FALSE(Named("Brick_1_9").Get<InteractiveBrick>()->IsBrickNumberActive());
}

TEST_F(PuzzleTest, ADragOfTheBoardLeavesThePressedBrickAsItWas) {
    Open("puzzle_06");
    const Heard<BrickInteractionEvent> interactions;
    // The place is looked up once, and both presses below start from the same point.
    const Vec2 brick = Player().Locate(walk::ObjectPlace{"Brick_6_8"});
    // Far enough for the board to take the press as a pan.
    Player().Press(brick);
    // Thirty units make the press a pan, whereas the ten further down still leave it a push, so
    // the limit lies between the two.
    Player().Move(brick + Vec2(30, 0), 0.2);
    Player().Release();
    Walk("wait 0.1");
    EXPECT_FALSE(BricksController::instance->Wall().IsPressed({6, 8}));
    // The interaction event is sent for a pan as well, so it must not be taken as a sign that a
    // brick has moved.
    EXPECT_EQ(interactions.times.size(), 3) << "press, pan and release";

    Player().Press(brick);
    Player().Move(brick + Vec2(10, 0), 0.2);
    Player().Release();
    EXPECT_TRUE(BricksController::instance->Wall().IsPressed({6, 8})) << "a press that barely moves still counts";
}

TEST_P(WallTest, TheSolvedFigureFlashesAndThePeacockEndsItBeforeTheReport) {
    Open("puzzle_06");
    // Set up before solving, so a completion sent too early would be counted as well.
    const Heard<WallPuzzleCompleteEvent> completions;
    Solve();
    const double solved = Clock::Time();
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    Walk("wait 0.65");
    // The figure flashes brick by brick: 7_3 has had its turn by 0.65 s, while 11_14 is still
    // dark.
    EXPECT_TRUE(Brick("7_3").IsSolutionHint());
    EXPECT_FALSE(Brick("11_14").IsSolutionHint()) << "the last brick flashes at 3.7 s";

    // Nothing more moves the wall or the peacock.
    Do("tap @Brick_1_9\ntap @Peacock", "pad DPadLeft\npad Action1\npad Action3");
    EXPECT_FALSE(Wall().Wall().IsPressed({1, 9}));
    // A press that reached the peacock would have shaken feathers loose, so none lying about means
    // it was refused.
    EXPECT_THAT(Wall().Feathers(), testing::IsEmpty());

    const Handle<InteractiveBird> bird = &Bird();
    ASSERT_TRUE(Player().WaitFor([&] { return !reports->times.empty(); }, 30));
    EXPECT_EQ(bird->Status(), InteractiveBird::PeacockStatus::WIN);
    Walk("see \"Solved\"");
    ASSERT_EQ(completions.times.size(), 1);
    // The times are compared exactly, so the report has to go out at the very moment the wall
    // announces its completion.
    EXPECT_THAT(reports->times, ElementsAre(completions.times.front()));
    EXPECT_GT(reports->times.front(), solved + 3) << "after the walk to the middle and the ending";
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Wall));
}

TEST_F(PuzzleTest, ABypassReportsTheWallAtOnceAndLeavesItPlayable) {
    Open("puzzle_06");
    const Heard<WallPuzzleCompleteEvent> completions;
    // The event is queued and not handled on the spot, so the short wait below gives it time to be
    // delivered.
    QueueEvent(menus::BypassPuzzleEvent{});
    Walk("wait 0.05");
    ASSERT_EQ(completions.times.size(), 1);
    EXPECT_THAT(reports->times, ElementsAre(completions.times.front()));
    // A bypass skips the whole ending: the game is not marked as ended, no win sound plays and the
    // peacock does not take its winning pose.
    EXPECT_FALSE(BricksController::instance->IsGameEnded());
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 0);
    EXPECT_NE(Named("Peacock").Get<InteractiveBird>()->Status(), InteractiveBird::PeacockStatus::WIN);
}

TEST_F(PuzzleTest, TheDebugBypassOfTheWallReportsAtOnce) {
    // Debug is switched on before the scene opens, and the chord of bumper, trigger and Action1
    // then works as the bypass.
    options.debug = true;
    Open("puzzle_06");
    const Heard<WallPuzzleCompleteEvent> completions;
    Walk("pad-down LeftBumper\npad-down RightTrigger\npad Action1\nwait 0.05");
    ASSERT_EQ(completions.times.size(), 1);
    EXPECT_THAT(reports->times, ElementsAre(completions.times.front()));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 0);
}

TEST_F(PuzzleTest, TheFirstPushFocusesTheMiddleBrickAndBlockedBricksHoldTheFocus) {
    Open("puzzle_06");
    Player().PlugPad(true);
    const auto focus = [] { return ShortName(BricksController::instance->CurrentFocusedBrickPosition()); };
    // Nothing has the focus at first, so this push only gives it to 6_8 and does not step left.
    Walk("pad DPadLeft");
    EXPECT_EQ(focus(), "6_8");
    EXPECT_TRUE(Named("Brick_6_8").Get<InteractiveBrick>()->IsHighlighted());
    Walk("pad DPadLeft\npad DPadUp");
    EXPECT_EQ(focus(), "6_8") << "5_8 and 6_7 are blocked";
    // Right leads from 6_8 to 7_8. Straight down from there is the given brick 7_9, so the step
    // goes on to 8_9.
    Walk("pad DPadRight\npad DPadDown");
    EXPECT_EQ(focus(), "8_9") << "round the given brick 7_9";
    // The highlight has to leave the old brick when the focus moves, or two would be lit at once.
    EXPECT_FALSE(Named("Brick_7_8").Get<InteractiveBrick>()->IsHighlighted());
    EXPECT_TRUE(Named("Brick_8_9").Get<InteractiveBrick>()->IsHighlighted());

    // The exit dialog has the pad while it shows.
    Walk("pad Start\nsee \"Leave for now?\" 1\npad DPadUp\npad Action1");
    EXPECT_EQ(focus(), "8_9");
    EXPECT_FALSE(BricksController::instance->Wall().IsPressed({8, 9}));
}

TEST_F(PuzzleTest, APressedPeacockHopsAsideAndDropsOneToThreeFeathersThatFallAway) {
    Open("puzzle_06");
    InteractiveBird& bird = *Named("Peacock").Get<InteractiveBird>();
    // Noted before the press, to measure the hop from where the bird stood.
    const float from = Named("Peacock").LocalPosition().x;
    Walk("tap @Peacock\nwait 0.3");
    EXPECT_TRUE(bird.IsBirdFlying());
    EXPECT_FALSE(bird.IsClicable());
    Walk("wait 0.3");
    const std::size_t feathers = BricksController::instance->Feathers().size();
    EXPECT_GE(feathers, 1);
    EXPECT_LE(feathers, 3);
    // This press comes 0.6 s after the first, while the bird is still in the air, and must not add
    // to the feathers counted above.
    Walk("poke @Peacock\nwait 0.6");
    EXPECT_EQ(BricksController::instance->Feathers().size(), feathers) << "no press while it flies";

    // That makes 1.7 s since the first press, by when the bird has landed and can be pressed
    // again.
    Walk("wait 0.5");
    EXPECT_TRUE(bird.IsClicable());
    // The hop may go to either side, so only its length is compared; MIN_AMOUNT_X is included in
    // the range and MAX_AMOUNT_X is not.
    const float hop = std::abs(Named("Peacock").LocalPosition().x - from);
    EXPECT_GE(hop, InteractiveBird::MIN_AMOUNT_X);
    EXPECT_LT(hop, InteractiveBird::MAX_AMOUNT_X);
    EXPECT_EQ(Named("Peacock").LocalPosition().y, 32);
    Walk("wait 6");
    EXPECT_THAT(BricksController::instance->Feathers(), testing::IsEmpty());
}

TEST_F(PuzzleTest, LeftAloneForHalfAMinuteThePeacockDropsAFeatherInTheHintZone) {
    Open("puzzle_06");
    const PeacockHint& zone = *Named("PeacockHint").Get<PeacockHint>();
    // Stops half a second short of the 30 s, when nothing may have happened yet; the next wait
    // carries it past them.
    Walk("wait 29.5");
    EXPECT_FALSE(zone.IsArmed());
    EXPECT_THAT(BricksController::instance->Feathers(), testing::IsEmpty());
    Walk("wait 0.6");
    // Armed, it waits for the peacock to wander in.
    ASSERT_TRUE(Player().WaitFor([] { return !BricksController::instance->Feathers().empty(); }, 120));
    // One feather only, where a press can drop up to three. Dropping it also disarms the zone, so
    // a single idle spell gives a single hint.
    EXPECT_EQ(BricksController::instance->Feathers().size(), 1);
    EXPECT_FALSE(zone.IsArmed());
}

TEST_F(PuzzleTest, APressDuringTheTurnBeforeAWalkDropsTheWalkAndLetsTheWinEnd) {
    Open("puzzle_06");
    InteractiveBird& bird = *Named("Peacock").Get<InteractiveBird>();
    using Status = InteractiveBird::PeacockStatus;
    // The flight may need a turn of its own or not; either way the walk's turn must not linger.
    for (int turn = 0; turn < 4; ++turn) {
        // A flight may include a turn too, so the test waits for a turn made on the ground, which
        // is the one before a walk.
        ASSERT_TRUE(Player().WaitFor([&] { return bird.Status() == Status::TURNING && !bird.IsBirdFlying(); }, 120));
        Walk("poke @Peacock");
        ASSERT_TRUE(bird.IsBirdFlying());
        ASSERT_TRUE(Player().WaitFor([&] { return bird.IsClicable(); }, 3));
        // A turn left over from the dropped walk would show here, after the landing, and would
        // hold the bird back from later moves.
        EXPECT_FALSE(bird.IsTurning()) << turn;
        EXPECT_EQ(bird.Status(), Status::IDLE) << turn;
    }
    Walk("poke @Peacock");
    // Solved while the peacock is in the air, the wall waits for it to land and walk to the middle.
    for (int move = 0; move < 400 && !BricksController::instance->IsGameEnded(); ++move)
        walk::MakePuzzleMove(Player());
    // Only the arrival of the report matters here. If the bird were still stuck in a turn, it
    // would never reach the middle and the 30 s would run out.
    EXPECT_TRUE(Player().WaitFor([&] { return !reports->times.empty(); }, 30));
}

// Runs each WallTest twice, once with the pointer and once with the pad; NameOf supplies the names
// of the two runs.
INSTANTIATE_TEST_SUITE_P(, WallTest, testing::Bool(), PuzzleInputTest::NameOf);

} // namespace
} // namespace veyla::puzzles

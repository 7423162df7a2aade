/*
 * Checks the circles puzzle, in which circles of four symbols overlap, and turning one also
 * changes a quarter of its neighbours. The rules tests work on a CirclesBoard and the level tables
 * alone, using made-up symbol names to follow each quarter through a turn. The scene tests open
 * the puzzle, turn circles by tap, gamepad or solver, and compare the sprites shown with the same
 * rules. A turn takes about half a second, during which further turns are ignored, so the tests
 * wait between taps. The current level's controller is fetched anew on each use, because it
 * changes with the level.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/circles/circles_scene.h"
#include "puzzles/circles/controller_puzzle_10.h"
#include "puzzles/puzzle_fixture.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <map>
#include <set>

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;

/// A board whose every part has a name of its own: "c2p3" is part 3 of circle 2.
std::vector<CircleSymbols> Labelled(int circles) {
    std::vector<CircleSymbols> symbols(circles);
    for (int circle = 0; circle < circles; ++circle)
        for (int part = 0; part < TOTAL_CIRCLE_PARTS; ++part)
            symbols.at(circle).at(part) = fmt::format("c{}p{}", circle, part);
    return symbols;
}

TEST(CirclesRules, ATurnMovesTheSymbolsOnByItsChunks) {
    struct Case {
        CircleInteractionType type;
        int chunks;
        CircleSymbols after;
    };
    // A positive angle turns anticlockwise. MIRROR has the same angle and chunks here as
    // ROTATE_RIGHT.
    EXPECT_EQ(TurnOf(CircleInteractionType::ROTATE_LEFT).degreesToMove, -90);
    EXPECT_EQ(TurnOf(CircleInteractionType::ROTATE_RIGHT).degreesToMove, 90);
    EXPECT_EQ(TurnOf(CircleInteractionType::MIRROR).degreesToMove, 90);
    const Case cases[] = {
        {CircleInteractionType::ROTATE_LEFT, -1, {"b", "c", "d", "a"}},
        {CircleInteractionType::ROTATE_RIGHT, 1, {"d", "a", "b", "c"}},
        {CircleInteractionType::MIRROR, 1, {"d", "a", "b", "c"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TurnOf(test.type).chunksToMove, test.chunks);
        CircleSymbols symbols{"a", "b", "c", "d"};
        // The symbol at place i goes to place i + chunks, counted round the four. With 1 chunk "a"
        // moves from place 0 to 1 and "d" comes round to 0.
        ShiftSymbols(symbols, test.chunks);
        EXPECT_EQ(symbols, test.after) << test.chunks;
    }
    // The edge cases of counting round: 0 changes nothing, 3 is the same as -1, -3 the same as 1,
    // and 2 is half a turn.
    for (const auto& [chunks, after] : std::map<int, CircleSymbols>{{0, {"a", "b", "c", "d"}},
                                                                    {3, {"b", "c", "d", "a"}},
                                                                    {-3, {"d", "a", "b", "c"}},
                                                                    {2, {"c", "d", "a", "b"}}}) {
        CircleSymbols symbols{"a", "b", "c", "d"};
        ShiftSymbols(symbols, chunks);
        EXPECT_EQ(symbols, after) << chunks;
    }
}

TEST(CirclesRules, EveryOverlapIsListedFromBothSidesAndBothSidesWantTheSameSymbol) {
    // Both maps go from the level to a count: its circles, and the pairs of quarters that overlap.
    const std::map<int, int> circles{{1, 3}, {2, 6}, {3, 8}};
    const std::map<int, int> overlaps{{1, 2}, {2, 6}, {3, 10}};
    for (int level = 1; level <= CIRCLES_LEVELS; ++level) {
        const CirclesLevel tables = CirclesLevelTables(level);
        ASSERT_EQ(tables.circleCollisions.size(), circles.at(level));
        ASSERT_EQ(tables.winSituation.size(), circles.at(level));
        std::set<std::pair<int, int>> shared;
        for (const CircleP10& circle : tables.circleCollisions) {
            for (const CollisionP10& collision : circle.Filled()) {
                const auto& other = tables.circleCollisions.at(collision.circleName).Filled();
                // Seen from the neighbour, the two parts trade roles, so the entry looked for has
                // ownPart and circlePart exchanged. Without it a turn of one circle would not
                // reach the other.
                EXPECT_EQ(std::ranges::count(other, CollisionP10{circle.id, collision.ownPart, collision.circlePart}),
                          1)
                    << level << ": " << circle.id << " and " << collision.circleName;
                // The two quarters lie on top of each other and show one symbol, so a level whose
                // two sides want different ones could not be solved.
                EXPECT_EQ(tables.winSituation.at(circle.id).Type(collision.ownPart),
                          tables.winSituation.at(collision.circleName).Type(collision.circlePart));
                // circle * 4 + part gives each quarter its own number, and minmax sorts the two,
                // so both sides of an overlap yield one entry. Part 3 of circle 0 and part 1 of
                // circle 1 are 3 and 5 from either side.
                shared.insert(
                    std::minmax(circle.id * 4 + collision.ownPart, collision.circleName * 4 + collision.circlePart));
            }
        }
        EXPECT_EQ(shared.size(), overlaps.at(level)) << level;
    }
    EXPECT_THROW(CirclesLevelTables(4), std::out_of_range);
}

TEST(CirclesRules, ATurnHidesTheNeighboursQuartersAndThenGivesThemItsNewSymbols) {
    CirclesBoard board(CirclesLevelTables(1), Labelled(3));
    // Circle 0 shares its part 3 with part 1 of circle 1, and its part 2 with part 0 of circle 2.
    // Pressing hides just those two neighbouring quarters, so that the turning circle shows in
    // their place.
    board.Press(0);
    EXPECT_TRUE(board.IsHidden(1, 1));
    EXPECT_TRUE(board.IsHidden(2, 0));
    EXPECT_FALSE(board.IsHidden(0, 3) || board.IsHidden(1, 0) || board.IsHidden(2, 1));

    // Shift moves the symbols of the turning circle alone. Update then copies them into the shared
    // quarters and shows those again, so the two belong in this order.
    board.Shift(0, 1);
    EXPECT_EQ(board.Symbols(0), (CircleSymbols{"c0p3", "c0p0", "c0p1", "c0p2"}));
    EXPECT_EQ(board.Symbols(1).at(1), "c1p1") << "the neighbours wait for the end of the turn";
    board.Update();
    // Circle 0's part 3 now holds c0p2, which lands in part 1 of circle 1. The other three
    // quarters keep their own symbols.
    EXPECT_EQ(board.Symbols(1), (CircleSymbols{"c1p0", "c0p2", "c1p2", "c1p3"}));
    EXPECT_EQ(board.Symbols(2), (CircleSymbols{"c0p1", "c2p1", "c2p2", "c2p3"}));
    EXPECT_FALSE(board.IsHidden(1, 1) || board.IsHidden(2, 0));

    // A circle on the edge carries its symbol only into the one part that it shares.
    board.Turn(1, -1);
    // Turn does the whole sequence at once. Circle 1 moves back by one, so c1p2 comes to its part
    // 1 and from there into part 3 of circle 0.
    EXPECT_EQ(board.Symbols(1), (CircleSymbols{"c0p2", "c1p2", "c1p3", "c1p0"}));
    EXPECT_EQ(board.Symbols(0), (CircleSymbols{"c0p3", "c0p0", "c0p1", "c1p2"}));
    EXPECT_EQ(board.Symbols(2).at(0), "c0p1");
}

TEST(CirclesRules, ACheckNamesEachRightCircleAndSolvesOnlyWhenAllAreRight) {
    CirclesBoard board = CirclesBoard::Solved(CirclesLevelTables(2));
    EXPECT_TRUE(board.CheckForWin().solved);
    // Circle 4 is all one symbol, so its turn changes nothing.
    board.Turn(4, 1);
    EXPECT_TRUE(board.CheckForWin().solved);
    // Turning circle 1 spoils circle 4 as well, since the two share a quarter: two circles are
    // wrong after one turn.
    board.Turn(1, 1);
    const CirclesBoard::Check check = board.CheckForWin();
    EXPECT_FALSE(check.solved);
    EXPECT_THAT(check.circleRight, ElementsAre(true, false, true, true, false, true));

    CirclesLevel partial = CirclesLevelTables(1);
    // With the entry of circle 1 gone, that of circle 2 moves up to index 1. The result still has
    // one place per circle, with no value for circle 1 and circle 2 right in its own place.
    partial.winSituation.erase(partial.winSituation.begin() + 1);
    const CirclesBoard::Check unlisted =
        CirclesBoard(partial, CirclesBoard::Solved(CirclesLevelTables(1)).AllSymbols()).CheckForWin();
    EXPECT_THAT(unlisted.circleRight, ElementsAre(true, std::nullopt, true))
        << "a circle that the win table leaves out is not checked";
    EXPECT_TRUE(unlisted.solved);
}

TEST(CirclesRules, EachLevelStartsUnsolvedAndItsSolutionSolvesItOnlyAtTheLastTap) {
    for (int level = 1; level <= CIRCLES_LEVELS; ++level) {
        std::vector<CircleSymbols> start = CirclesStart(level);
        for (const CircleSymbols& circle : start)
            EXPECT_EQ(std::ranges::count(circle, std::string(PIEZA4_ALTERNATE)), 0) << "the scene names the filler";
        CirclesBoard board(CirclesLevelTables(level), start);
        // The board is played with the filler under its other name, the one that the sand basin
        // shows, and the same taps must still solve it.
        board.Rename(PIEZA4, PIEZA4_ALTERNATE);
        for (const int tap : CirclesSolution(level)) {
            // Asked before each tap, so a solution that came right too early, or a level that
            // started solved, would fail.
            EXPECT_FALSE(board.CheckForWin().solved) << level;
            // The direction comes from the type of the tapped circle, so a solution lists just the
            // circles.
            board.Turn(tap, TurnOf(CirclesTypes(level)[tap]).chunksToMove);
        }
        EXPECT_TRUE(board.CheckForWin().solved) << level;
    }
}

TEST(CirclesRules, ABoardThatDoesNotFitItsTablesIsRefused) {
    // Level 2 has six circles, and symbols for three are not enough.
    EXPECT_THROW(CirclesBoard(CirclesLevelTables(2), Labelled(3)), std::invalid_argument);
    CirclesLevel broken = CirclesLevelTables(1);
    // Parts run from 0 to 3, so 4 is the first value outside.
    broken.circleCollisions.at(0).collisions.at(0).circlePart = 4;
    EXPECT_THROW(CirclesBoard(broken, Labelled(3)), std::invalid_argument);
    // This replaces the bad part, so that the bad circle is the one thing left to refuse: with
    // three circles, 3 is the first index outside.
    broken.circleCollisions.at(0).collisions.at(0) = {3, 0, 0};
    EXPECT_THROW(CirclesBoard(broken, Labelled(3)), std::invalid_argument);

    CircleP10 full;
    for (int slot = 0; slot < CircleP10::MAX_COLLISIONS; ++slot)
        full.AddCollision(slot, 0, slot);
    // Four collisions fill a circle. The fifth throws and leaves the four as they were.
    EXPECT_THROW(full.AddCollision(4, 0, 0), std::length_error);
    EXPECT_EQ(full.Filled().size(), 4);
}

class CirclesSceneTest : public PuzzleTest {
protected:
    static ControllerPuzzle10& Puzzle() { return *ControllerPuzzle10::instance; }
    static LevelP10& Level() { return *Puzzle().LevelController(); }
    static std::string SymbolOn(int circle, int part) {
        const std::string& name = Level().Circle(circle)->piezasRenderer.at(part)->GetSprite().Name();
        // Sprite names are paths, and the symbol is what follows the last slash. With no slash
        // rfind gives npos, and adding 1 makes it 0, which keeps the whole name.
        return name.substr(name.rfind('/') + 1);
    }
    static CircleSymbols Shown(int circle) {
        CircleSymbols symbols;
        for (int part = 0; part < TOTAL_CIRCLE_PARTS; ++part)
            symbols.at(part) = SymbolOn(circle, part);
        return symbols;
    }
    // Press and release follow each other without a wait, at the circle's middle. The turn has
    // just begun when this returns, so the caller waits for its end.
    void TapCircle(int circle) {
        Player().Press(Camera::WorldToScreen(Level().FindCircle(circle).WorldPosition()));
        Player().Release();
    }
    // The lamp that lights when the circle is right. Its counterpart hintPRE shows while the
    // circle is wrong.
    static SpriteRenderer& Lamp(int circle) {
        return *Level().FindCircle(circle).Get<CircleHintLink>()->hintController->hintPOST;
    }
};

/// Each test runs by mouse and again by gamepad.
class CirclesTest : public CirclesSceneTest, public testing::WithParamInterface<bool> {
protected:
    void Open(std::string_view puzzle) {
        // The pad is plugged in after the scene is open, and the mouse runs pass false here.
        PuzzleTest::Open(puzzle);
        Player().PlugPad(GetParam());
    }
};

TEST_P(CirclesTest, ATapTurnsTheCircleAQuarterAndEndsAsAChangeOfSymbols) {
    Open("puzzle_10");
    Walk("wait 2");
    // Copied before the turn, so that the result can be worked out from what the scene showed and
    // not from the tables.
    const CircleSymbols before = Shown(0);
    const CircleSymbols neighbour = Shown(1);
    if (GetParam()) {
        Walk("pad DPadRight\nwait 0.1");
        ASSERT_EQ(Puzzle().CurrentFocusedPiece(), Level().Circle(0).Get()) << "the first push focuses circle 0";
        Walk("pad Action1");
    } else {
        TapCircle(0);
    }
    // A quarter of a second is past the middle of the turn but before its end, so the angle must
    // lie between 45 and 90.
    Walk("wait 0.25");
    const Object& circle = Level().FindCircle(0);
    EXPECT_GT(circle.Rotation(), 45) << "circle 0 turns anticlockwise";
    EXPECT_LT(circle.Rotation(), 90);
    EXPECT_FALSE(Level().FindPieceForCircle(1, 1).IsActive()) << "the shared quarter shows circle 0's";
    // Both ways of starting a turn are tried while circle 0 is still moving, and neither may have
    // an effect.
    if (GetParam())
        Walk("pad Action1");
    TapCircle(2);

    Walk("wait 0.4");
    // At the end the object goes back to angle 0 and its symbols move on instead, so the angle
    // does not add up over several turns.
    EXPECT_EQ(circle.Rotation(), 0);
    CircleSymbols turned = before;
    ShiftSymbols(turned, 1);
    EXPECT_EQ(Shown(0), turned);
    EXPECT_EQ(Shown(1), (CircleSymbols{neighbour[0], turned[3], neighbour[2], neighbour[3]}));
    EXPECT_TRUE(Level().FindPieceForCircle(1, 1).IsActive());
    EXPECT_EQ(Level().FindCircle(2).Rotation(), 0) << "no second turn starts while one runs";
    EXPECT_EQ(sounds->Count("rotate_rotation"), 1);
    EXPECT_TRUE(Puzzle().CircleHint().IsActive());
    EXPECT_EQ(Puzzle().CircleHint().WorldPosition(), circle.WorldPosition());
}

TEST_P(CirclesTest, ThreeLevelsInTurnAndAReportFourSecondsAfterTheLastTurn) {
    Open("puzzle_10");
    std::vector<int> levels;
    double lastTurn = 0;
    while (reports->times.empty()) {
        ASSERT_LT(Clock::Time(), 120) << "the puzzle is not solved";
        // A false answer means that no turn was made, for example while a level is changing. Time
        // must then be moved on by a frame, or the loop would not end.
        if (walk::MakePuzzleMove(Player())) {
            // Overwritten at each turn, so after the loop it holds the time of the last one.
            lastTurn = Clock::Time();
            if (levels.empty() || levels.back() != Puzzle().CurrentLevel())
                levels.push_back(Puzzle().CurrentLevel());
        } else {
            Player().Frame();
        }
    }
    EXPECT_THAT(levels, ElementsAre(1, 2, 3));
    // The solver comes back once the turn has been checked, within a frame of its end.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(lastTurn + 4, SLACK)));
    EXPECT_EQ(Puzzle().CurrentLevel(), Puzzle().MaxLevels());
    EXPECT_FALSE(Puzzle().CircleHint().IsActive());
    Walk(R"(see "Solved")");
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    // Circles may come right, be spoiled and come right again, so the chimes have a lower bound
    // and no exact number.
    EXPECT_GE(sounds->Count("rotate_solve"), 3);
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Spheres));
}

TEST_F(CirclesSceneTest, ACircleThatComesRightLightsItsLampOnceAndASpoilingTurnDimsIt) {
    Open("puzzle_10");
    Walk("wait 2");
    // Circle 2 wants a gold coin where it meets circle 0, and circle 0's turn brings it one.
    TapCircle(0);
    Walk("wait 1.6");
    EXPECT_EQ(Lamp(2).Alpha(), 1);
    EXPECT_EQ(Lamp(1).Alpha(), 0);
    EXPECT_EQ(sounds->Count("rotate_solve"), 1);

    TapCircle(2);
    Walk("wait 0.6");
    EXPECT_EQ(sounds->Count("rotate_solve"), 1) << "a check of a right circle does not chime again";
    Walk("wait 1");
    EXPECT_EQ(Lamp(2).Alpha(), 0);
    EXPECT_EQ(Level().FindCircle(2).Get<CircleHintLink>()->hintController->hintPRE->Alpha(), 1);
    // The earlier tap and these three make a full circle, which brings back the symbols. Each
    // needs its wait, since a tap during a turn is ignored.
    for (int turn = 0; turn < 3; ++turn) {
        TapCircle(2);
        Walk("wait 0.6");
    }
    EXPECT_EQ(sounds->Count("rotate_solve"), 2) << "four quarters bring it back";
    EXPECT_EQ(Puzzle().CurrentLevel(), 1);
}

TEST_F(CirclesSceneTest, ATurnInTheFirstSecondIsNotCutShortByTheEndOfTheShow) {
    Open("puzzle_10");
    const SpriteRenderer& part = *Level().Circle(0)->piezasRenderer.at(0);
    ASSERT_EQ(part.Alpha(), 0) << "level 1 is still waiting to fade in";
    Walk("wait 0.3");
    TapCircle(0);
    // The fade starts as the show ends.
    while (part.Alpha() == 0)
        Player().Frame();
    // The angle is not 0, so circle 0 is still turning as the show ends. The end of the show must
    // not lift the block that the turn has set, and the tap on circle 1 tests that: one turn sound
    // in all.
    ASSERT_NE(Level().FindCircle(0).Rotation(), 0) << "the show has ended during the turn";
    TapCircle(1);
    Walk("wait 0.6");
    EXPECT_EQ(sounds->Count("rotate_rotation"), 1);
    EXPECT_FALSE(Puzzle().IsBlocked());
}

TEST_F(CirclesSceneTest, TheGamepadWaitsBehindTheExitDialogWhileTapsStillTurn) {
    Open("puzzle_10");
    Player().PlugPad(true);
    // The first push sets the focus on circle 0 and the second moves it down to circle 1, so the
    // select sound rings twice.
    Walk("wait 2\npad DPadDown\nwait 0.1\npad DPadDown\nwait 0.1");
    ASSERT_EQ(Puzzle().CurrentFocusedPiece(), Level().Circle(1).Get()) << "circle 1 lies below circle 0";
    EXPECT_EQ(sounds->Count("rotate_select"), 2);
    // Directional pad and stick are both tried behind the dialog. Focus and sound count must stay
    // as they were.
    Walk("pad Start\nsee \"Leave for now?\" 1\npad DPadUp\nstick right 0 1 0.2");
    ASSERT_TRUE(menus::WarningExit::BlocksInput());
    EXPECT_EQ(Puzzle().CurrentFocusedPiece(), Level().Circle(1).Get());
    EXPECT_EQ(sounds->Count("rotate_select"), 2);
    TapCircle(0);
    EXPECT_EQ(sounds->Count("rotate_rotation"), 1);
    EXPECT_TRUE(menus::WarningExit::BlocksInput());
}

TEST_F(CirclesSceneTest, ALevelChangeLeavesNoFocus) {
    Open("puzzle_10");
    Player().PlugPad(true);
    Walk("wait 2");
    while (Puzzle().CurrentLevel() == 1)
        if (!walk::MakePuzzleMove(Player()))
            Player().Frame();
    EXPECT_EQ(Puzzle().CurrentFocusedPiece(), nullptr);
    EXPECT_FALSE(Puzzle().CircleHint().IsActive());
    Walk("wait 1.5\npad DPadLeft\nwait 0.1");
    // Level() is the second level by now, and the first push focuses its circle 0 whichever way it
    // points.
    EXPECT_EQ(Puzzle().CurrentFocusedPiece(), Level().Circle(0).Get());
}

TEST_F(CirclesSceneTest, TheStoryCanFillTheBasinWithSandAndNothingElseChanges) {
    Script("Chapter1", R"(
        == E_0
        Ready.
        @option Puzzle Begin&Begin
        == Puzzle
        @set $alternatePuzzleCircles = '1'
        @do PlayPuzzleScene Flow puzzle_10
        @do PlayScreenScene Flow
        Solved.
    )");
    Walk("enter");
    Walk("answer \"Begin\"\nscene 19\nwait 2");
    EXPECT_TRUE(Puzzle().IsAlternatePuzzle());
    EXPECT_EQ(Named("background").Get<SpriteRenderer>()->GetSprite().Name(), "puzzles/circles/basin/dunes");
    const std::vector<CircleSymbols> start = CirclesStart(1);
    for (int circle = 0; circle < 3; ++circle) {
        CircleSymbols expected = start.at(circle);
        // The filler is the one symbol that the sand basin renames; the rest must match the
        // ordinary start of level 1.
        std::ranges::replace(expected, std::string(PIEZA4), std::string(PIEZA4_ALTERNATE));
        EXPECT_EQ(Shown(circle), expected);
    }
    Walk(R"(play 40 "Solved")");
}

TEST_F(CirclesSceneTest, TheBasinIsWaterUnlessTheStorySaysOne) {
    Open("puzzle_10");
    EXPECT_FALSE(Puzzle().IsAlternatePuzzle());
    EXPECT_EQ(Named("background").Get<SpriteRenderer>()->GetSprite().Name(), "puzzles/circles/basin/fountain");
}

TEST_F(CirclesSceneTest, ABypassReportsAfterTwoSecondsWhileALevelIsInPlay) {
    Open("puzzle_10");
    Walk("tap @AdsButton\nwait 3\ntap @AdsButton\nwait 3");
    // The bypass comes right after the tap, while circle 0 is still turning, and the report must
    // still come 2 seconds later.
    TapCircle(0);
    Walk("poke @BypassPuzzleButton");
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed + 2, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
}

INSTANTIATE_TEST_SUITE_P(, CirclesTest, testing::Bool(), PuzzleInputTest::NameOf);

} // namespace
} // namespace veyla::puzzles

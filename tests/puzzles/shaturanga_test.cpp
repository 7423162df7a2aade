/*
 * Tests the shaturanga puzzle on two levels. The first tests drive a bare Tablero09 with a seeded
 * Random, bringing pieces to chosen cells with Put and asking CheckPieza for the verdict. The
 * later ones play the scene inside the whole game, and there Controller(), Board() and Pieza()
 * read the scene's single controller, so they may be used only after Open. Positions reach a walk
 * through PlaceOf, which turns points of the world or cells of the board into screen places.
 */
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scaling/object_scalers.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/shaturanga/controller_puzzle_09.h"
#include "puzzles/shaturanga/preview_shaturanga_mobile.h"
#include "walk/solvers/solvers.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;

// In STARTS_LOCKED the field i holds the number of a piece and not a column, so the search
// compares that field alone.
bool IsStartLocked(int index) {
    return std::ranges::count(Tablero09::STARTS_LOCKED, index, &Position::i) > 0;
}

/// Puts a piece on a cell facing a way, first moving whoever stands there to a cell that is nobody's target.
void Put(Tablero09& board, int index, int i, int j, int rotation) {
    // Drop refuses a cell that another piece holds, so the occupant has to leave first.
    if (const std::optional<int> other = board.At(i, j); other && other != index) {
        bool moved = false;
        // Columns and rows 2 to 5 are tried in turn. Drop itself turns down the blocked centre and
        // taken cells, and both loops stop at the first cell that accepts the piece.
        for (int ci = 2; ci < 6 && !moved; ++ci)
            for (int cj = 2; cj < 6 && !moved; ++cj)
                moved = !board.IsZonePosition(ci, cj) && board.Drop(*other, ci, cj);
        ASSERT_TRUE(moved);
    }
    // A piece that already stands there is not dropped again, because Drop also refuses a piece's
    // own cell.
    if (board.At(i, j) != index) {
        ASSERT_TRUE(board.Drop(index, i, j));
    }
    // Three quarter turns reach any facing, as from 90 through 180 and 270 to 0. The limit keeps
    // the loop from running on forever with a locked piece, which refuses to turn.
    for (int turn = 0; turn < 4 && board.Pieza(index).currentRotation != rotation; ++turn)
        board.Rotate(index, DIRECTION::CLOCKWISE);
}

TEST(Tablero09, DealsNoFreePieceOntoTheLastColumnOrRowOrTheCentreAndLocksFiveOnTheirTargets) {
    for (const std::uint64_t seed : {1, 2, 3, 17, 99}) {
        // Deal takes no generator as an argument, so the seeded one is made before the board and
        // stays in scope for the whole turn.
        const Random random(seed);
        Tablero09 board;
        board.Deal();
        for (int k = 0; k < Tablero09::TOTAL_PIEZAS_TO_WIN; ++k) {
            const PiezaState& pieza = board.Pieza(k);
            // The board's cells and the piece's own record must agree. As a cell answers with one
            // piece only, this also proves that no two pieces were dealt onto the same cell.
            EXPECT_EQ(board.At(pieza.i, pieza.j), k) << seed;
            EXPECT_FALSE(Tablero09::IsBlocked(pieza.i, pieza.j));
            EXPECT_EQ(pieza.correctRotation, Tablero09::GOOD_POSITIONS.at(k).rotation);
            if (IsStartLocked(k)) {
                EXPECT_TRUE(pieza.isPiezaLocked && pieza.isPiezaEnPosicionCorrecta) << k;
                EXPECT_EQ(pieza.i, pieza.correctI);
                EXPECT_EQ(pieza.j, pieza.correctJ);
                EXPECT_EQ(pieza.currentRotation, pieza.correctRotation);
            } else {
                // Columns and rows run from 0 to 7, so below 7 means clear of the last one.
                EXPECT_LT(pieza.i, 7) << seed << " " << k;
                EXPECT_LT(pieza.j, 7) << seed << " " << k;
            }
        }
    }
}

TEST(Tablero09, DealsEachRotationAndFacingUpTwiceAsOftenAsEachOther) {
    const Random random(5);
    std::map<int, int> counts;
    for (int deal = 0; deal < 200; ++deal) {
        Tablero09 board;
        board.Deal();
        for (int k = 0; k < Tablero09::TOTAL_PIEZAS_TO_WIN; ++k)
            if (!board.Pieza(k).isPiezaLocked)
                ++counts[board.Pieza(k).currentRotation];
    }
    // This must come before the ratios: reading a missing angle with counts[rotation] would insert
    // a zero and divide by it. It also shows that no angle outside the four was dealt.
    ASSERT_EQ(counts.size(), 4);
    // Facing up has two shares of five and each other angle one, so of 1000 free pieces about 400
    // would stand at 0 and 200 at 90. The fixed seed gives the same counts on each run.
    for (const int rotation : {90, 180, 270})
        EXPECT_NEAR(static_cast<double>(counts[0]) / counts[rotation], 2, 0.25) << rotation;
}

TEST(Tablero09, FindsTheCellUnderAPieceAndTurnsWithinAWholeCircle) {
    struct Case {
        Vec2 local;
        int column;
        int row;
    };
    const Vec2 centre = Tablero09::CellCentre(2, 3);
    EXPECT_EQ(centre, Vec2(75, -95));
    // A column owns its right edge but not its left: x 90 is column 2, x 91 column 3 and x 60
    // column 1. A row does not lie evenly about its centre at y -95: -89 is still row 2, -91 and
    // -119 are row 3, and -121 is row 4. At x 0 the column is -1, off the board, which Drop must
    // refuse.
    const Case cases[] = {
        {centre, 2, 3},
        {centre + Vec2(0, 6), 2, 2},
        {centre + Vec2(0, 4), 2, 3},
        {centre + Vec2(0, -24), 2, 3},
        {centre + Vec2(0, -26), 2, 4},
        {centre + Vec2(15, 0), 2, 3},
        {centre + Vec2(16, 0), 3, 3},
        {centre + Vec2(-15, 0), 1, 3},
        {{0, -5}, -1, 0},
    };
    for (const Case& test : cases) {
        const auto [column, row] = Tablero09::DropCell(test.local);
        EXPECT_EQ(column, test.column) << test.local.x << "," << test.local.y;
        EXPECT_EQ(row, test.row) << test.local.x << "," << test.local.y;
    }
    // Angles stay within 0 to 270: a turn back from 0 gives 270 and not -90, and a turn on from
    // 270 gives 0 and not 360.
    EXPECT_EQ(Tablero09::Turned(0, DIRECTION::COUNTER_CLOCKWISE), 270);
    EXPECT_EQ(Tablero09::Turned(270, DIRECTION::CLOCKWISE), 0);
    EXPECT_EQ(Tablero09::Turned(90, DIRECTION::CLOCKWISE), 180);
}

TEST(Tablero09, RefusesDropsOffTheBoardOnTheCentreOnAnotherPieceAndOnItsOwnCell) {
    const Random random(3);
    Tablero09 board;
    board.Deal();
    const int free = 0;
    // This is a reference into the board, so the last check reads the position after all seven
    // tries and would notice a piece that had moved.
    const PiezaState& pieza = board.Pieza(free);
    const int other = pieza.i == 0 && pieza.j == 0 ? 1 : 0;
    for (const auto [i, j] : std::vector<std::array<int, 2>>{{-1, 0},
                                                             {8, 2},
                                                             {2, 8},
                                                             {3, 3},
                                                             {4, 4},
                                                             {pieza.i, pieza.j},
                                                             {board.Pieza(other + 4).i, board.Pieza(other + 4).j}})
        EXPECT_FALSE(board.Drop(free, i, j)) << i << "," << j;
    EXPECT_EQ(board.At(pieza.i, pieza.j), free);
}

TEST(Tablero09, APawnIsRightAnywhereOnItsSegmentAndOthersOnlyOnTheirOwnCell) {
    const Random random(8);
    Tablero09 board;
    board.Deal();
    // Pawns 0 and 1 of the LEFT army on each other's cells.
    Put(board, 0, 1, 1, 270);
    Put(board, 1, 1, 0, 270);
    // Both pawns are placed before either is checked, since a successful check locks the piece
    // where it stands.
    for (const int pawn : {0, 1}) {
        ASSERT_TRUE(board.CheckPieza(pawn)) << pawn;
        EXPECT_TRUE(board.Pieza(pawn).isPiezaLocked);
        EXPECT_FALSE(board.Rotate(pawn, DIRECTION::CLOCKWISE)) << "a right piece no longer turns";
    }
    // The UP army's horse on its own cell facing another way, on the UP ship's cell, and elsewhere.
    const int horse = 13;
    // A horse that is not right gets one of two borders. The right cell with the wrong facing and
    // another cell of its own army both give IN_ZONE; a cell away from its army gives OUT. The
    // right placement is left to the end because it locks the horse.
    Put(board, horse, 6, 0, 90);
    EXPECT_FALSE(board.CheckPieza(horse));
    EXPECT_EQ(board.Pieza(horse).border, PiezaBorder::IN_ZONE);
    Put(board, horse, 7, 0, 0);
    EXPECT_FALSE(board.CheckPieza(horse));
    EXPECT_EQ(board.Pieza(horse).border, PiezaBorder::IN_ZONE);
    Put(board, horse, 3, 2, 0);
    EXPECT_FALSE(board.CheckPieza(horse));
    EXPECT_EQ(board.Pieza(horse).border, PiezaBorder::OUT);
    Put(board, horse, 6, 0, 0);
    EXPECT_TRUE(board.CheckPieza(horse));
    EXPECT_EQ(board.Pieza(horse).border, PiezaBorder::CORRECT);
}

TEST(Tablero09, SealsEachArmyWithItsEighthRightPieceAndIsSolvedWithTheThirtySecond) {
    const Random random(11);
    Tablero09 board;
    board.Deal();
    std::vector<SymbolType09> sealed;
    int wins = 0;
    // Pieces are placed by rising number, and that alone fixes the order of the armies expected at
    // the end. Those dealt locked are passed over but already count as right.
    for (int k = 0; k < Tablero09::TOTAL_PIEZAS_TO_WIN; ++k) {
        if (board.Pieza(k).isPiezaLocked)
            continue;
        // A pawn goes to the first cell of its segment where no right piece stands.
        Position target = Tablero09::GOOD_POSITIONS.at(k);
        if (const auto& segment = board.Pieza(k).peon)
            for (int i = segment->toI; i >= segment->fromI; --i)
                for (int j = segment->toJ; j >= segment->fromJ; --j)
                    if (const auto there = board.At(i, j); !there || !board.Pieza(*there).isPiezaEnPosicionCorrecta)
                        target = {i, j, target.rotation};
        Put(board, k, target.i, target.j, target.rotation);
        const std::optional<Tablero09::Change> change = board.CheckPieza(k);
        // CheckPieza gives nothing for a piece that is not right, so this also guards the reads of
        // change below.
        ASSERT_TRUE(change) << k;
        if (change->sealed) {
            sealed.push_back(*change->sealed);
            for (const int member : Tablero09::ArmyOf(*change->sealed))
                EXPECT_TRUE(board.Pieza(member).isPiezaSuperLocked) << member;
        }
        wins += change->won ? 1 : 0;
        // Comparing after each piece shows that the win comes neither early nor late, and the
        // tally of wins shows that it comes once.
        EXPECT_EQ(change->won, board.CountRight() == Tablero09::TOTAL_PIEZAS_TO_WIN);
    }
    EXPECT_THAT(sealed, ElementsAre(SymbolType09::LEFT, SymbolType09::UP, SymbolType09::RIGHT, SymbolType09::DOWN));
    EXPECT_EQ(wins, 1);
    // Piece 0 is still right, so the check gives a change again, but one without a sealed army.
    EXPECT_FALSE(board.CheckPieza(0)->sealed) << "an army is sealed once";
}

TEST(PieceData, ReadsItsRowsAsColumnsOfItsGridAndCountsTheActiveCells) {
    PieceData shape;
    EXPECT_EQ(shape.GetCountActiveCells(), 0);
    shape.cells.at(0).row = {true, false, true};
    shape.cells.at(2).row = {false, true};
    // Entry 0 of the cells becomes grid.at(0), and so on. The reads use at(), which throws beyond
    // the end, so the short row {false, true} must also have been filled up to at least three
    // places.
    const std::vector<std::vector<bool>> grid = shape.GetCells();
    EXPECT_TRUE(grid.at(0).at(2));
    EXPECT_TRUE(grid.at(2).at(1));
    EXPECT_FALSE(grid.at(2).at(2)) << "a short row leaves the rest empty";
    EXPECT_EQ(shape.GetCountActiveCells(), 3);
}

ControllerPuzzle09& Controller() {
    return *ControllerPuzzle09::instance;
}

const Tablero09& Board() {
    return Controller().Board();
}

PiezaPuzzle09& Pieza(int index) {
    return *Controller().piezas().at(index);
}

/// A walk's place for a point of the world.
std::string PlaceOf(Vec2 world) {
    const Vec2 point = Camera::WorldToScreen(world);
    // Walks measure from the top and the camera from the bottom: on a screen 720 high, y 100
    // becomes 620.
    return fmt::format("{} {}", point.x, static_cast<float>(Screen::Height()) - point.y);
}

std::string PlaceOf(const PiezaPuzzle09& pieza) {
    return PlaceOf(pieza.GetObject().WorldPosition());
}

std::string PlaceOf(int i, int j) {
    // Cell centres are local to the board, so they go through its transform and stay right when
    // the board is moved or scaled.
    return PlaceOf(Controller().Parts().tablero->ToWorld().Point(Tablero09::CellCentre(i, j)));
}

float Alpha(const Handle<SpriteRenderer>& sprite) {
    return sprite->Alpha();
}

/// The first piece that is not right, which can be turned and carried.
PiezaPuzzle09& FreePieza() {
    for (const Handle<PiezaPuzzle09>& pieza : Controller().piezas())
        if (!pieza->IsLocked())
            return *pieza;
    // There is no piece to return a reference to, so this throws, which GoogleTest reports as a
    // failure.
    throw std::logic_error("every piece is right");
}

using ShaturangaTest = PuzzleInputTest;

TEST_P(ShaturangaTest, ReportsThreeSecondsAfterTheLastPieceWithTheCompletionImageAndEachArmySealed) {
    Open("puzzle_09");
    const ShaturangaParts& parts = Controller().Parts();
    EXPECT_EQ(Alpha(parts.winPieza), 0);
    EXPECT_EQ(Alpha(parts.boardSymbols.upSymbol), 0);
    // The assertion ends the test when the solver finds no move; without it the loop would never
    // finish.
    while (Board().CountRight() < Tablero09::TOTAL_PIEZAS_TO_WIN)
        ASSERT_TRUE(walk::MakePuzzleMove(Player()));
    const double solved = Clock::Time();
    EXPECT_EQ(Alpha(parts.winPieza), 1) << "at once";
    // Long enough for the emblems to be fully shown, yet still ahead of the report.
    Walk("wait 1.6");
    for (const Handle<SpriteRenderer>& emblem : {parts.boardSymbols.upSymbol, parts.boardSymbols.downSymbol,
                                                 parts.boardSymbols.leftSymbol, parts.boardSymbols.rightSymbol})
        EXPECT_EQ(Alpha(emblem), 1);
    for (const Handle<PiezaPuzzle09>& pieza : Controller().piezas())
        EXPECT_TRUE(pieza->IsSuperLocked());
    Walk(R"(see "Solved")");
    // The clock was read only once the last move had returned, so the tolerance is wider than
    // SLACK.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(solved + ControllerPuzzle09::WIN_DELAY, 0.6)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 4);
    EXPECT_GT(sounds->Count("puzzle_shaturanga_piece_1"), 0);
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Shaturanga));
    EXPECT_EQ(Interstitials(), 1);
}

TEST_P(ShaturangaTest, TurnsOnlyTheSelectedPieceAndALockedOneNotAtAll) {
    Open("puzzle_09");
    Do("tap @RotateRight\nwait 0.1", "pad LeftBumper\nwait 0.1");
    EXPECT_EQ(sounds->Count("puzzle_shaturanga_rotation"), 0) << "nothing is selected";
    // By mouse a free piece is tapped; by pad the first push of the right stick focuses piece 0.
    PiezaPuzzle09& chosen = GetParam() ? Pieza(0) : FreePieza();
    // By pad the chosen piece is number 0 whatever the deal did with it, so the test remembers
    // whether it may turn at all.
    const bool wasLocked = chosen.IsLocked();
    const int before = chosen.currentRotation();
    Do(fmt::format("tap {}\nwait 0.1", PlaceOf(chosen)), "stick right 1 0 0.1\nwait 0.1");
    ASSERT_EQ(Controller().SelectedPieza().Get(), &chosen);
    EXPECT_EQ(sounds->Count("puzzle_shaturanga_piece_pick"), 1);
    Do("tap @RotateRight\nwait 0.1", "pad LeftBumper\nwait 0.1");
    // The sound answers the button and not the turn: it is counted even when the chosen piece is
    // locked and keeps its facing.
    EXPECT_EQ(sounds->Count("puzzle_shaturanga_rotation"), 1);
    EXPECT_EQ(chosen.currentRotation(), wasLocked ? before : Tablero09::Turned(before, DIRECTION::CLOCKWISE));

    // The ship of the LEFT army is dealt on its target, and so locked.
    PiezaPuzzle09& ship = Pieza(4);
    ASSERT_TRUE(ship.IsLocked());
    // This part goes by pointer in both runs, through Walk instead of Do.
    Walk(fmt::format("tap {}\nwait 0.1\ntap @RotateLeft\nwait 0.1", PlaceOf(ship)));
    EXPECT_EQ(Controller().SelectedPieza().Get(), &ship) << "a locked piece can still be selected";
    EXPECT_EQ(sounds->Count("puzzle_shaturanga_rotation"), 2);
    EXPECT_EQ(ship.currentRotation(), 270);
}

TEST_F(PuzzleTest, AShaturangaPieceFollowsThePointerFromFifteenPixelsAndSlidesBackFromARefusedDrop) {
    Open("puzzle_09");
    PiezaPuzzle09& free = FreePieza();
    const Vec2 home = free.GetObject().LocalPosition();
    const Vec2 world = free.GetObject().WorldPosition();
    // Fourteen units are one short of the distance that starts a drag, so the piece must not have
    // stirred.
    Walk(fmt::format("press {}\nmove {} 0.2", PlaceOf(world), PlaceOf(world + Vec2(14, 0))));
    EXPECT_FALSE(free.IsDragging());
    EXPECT_EQ(free.GetObject().LocalPosition(), home);
    Walk(fmt::format("move {} 0.1\nmove {} 0.2", PlaceOf(world + Vec2(15, 0)), PlaceOf(world + Vec2(40, 0))));
    EXPECT_TRUE(free.IsDragging());
    // The drag began at 15, and the pointer then went on to 40, so the piece has moved by the
    // difference, 25.
    EXPECT_NEAR(free.GetObject().WorldPosition().x, world.x + 25, 1) << "it keeps the offset from where it set off";
    // Onto a blocked centre cell: it slides back onto its own.
    Walk(fmt::format("move {} 0.3\nrelease\nwait 0.5", PlaceOf(3, 3)));
    EXPECT_EQ(free.GetObject().LocalPosition(), home);
    EXPECT_EQ(Board().At(free.i(), free.j()), free.Index());
    // The landing sound is heard once, although the drop was refused.
    EXPECT_EQ(sounds->Count("puzzle_shaturanga_piece_1"), 1);
}

TEST_F(PuzzleTest, TheShaturangaBypassReportsAtOnceWithoutTheCompletionImage) {
    Open("puzzle_09");
    Walk("tap @AdsButton\nwait 2\ntap @AdsButton\nwait 2\ntap @BypassPuzzleButton");
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    // The report is due within SLACK of the tap, where a solved board waits for WIN_DELAY.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed, SLACK)));
    EXPECT_EQ(Interstitials(), 0);
}

TEST_F(PuzzleTest, TheShaturangaSticksDoNothingBehindTheExitDialog) {
    Open("puzzle_09");
    Player().PlugPad(true);
    // The same push of the stick focuses piece 0 when no dialog is open, so its having no effect
    // here is due to the dialog.
    Walk("pad Start\nsee \"Leave for now?\" 1\nstick right 1 0 0.1\nwait 0.1");
    EXPECT_FALSE(GamepadShaturangaController::instance->CurrentPieza());
    EXPECT_FALSE(Controller().SelectedPieza());
}

TEST_F(PuzzleTest, ZoomedInTheSelectedShaturangaPieceShowsOnTheRightHalfInsteadOfBesideTheBoard) {
    Open("puzzle_09");
    const auto& mobile = *Named("PreviewMobile").Get<PreviewShaturangaMobile>();
    Walk("tap @ZoomButton\nwait 1");
    // One on the left half, which the panel leaves free.
    const auto shown = std::ranges::find_if(Controller().piezas(), [](const Handle<PiezaPuzzle09>& pieza) {
        const Vec2 at = pieza->GetObject().WorldPosition();
        // The zoomed board reaches past the screen, so the piece must also be at least 40 units
        // inside the top and bottom: with a height of 720 its y lies between -320 and 320.
        return !pieza->IsLocked() && at.x < -30 && std::abs(at.y) < static_cast<float>(Screen::Height()) / 2 - 40;
    });
    ASSERT_NE(shown, Controller().piezas().end());
    Walk(fmt::format("tap {}\nwait 0.6", PlaceOf(**shown)));
    EXPECT_TRUE(mobile.IsShown());
    EXPECT_FALSE(Controller().Parts().holderPreview->IsActive());
    EXPECT_EQ(mobile.Scale(), Named("Board").Get<ScalePuzzleShaturanga>()->scaleDest);
    EXPECT_EQ(Controller().Parts().tablero->Parent()->Scale().x, 2 * mobile.Scale()) << "the board is twice its size";
    // Taken before zooming out, so that only the one further pick is measured.
    const auto picks = sounds->Count("puzzle_shaturanga_piece_pick");
    Walk("tap @ZoomButton\nwait 1");
    EXPECT_FALSE(mobile.IsShown());
    for (const char* part : {"Background", "Plate", "Pieza", "Base", "Glow", "Symbol"}) {
        const Handle<Object> shown =
            Named("PreviewMobile").Find(part == std::string_view("Background") ? part : fmt::format("Holder/{}", part));
        // A part counts as hidden either way, switched off or fully transparent.
        EXPECT_TRUE(!shown->IsActive() || shown->Get<SpriteRenderer>()->Alpha() == 0) << part << " is still seen";
    }
    EXPECT_TRUE(Controller().Parts().holderPreview->IsActive());
    EXPECT_EQ(sounds->Count("puzzle_shaturanga_piece_pick"), picks + 1) << "zooming out selects it again";
}

INSTANTIATE_TEST_SUITE_P(, ShaturangaTest, testing::Bool(), PuzzleInputTest::NameOf);

} // namespace
} // namespace veyla::puzzles

/*
 * Checks the sliding-block puzzle from its grid rules up to the played scene. The first tests
 * build a BlocksGrid by hand and ask how far a block can slide, where a released one snaps and
 * when a release wins; a solver then plays the level tables through the same calls. The fixtures
 * below them open the scene, act through the player and read the outcome from the controller, the
 * scene objects, the counted sounds and the report times. A cell is 20 units wide and rows run
 * downwards, so row 2 lies at y -40. The controller is reached through a static instance, so a
 * test opens the puzzle first.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/blocks/blocks_levels.h"
#include "puzzles/blocks/interactive_block.h"
#include "puzzles/blocks/puzzle_blocks_controller.h"
#include "puzzles/puzzle_fixture.h"
#include "walk/solvers/solvers.h"

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;

constexpr BlockType H = BlockType::HORIZONTAL;
constexpr BlockType V = BlockType::VERTICAL;

/// A grid with the given blocks, each an id in order, at their cells.
BlocksGrid GridOf(const std::vector<BlockLayout>& layouts) {
    BlocksGrid grid;
    // Clear gets the number of blocks before the first Place. Ids run from 0 in list order, which
    // is why the tests can call the front of their list block 0.
    grid.Clear(static_cast<int>(layouts.size()));
    for (int id = 0; id < static_cast<int>(layouts.size()); ++id)
        grid.Place(layouts[id].Shape(id), BlocksGrid::CellPosition(layouts[id].cell));
    return grid;
}

// A range gives positions of the block's left or top cell, not of its far end, so length counts
// against it: three long in a row of six columns stops at column 3, which is 60.
TEST(BlocksGrid, ABlockSlidesBetweenTheNearestOccupiedCellsOrTheEdgesAlongItsOwnAxis) {
    struct Case {
        // The first block is the one under test and the others are obstacles. For a vertical block
        // low and high are y values, so low is the lowest row it can reach.
        std::vector<BlockLayout> blocks;
        int low;
        int high;
    };
    const Case cases[] = {
        // Column 0 free, column 4 taken: columns 0 to 2.
        {{{{1, 2}, 2, H}, {{4, 1}, 2, V}}, 0, 40},
        // Alone in its row, it reaches both walls.
        {{{{2, 3}, 3, H}}, 0, 60},
        // Hemmed in on both sides, it cannot move.
        {{{{2, 0}, 2, H}, {{0, 0}, 2, H}, {{4, 0}, 2, H}}, 40, 40},
        // Three long at the top of an empty column: down to rows 3 to 5 and no further.
        {{{{3, 0}, 3, V}}, -60, 0},
        // Between a block above and one below.
        {{{{3, 2}, 2, V}, {{2, 0}, 2, H}, {{3, 5}, 3, H}}, -60, -20},
    };
    for (const Case& test : cases) {
        // In the last case rows 0 and 5 of column 3 are taken, which leaves rows 1 to 4. A block
        // of two can start at row 1, 2 or 3, so its y runs from -20 down to -60.
        const BlocksGrid grid = GridOf(test.blocks);
        const BlockShape shape = test.blocks.front().Shape(0);
        const BlockRange range = grid.RangeOf(shape);
        if (shape.type == H) {
            EXPECT_EQ(range.leftRealBorder, test.low);
            EXPECT_EQ(range.rightRealBorder, test.high);
        } else {
            EXPECT_EQ(range.bottomRealBorder, test.low);
            EXPECT_EQ(range.topRealBorder, test.high);
        }
        // A drag far beyond either end stops there, and never leaves the block's axis.
        const Vec2 from = BlocksGrid::CellPosition(test.blocks.front().cell);
        // Clamp takes an offset from the start, not a target. The offset is large on both axes, so
        // one comparison shows the limit on the block's own axis and the unchanged coordinate on
        // the other.
        EXPECT_EQ(BlocksGrid::Clamp(shape, range, from, {500, 500}),
                  shape.type == H ? Vec2(test.high, from.y) : Vec2(from.x, test.high));
        EXPECT_EQ(BlocksGrid::Clamp(shape, range, from, {-500, -500}),
                  shape.type == H ? Vec2(test.low, from.y) : Vec2(from.x, test.low));
    }
}

TEST(BlocksGrid, ALetGoBlockSnapsToTheNearerCellAndMovesItsMarksThere) {
    // Ties go to the even column: 30 is 1.5 cells and goes up to 2, 50 is 2.5 and goes down to 2,
    // 70 is 3.5 and goes up to 4.
    const std::pair<float, int> cases[] = {{29, 1}, {31, 2}, {30, 2}, {50, 2}, {9.9f, 0}, {70, 4}};
    for (const auto& [x, column] : cases) {
        // LetGo rewrites the marks, so each release gets a new grid with the block back at column
        // 1.
        BlocksGrid grid = GridOf({{{1, 4}, 2, H}});
        const BlocksGrid::Release release = grid.LetGo({0, 2, 1, H, false}, {x, -80});
        EXPECT_EQ(release.target, Vec2(20 * column, -80)) << x;
        EXPECT_FALSE(release.isWin);
        EXPECT_EQ(grid.PositionOf(0), (Position{column, 4}));
        // The whole row is read, so a mark left behind in the old cells fails the test as surely
        // as a missing new one.
        for (int c = 0; c < BlocksGrid::columns; ++c)
            EXPECT_EQ(grid.At(c, 4), c == column || c == column + 1 ? 0 : BlocksGrid::FREE) << x << " " << c;
    }
    // A vertical block keeps its column, whatever its x says.
    BlocksGrid grid = GridOf({{{5, 0}, 3, V}});
    // y -51 is 2.55 cells down and rounds to row 3, so the block passes from rows 0 to 2 to rows 3
    // to 5.
    EXPECT_EQ(grid.LetGo({0, 1, 3, V, false}, {97, -51}).target, Vec2(100, -60));
    EXPECT_EQ(grid.At(5, 0), BlocksGrid::FREE);
    EXPECT_EQ(grid.At(5, 5), 0);
}

TEST(BlocksGrid, OnlyTheKeyLetGoAgainstTheRightEdgeOfItsRowEndsTheLevel) {
    BlocksGrid grid = GridOf({{{0, 2}, 2, H, true}, {{0, 3}, 2, H}});
    // At 60 the key covers columns 3 and 4, with column 5 still ahead. At 80 it covers 4 and 5 and
    // wins, and its target becomes 120, two cells further on than a block of its length can stand.
    EXPECT_FALSE(grid.LetGo({0, 2, 1, H, true}, {60, -40}).isWin);
    const BlocksGrid::Release out = grid.LetGo({0, 2, 1, H, true}, {80, -40});
    EXPECT_TRUE(out.isWin);
    EXPECT_EQ(out.target, Vec2(120, -40)) << "it glides out onto the tray";
    EXPECT_FALSE(grid.LetGo({1, 2, 1, H, false}, {80, -60}).isWin) << "a wooden block at the edge";
}

// The solver's moves are replayed on the grid itself, so the solver and the grid's ranges have to
// agree on each slide.
TEST(BlocksLevels, EachLevelIsSolvableByItsOwnRangesAndTheKeyAloneLeaves) {
    // The expected lengths of the solver's answers, indexed by level, so there must be one number
    // per entry of BLOCKS_LEVELS. A changed layout can change its number.
    const std::size_t fewest[] = {6, 12, 17};
    for (std::size_t level = 0; level < BLOCKS_LEVELS.size(); ++level) {
        const std::vector<BlockLayout> layouts(BLOCKS_LEVELS[level].begin(), BLOCKS_LEVELS[level].end());
        BlocksGrid grid = GridOf(layouts);
        std::vector<BlockShape> shapes;
        for (int id = 0; id < static_cast<int>(layouts.size()); ++id)
            shapes.push_back(layouts[id].Shape(id));
        EXPECT_EQ(std::ranges::count_if(shapes, &BlockShape::isKey), 1);

        const auto moves = SolveBlocks(shapes, grid.Positions());
        ASSERT_TRUE(moves) << "level " << level + 1;
        EXPECT_EQ(moves->size(), fewest[level]);
        // Played as a player would: each slide within the range of its grab.
        bool won = false;
        for (const BlockMove& move : *moves) {
            const BlockShape& shape = shapes.at(move.id);
            // The range is asked for again on each move, because the LetGo of the move before has
            // changed the marks.
            const BlockRange range = grid.RangeOf(shape);
            const Vec2 from = BlocksGrid::CellPosition(grid.PositionOf(move.id));
            // Clamp wants the way to go, so the start is taken off the wanted cell. A slide that
            // something blocks comes back short and fails the next check.
            const Vec2 to = BlocksGrid::Clamp(shape, range, from, BlocksGrid::CellPosition(move.to) - from);
            ASSERT_EQ(to, BlocksGrid::CellPosition(move.to)) << "level " << level + 1 << " block " << move.id;
            // Read before the release: a win on an earlier move would mean that the solution has
            // moves to spare.
            ASSERT_FALSE(won);
            won = grid.LetGo(shape, to).isWin;
        }
        EXPECT_TRUE(won);
    }
    // Shut in, the key has no way.
    const std::vector<BlockShape> boxed{{0, 2, 1, H, true}, {1, 1, 3, V, false}, {2, 1, 3, V, false}};
    // The two uprights fill column 2 from row 0 to row 5, so neither can move and the key stays in
    // columns 0 and 1. The answer must be no list at all, since an empty list would mean already
    // solved.
    EXPECT_FALSE(SolveBlocks(boxed, {{0, 2}, {2, 0}, {2, 3}}));
}

class BlocksTest : public PuzzleInputTest {
protected:
    static PuzzleBlocksController& Puzzle() { return *PuzzleBlocksController::instance; }
    static float Scale() { return static_cast<float>(PerfectPixel::Scale()); }
    /// Inactive ones too, which a search by name passes over.
    static Object& Level(int number) { return Named("Box").Child(2 + number); }

    void PlayUntil(const std::function<bool()>& condition, double seconds) {
        Player().Require(
            [&] {
                // The condition is read before the move, so that a state already reached gets no
                // further move, and again after it, so that the move which brings it about can end
                // the wait.
                if (!condition())
                    walk::MakePuzzleMove(Player());
                return condition();
            },
            seconds, "the blocks have not got there");
    }
};

TEST_P(BlocksTest, ThreeLevelsOfKeysReportTheWinThreeAndAHalfSecondsAfterTheLastRelease) {
    Open("puzzle_07");
    EXPECT_EQ(Named("Box").WorldPosition(), Vec2(-75, 60) * Scale());
    EXPECT_EQ(Named("WinArea").LocalPosition(), Vec2(120, -39));
    EXPECT_TRUE(Level(1).IsActive());
    EXPECT_FALSE(Level(2).IsActive());
    // Row 2 at the start: the key, id 0, covers columns 0 and 1, and block 2 stands in its way at
    // column 5.
    EXPECT_EQ(Puzzle().Grid().At(0, 2), 0);
    EXPECT_EQ(Puzzle().Grid().At(1, 2), 0);
    EXPECT_EQ(Puzzle().Grid().At(5, 2), 2);
    EXPECT_EQ(Puzzle().Grid().At(0, 0), BlocksGrid::FREE);

    // Taken while level 1 is up, since the same renderer shows another sprite once level 2 begins.
    const Sprite level1Background = Named("Attic").Get<SpriteRenderer>()->GetSprite();
    PlayUntil([] { return Puzzle().CurrentLevel() == 2; }, 600);
    EXPECT_FALSE(Level(1).IsActive());
    EXPECT_TRUE(Level(2).IsActive());
    EXPECT_NE(Named("Attic").Get<SpriteRenderer>()->GetSprite().Name(), level1Background.Name());
    EXPECT_EQ(sounds->Count("puzzle_blocks_metal_cling"), 1);
    EXPECT_GE(sounds->Count("puzzle_blocks_metal_slide"), 1);

    // The level number is already 3 when the last box opens, so the lock is needed too: it tells
    // that the last key has been let go at the edge.
    PlayUntil([] { return Puzzle().CurrentLevel() == 3 && Puzzle().IsLocked(); }, 1200);
    const double released = Clock::Time();
    Object& key = Puzzle().LevelBlocks().front()->GetObject();
    // The key is still gliding here, so just its row is checked; x is compared after 0.6 seconds,
    // when it rests at 120.
    EXPECT_EQ(key.LocalPosition().y, -40);
    Walk("wait 0.6");
    EXPECT_EQ(key.LocalPosition(), Vec2(120, -40)) << "out on the tray";
    Walk("see \"Solved\" 10");
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(released + 3.5, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Box));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    // One cling for each key that gets out: one after level 1, three at the end.
    EXPECT_EQ(sounds->Count("puzzle_blocks_metal_cling"), 3);
}

INSTANTIATE_TEST_SUITE_P(, BlocksTest, testing::Bool(), PuzzleInputTest::NameOf);

// Drags chosen blocks with the mouse, for moves that the solver would not make.
class BlocksPointerTest : public PuzzleTest {
protected:
    static PuzzleBlocksController& Puzzle() { return *PuzzleBlocksController::instance; }

    /// By the mouse, in the box's units.
    void Drag(const std::string& name, Vec2 by) {
        Object& block = Named(name);
        // The press lands on the middle of the block wherever it has slid to. The offset is
        // multiplied by the pixel scale to turn box units into world units, and the wait lets the
        // block settle before a test reads its place.
        const Vec2 from = block.Get<SpriteRenderer>()->WorldBounds().Centre();
        const float scale = static_cast<float>(PerfectPixel::Scale());
        Player().Press(Camera::WorldToScreen(from));
        Player().Move(Camera::WorldToScreen(from + by * scale), 0.3);
        Player().Release();
        Walk("wait 0.6");
    }
};

TEST_F(BlocksPointerTest, ADragStopsAtTheNextBlockAndAWoodenBlockNamedKeyRingsAsMetalWithoutWinning) {
    Open("puzzle_07");
    Walk("wait 1.1");
    // The vertical block at column 4, rows 2 and 3, is pushed far down: the long block in row 4 stops it.
    Drag("Block3", {0, -100});
    EXPECT_EQ(Named("Block3").LocalPosition(), Vec2(80, -40));
    EXPECT_EQ(sounds->Count("puzzle_blocks_metal_slide"), 0);
    // Either of two wood sounds may ring, so they are added up. One is counted although the block
    // ends in the cell where it began.
    const std::size_t woodSounds =
        sounds->Count("puzzle_blocks_wood_slide_1") + sounds->Count("puzzle_blocks_wood_slide_2");
    EXPECT_EQ(woodSounds, 1);

    // Up two cells, half of it by a let-go past the middle of a cell.
    Drag("Block3", {0, 31});
    // From y -40 the drag ends at -9, which is 0.45 of a cell and rounds to row 0. The block then
    // covers rows 0 and 1, so row 2 must be free.
    EXPECT_EQ(Named("Block3").LocalPosition(), Vec2(80, 0));
    EXPECT_EQ(Puzzle().Grid().PositionOf(3), (Position{4, 0}));
    EXPECT_EQ(Puzzle().Grid().At(4, 2), BlocksGrid::FREE);

    // The name changes long after the box was set up, so the metal sound shows that the name is
    // read when the block slides.
    Named("Block5").SetName("keystone");
    Drag("keystone", {-60, 0});
    EXPECT_EQ(sounds->Count("puzzle_blocks_metal_slide"), 1);
    EXPECT_FALSE(Puzzle().IsLocked());
    EXPECT_EQ(Puzzle().CurrentLevel(), 1);
}

TEST_F(BlocksPointerTest, APressWhileTheKeyGlidesOutIsIgnoredAndItsLateReleaseLeavesTheNextBoxAlone) {
    Open("puzzle_07");
    Walk("wait 1.1");
    Player().Require(
        [this] {
            if (!Puzzle().IsLocked())
                walk::MakePuzzleMove(Player());
            return Puzzle().IsLocked();
        },
        120, "the first key has not got out");
    const auto slides = [this] {
        return sounds->Count("puzzle_blocks_wood_slide_1") + sounds->Count("puzzle_blocks_wood_slide_2") +
               sounds->Count("puzzle_blocks_metal_slide");
    };
    // Slides made on the way to the first win are in this number, so just those after it can upset
    // the last check.
    const auto slidesBefore = slides();
    Player().Press(Camera::WorldToScreen(Named("Block1").Get<SpriteRenderer>()->WorldBounds().Centre()));
    Player().Move(Camera::WorldToScreen(Named("Block1").Get<SpriteRenderer>()->WorldBounds().Centre() + Vec2(60, 0)),
                  0.3);
    Walk("wait 2");
    ASSERT_EQ(Puzzle().CurrentLevel(), 2);
    EXPECT_FALSE(Puzzle().IsLocked());
    // The button has been down since before the box changed. This release belongs to a block of
    // the old box and must not write into the new grid.
    Player().Release();
    Walk("wait 0.6");
    // The new key, and the blocks beside the old key's cells, are where the box set them.
    EXPECT_EQ(Puzzle().Grid().PositionOf(0), (Position{0, 2}));
    EXPECT_EQ(Puzzle().Grid().At(0, 2), 0);
    EXPECT_EQ(Puzzle().Grid().At(1, 2), 0);
    EXPECT_EQ(Puzzle().Grid().At(4, 2), 2);
    EXPECT_EQ(Puzzle().Grid().At(5, 2), 7);
    EXPECT_EQ(slides(), slidesBefore) << "nothing slid";
}

TEST_F(BlocksPointerTest, ABypassPlaysTheWinAndReportsTwoSecondsLater) {
    Open("puzzle_07");
    WatchAdsAndBypass();
    const double bypassed = Clock::Time();
    Walk(R"(see "Solved")");
    // A bypass reports after 2 seconds, against 3.5 after a played win.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(bypassed + 2, SLACK)));
    EXPECT_EQ(sounds->Count("puzzle_light_win_sound"), 1);
    EXPECT_EQ(Interstitials(), 0);
}

TEST_F(BlocksPointerTest, ThePadWaitsBehindTheExitDialogAndFocusesTheKeyFirst) {
    Open("puzzle_07");
    Player().PlugPad(true);
    // The right stick is pushed once with the dialog up and once after the second Start has closed
    // it, and just the second push may set a focus.
    Walk("wait 1.1\npad Start\nsee \"Leave for now?\" 1\nstick right 1 0 0.05");
    EXPECT_FALSE(Puzzle().CurrentFocusedPiece());
    Walk("pad Start\nwait 1\nstick right 1 0 0.05");
    ASSERT_TRUE(Puzzle().CurrentFocusedPiece());
    EXPECT_TRUE(Puzzle().CurrentFocusedPiece()->isKey);
    EXPECT_EQ(Puzzle().CurrentFocusedPiece()->Sprite()->GetColor(), PuzzleBlocksController::focusColor);
    // Right of the key lies the block at column 4.
    Walk("stick right 1 0 0.05");
    EXPECT_EQ(Puzzle().CurrentFocusedPiece()->id, 3);
    // Held for 0.8 seconds, the block rises about 8 units, from y -40 to -32. That is 1.6 cells
    // down, which rounds to row 2 again.
    Walk("pad-down Action1\nstick left 0 1 0.8\npad-up Action1\nwait 0.6");
    EXPECT_EQ(Named("Block3").LocalPosition(), Vec2(80, -40)) << "ten units a second: half a cell, snapped back";
}

} // namespace
} // namespace veyla::puzzles

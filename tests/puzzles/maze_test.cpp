/*
 * Checks the mirror maze in three layers: the plain maze model, the pictures and markers, and the
 * whole puzzle played in its scene. The model tests set position and orientation directly and
 * sweep all the mazes for consistent walls and a way out. MazeTest opens the scene, swaps the
 * random maze for a known one, then turns and steps by pointer or pad and compares pictures and
 * texts with the model. A turn takes time to fade and drops presses made meanwhile, so the tests
 * settle between moves. The last tests cover the random choice, the bypass and the exit dialog.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/warnings/warning_exit.h"
#include "puzzles/maze/controller_puzzle_12.h"
#include "puzzles/puzzle_fixture.h"
#include "walk/solvers/solvers.h"

#include <queue>
#include <set>

namespace veyla::puzzles {
namespace {

using testing::ElementsAre;

constexpr std::array<int, 4> WAYS{Orientation::NORTH, Orientation::SOUTH, Orientation::EAST, Orientation::WEST};

// Returns a maze by value, so a test may alter its cells and position freely. Tests that set no
// position rely on the start in cell 0,0.
MirrorMaze Laberinth(int number) {
    MirrorMaze maze;
    maze.ChooseLaberinth(number);
    return maze;
}

// Each row gives one way and what a right turn, a left turn and an about-face make of it. Of the
// arguments tried, 1 turns right, while -1 and 0 both turn left. The last row shows that an
// unknown way, 9, is left as it is and has an empty name.
TEST(Orientation, TurnsAQuarterEachWayAndNamesItsWay) {
    struct Case {
        int from;
        int right;
        int left;
        int back;
        const char* name;
    };
    for (const Case& test :
         {Case{Orientation::NORTH, Orientation::EAST, Orientation::WEST, Orientation::SOUTH, "NORTH"},
          Case{Orientation::EAST, Orientation::SOUTH, Orientation::NORTH, Orientation::WEST, "EAST"},
          Case{Orientation::SOUTH, Orientation::WEST, Orientation::EAST, Orientation::NORTH, "SOUTH"},
          Case{Orientation::WEST, Orientation::NORTH, Orientation::SOUTH, Orientation::EAST, "WEST"},
          Case{9, 9, 9, 9, ""}}) {
        Orientation right{test.from};
        right.ChangeOrientation(1);
        Orientation left{test.from};
        left.ChangeOrientation(-1);
        Orientation alsoLeft{test.from};
        alsoLeft.ChangeOrientation(0);
        EXPECT_EQ(right.currentOrientation, test.right) << test.from;
        EXPECT_EQ(left.currentOrientation, test.left) << test.from;
        EXPECT_EQ(alsoLeft.currentOrientation, test.left) << test.from;
        EXPECT_EQ(Orientation{test.from}.GetBackOrientation(), test.back) << test.from;
        EXPECT_EQ(Orientation{test.from}.GetOrientationName(), test.name) << test.from;
    }
    EXPECT_EQ(Orientation{}.currentOrientation, Orientation::NORTH);
}

// The constructor's order is north, south, east, west, not clockwise; four different numbers would
// expose a swap. Asking for way 0 gives the north wall, 1.
TEST(TileData, TakesNorthSouthEastWestAndReadsNorthForAnInvalidWay) {
    const TileData tile(1, 2, 3, 4);
    EXPECT_EQ(tile.northWall, 1);
    EXPECT_EQ(tile.southWall, 2);
    EXPECT_EQ(tile.eastWall, 3);
    EXPECT_EQ(tile.westWall, 4);
    EXPECT_EQ(tile.GetData(Orientation::SOUTH), 2);
    EXPECT_EQ(tile.GetData(Orientation::EAST), 3);
    EXPECT_EQ(tile.GetData(Orientation::WEST), 4);
    EXPECT_EQ(tile.GetData(0), 1);
}

TEST(MirrorMaze, OpenSidesAreTheFrameAndTheFourHints) {
    for (const int code : {1, 300, 400, 500, 600})
        EXPECT_TRUE(MirrorMaze::AllowCross(code)) << code;
    // 301 stands beside an open code to show that exact codes count, not ranges of them.
    for (const int code : {0, 2, 100, 200, 301, 700, -1})
        EXPECT_FALSE(MirrorMaze::AllowCross(code)) << code;
}

// Every cell is defined, neighbours agree, the outer edge is closed but for the door and the exit, and the exit can be
// reached from the door.
TEST(MirrorMaze, EachMazeIsSoundAndHasAWayOut) {
    for (int number = 0; number < MirrorMaze::LABERINTHS; ++number) {
        const MirrorMaze maze = Laberinth(number);
        int exits = 0;
        for (int column = 0; column < maze.columns; ++column) {
            for (int row = 0; row < maze.rows; ++row) {
                for (const int way : WAYS) {
                    const int side = maze.Tile(column, row).GetData(way);
                    int nextColumn = column;
                    int nextRow = row;
                    // Neighbour changes the column and row it is handed, so it works on copies and
                    // the loop counters stay put.
                    MirrorMaze::Neighbour(way, nextColumn, nextRow);
                    const bool outer =
                        nextColumn < 0 || nextColumn >= maze.columns || nextRow < 0 || nextRow >= maze.rows;
                    const auto where = fmt::format("maze {} cell {},{} way {}", number, column, row, way);
                    if (side == MirrorMaze::SALIDA) {
                        ++exits;
                        EXPECT_TRUE(outer) << where;
                    } else if (side == MirrorMaze::ENTRADA) {
                        // Joining the three numbers in one string compares them at once and prints
                        // them all on failure: the door is the north side of cell 0,0.
                        EXPECT_EQ(fmt::format("{},{},{}", column, row, way), "0,0,1") << where;
                    } else if (outer) {
                        EXPECT_EQ(side, MirrorMaze::ESPEJO) << where;
                    } else {
                        // The shared wall is read again from the neighbour: a cell's east side is
                        // the west side of the cell after it.
                        const Orientation facing{way};
                        const int other = maze.Tile(nextColumn, nextRow).GetData(facing.GetBackOrientation());
                        // Neighbours must agree on whether the wall can be crossed, not on its
                        // code, since a hint is marked on one face only and the other is a plain
                        // frame.
                        EXPECT_EQ(MirrorMaze::AllowCross(side), MirrorMaze::AllowCross(other)) << where;
                        if (MirrorMaze::ProximityHint(side) > 0) {
                            EXPECT_EQ(other, MirrorMaze::MARCO) << where;
                        }
                    }
                }
            }
        }
        EXPECT_EQ(exits, 1) << number;

        // Breadth-first search from the start cell. A cell is queued only when its insertion into
        // seen succeeds, so loops in the maze cannot keep the search going. An exit side is noted
        // where it is met, without being stepped through.
        std::set<std::pair<int, int>> seen{{0, 0}};
        std::queue<std::pair<int, int>> open({{0, 0}});
        bool out = false;
        while (!open.empty()) {
            const auto [column, row] = open.front();
            open.pop();
            for (const int way : WAYS) {
                const int side = maze.Tile(column, row).GetData(way);
                out |= side == MirrorMaze::SALIDA;
                int nextColumn = column;
                int nextRow = row;
                MirrorMaze::Neighbour(way, nextColumn, nextRow);
                if (MirrorMaze::AllowCross(side) && seen.insert({nextColumn, nextRow}).second)
                    open.push({nextColumn, nextRow});
            }
        }
        EXPECT_TRUE(out) << number;
    }
}

// A scan counts the open sides passed before something stops it, and says whether that was the
// door or the exit. From 0,0 to the south it gets to 0,3, three steps; to the north the door is
// right there, so none.
TEST(MirrorMaze, ScansCountOpenCellsUpToAMirrorTheDoorTheExitOrTheEdge) {
    MirrorMaze maze = Laberinth(0);
    const Result south = maze.GetResultFrom(Orientation::SOUTH);
    EXPECT_EQ(south.steps, 3);
    EXPECT_FALSE(south.isEntrada || south.isSalida);
    const Result north = maze.GetResultFrom(Orientation::NORTH);
    EXPECT_EQ(north.steps, 0);
    EXPECT_TRUE(north.isEntrada);
    EXPECT_EQ(maze.GetResultFrom(Orientation::EAST).steps, 0);
    EXPECT_EQ(maze.GetResultFrom(0).steps, 0);

    // Maze 1: the exit is the east side of 7,6.
    maze = Laberinth(1);
    maze.currentColumn = 6;
    maze.currentRow = 6;
    const Result east = maze.GetHorizontalResult(Orientation::EAST);
    EXPECT_EQ(east.steps, 1);
    EXPECT_TRUE(east.isSalida);

    // With every side open the scan runs to the edge, from either end.
    for (auto& column : maze.data)
        std::ranges::fill(column, TileData(1, 1, 1, 1));
    // The side on the edge counts as well. Westward from column 2 lie columns 1 and 0, and leaving
    // the grid makes the third step; eastward lie 3 to 7, and leaving makes six.
    maze.currentColumn = 2;
    maze.currentRow = 5;
    EXPECT_EQ(maze.GetResultFrom(Orientation::NORTH).steps, 6);
    EXPECT_EQ(maze.GetResultFrom(Orientation::SOUTH).steps, 3);
    EXPECT_EQ(maze.GetResultFrom(Orientation::EAST).steps, 6);
    EXPECT_EQ(maze.GetResultFrom(Orientation::WEST).steps, 3);
}

// TryAdvance moves the position only when it answers MOVED. The exit gives EXIT and leaves her in
// 7,6, and the door at the start refuses her like a mirror.
TEST(MirrorMaze, StepsThroughFramesNotMirrorsAndStopsAtTheExit) {
    MirrorMaze maze = Laberinth(0);
    maze.orientation.currentOrientation = Orientation::EAST;
    EXPECT_EQ(maze.TryAdvance(), MirrorMaze::Step::REFUSED);
    maze.orientation.currentOrientation = Orientation::NORTH;
    EXPECT_EQ(maze.TryAdvance(), MirrorMaze::Step::REFUSED) << "the door she came in by";
    maze.orientation.currentOrientation = Orientation::SOUTH;
    EXPECT_EQ(maze.TryAdvance(), MirrorMaze::Step::MOVED);
    EXPECT_EQ(maze.GetSituationText(), "0,1");

    maze = Laberinth(1);
    maze.currentColumn = 7;
    maze.currentRow = 6;
    maze.orientation.currentOrientation = Orientation::EAST;
    EXPECT_EQ(maze.TryAdvance(), MirrorMaze::Step::EXIT);
    EXPECT_EQ(maze.GetSituationText(), "7,6");

    // Maze numbers run from 0 to 3. Number 4 leaves nothing of maze 1's exit behind: the cell that
    // had it is now walled by mirrors on all sides.
    maze.ChooseLaberinth(4);
    for (const int way : WAYS)
        EXPECT_EQ(maze.Tile(7, 6).GetData(way), MirrorMaze::ESPEJO) << "no fifth maze";
}

// Pictures are picked by distance; a mirror four or more cells away takes the nearest one's.
TEST_F(PuzzleTest, PicturesByDistanceTakeTheNearestForFarMirrorsAndTheFirstTurningSetBeyondFour) {
    Open("puzzle_12");
    const auto art = [](std::string_view sheet, auto number) {
        return Sprite(fmt::format("puzzles/maze/{}{}", sheet, number));
    };
    const FrontVeylaImages glass{.steps0 = art("glass/steps", 0),
                                 .steps1 = art("glass/steps", 1),
                                 .steps2 = art("glass/steps", 2),
                                 .steps3 = art("glass/steps", 3)};
    for (const auto& [distance, picture] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {-1, 0}})
        EXPECT_EQ(glass.GetSprite(distance), art("glass/steps", picture)) << distance;

    VeylaImagesGirado turning;
    std::array sets{&turning.veylaGirado_1, &turning.veylaGirado_2, &turning.veylaGirado_3, &turning.veylaGirado_4};
    for (int set = 1; set <= 4; ++set)
        *sets.at(set - 1) = {.left = art("reflection/left", set), .right = art("reflection/right", set)};
    // Sets are numbered from one, while distances start at zero: the puzzle shows set 4 when the
    // mirror is three cells ahead. For the numbers tried outside 1 to 4 the first set serves.
    for (const auto& [steps, set] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {0, 1}}) {
        EXPECT_EQ(turning.GetLeft(steps), art("reflection/left", set)) << steps;
        EXPECT_EQ(turning.GetRight(steps), art("reflection/right", set)) << steps;
    }
}

TEST_F(PuzzleTest, ARedMarkerShowsOneOfItsPicturesAndAppearsOrVanishesAtOnce) {
    Open("puzzle_12");
    Object& object = World::SceneRoot().AddChild("Marker");
    auto& sprite = object.Add<SpriteRenderer>(SpriteSettings{.sprite = "puzzles/maze/marks/mark1"});
    auto& marker = object.Add<RedMarker>(std::vector<Sprite>{"puzzles/maze/marks/mark1", "puzzles/maze/marks/mark2"});
    Walk("wait 0.1");
    // Pictures are counted from zero, so 1 picks the second of the two, and 2 is past the end and
    // changes nothing.
    marker.UpdateImage(1);
    EXPECT_EQ(sprite.GetSprite(), Sprite("puzzles/maze/marks/mark2"));
    marker.UpdateImage(2);
    EXPECT_EQ(sprite.GetSprite(), Sprite("puzzles/maze/marks/mark2")) << "there is no third picture";
    marker.FadeImage(0);
    EXPECT_EQ(sprite.Alpha(), 0);
    marker.FadeImage(1);
    EXPECT_EQ(sprite.Alpha(), 1);
}

class MazeTest : public PuzzleInputTest {
protected:
    static ControllerPuzzle12& Puzzle() { return *ControllerPuzzle12::instance; }
    static const MirrorMaze& Maze() { return Puzzle().Maze(); }
    static Sprite Art(std::string_view name) { return Sprite(std::string("puzzles/maze/").append(name)); }
    /// Shown or not: the compass is always on the scene's canvas.
    static Object& Part(std::string_view path) { return *Named("Compass").Parent()->Find(path); }
    static Sprite Shown(std::string_view image) { return Part(image).Get<Image>()->GetSprite(); }
    static bool IsShown(std::string_view name) { return Part(name).IsActiveSelf(); }
    static std::string TextOf(std::string_view name) { return Part(name).Get<Text>()->GetText(); }
    /// Counter-clockwise from north, 0 to 360.
    static float Compass() { return std::fmod(Part("Compass/Needle").Rotation() + 720, 360.0f); }

    /// The maze given, from the start.
    void OpenMaze(int number) {
        Open("puzzle_12");
        // Opening picks a maze at random, so the wanted one is put in its place, and the pictures
        // are then redrawn to match it.
        Puzzle().ChooseLaberinth(number);
        Puzzle().UpdateImages();
    }
    void TurnLeft() { Do("tap @TurnLeft", "pad DPadLeft"); }
    void TurnRight() { Do("tap @TurnRight", "pad DPadRight"); }
    void Step() { Do("tap @Advance", "pad Action1"); }
    /// The turn's or the step's fades.
    void Settle() { Walk("wait 0.8"); }
};

TEST_P(MazeTest, StartsInTheCornerFacingSouthWithTheDoorBehind) {
    OpenMaze(0);
    EXPECT_EQ(Puzzle().CurrentSteps(), 3);
    EXPECT_EQ(Shown("View/Background"), Art("entrance/steps3")) << "the door, seen in the mirror three cells ahead";
    EXPECT_EQ(Shown("View/Reflections/MirrorGlass"), Art("glass/steps3"));
    EXPECT_EQ(Shown("View/Reflections/VeylaReflex"), Art("reflection/steps3"));
    EXPECT_TRUE(IsShown("Advance"));
    EXPECT_FALSE(IsShown("Warning"));
    EXPECT_FALSE(IsShown("Hint"));
    EXPECT_EQ(TextOf("Situation"), "0,0");
    EXPECT_EQ(TextOf("Orientation"), "SOUTH");
    EXPECT_NEAR(Compass(), 180, 0.01);

    // Two quick presses turn her once, to the east, where a mirror stands right before her.
    TurnLeft();
    // The turn is still fading here, which is why the next press of TurnLeft is lost: two quarters
    // from south would have ended at north, not east.
    EXPECT_TRUE(Puzzle().IsMoving());
    EXPECT_EQ(Shown("View/Reflections/VeylaReflex"), Art("reflection/left4")) << "three cells ahead";
    EXPECT_EQ(Shown("BackVeyla"), Art("veyla/left"));
    TurnLeft();
    Settle();
    EXPECT_FALSE(Puzzle().IsMoving());
    EXPECT_EQ(Maze().orientation.currentOrientation, Orientation::EAST);
    EXPECT_EQ(TextOf("Orientation"), "EAST");
    // Advance is hidden before a mirror, so a pointer has nothing to press; this is why the step
    // against the mirror is tried with the pad only.
    EXPECT_FALSE(IsShown("Advance"));
    EXPECT_EQ(Shown("View/Reflections/VeylaReflex"), Art("reflection/steps0"));
    EXPECT_EQ(Shown("View/Background"), Art("corridor/infinity"));
    EXPECT_EQ(Shown("BackVeyla"), Art("veyla/center"));
    EXPECT_NEAR(Named("BackVeyla").LocalPosition().x, Named("BackVeyla").Get<MirrorVeylaImage>()->OriginalX(), 0.01);
    EXPECT_NEAR(Compass(), 270, 0.01);

    // Against the mirror nothing moves, by the pad.
    if (GetParam()) {
        Step();
        EXPECT_TRUE(IsShown("Warning"));
        EXPECT_EQ(TextOf("Warning"), "Only a mirror. She cannot go that way.");
        EXPECT_EQ(TextOf("Situation"), "0,0");
    }

    TurnRight();
    Settle();
    Step();
    Settle();
    EXPECT_FALSE(IsShown("Warning"));
    EXPECT_EQ(TextOf("Situation"), "0,1");
    // One step south leaves two open cells ahead, and the door is now one cell behind; the
    // background is picked by their sum, three.
    EXPECT_EQ(Puzzle().CurrentSteps(), 2);
    EXPECT_EQ(Shown("View/Background"), Art("entrance/steps3")) << "two ahead and one behind";
    EXPECT_EQ(Part("View/Fader").Get<CanvasGroup>()->Alpha(), 0);
}

// On the road out the hint shows exactly while she faces a marked side, the compass and the texts follow her, and the
// exit is announced from a cell before it; stepping against it wins, and the report follows two seconds later.
TEST_P(MazeTest, WalkedToTheExitItShowsTheHintsAndReportsTwoSecondsAfterTheLastStep) {
    OpenMaze(1);
    std::set<int> hints;
    bool announced = false;
    // The solver makes one move at a time until she faces the exit without having stepped against
    // it, and the scene is compared with the model after each move.
    while (Maze().FacingSide() != MirrorMaze::SALIDA) {
        ASSERT_TRUE(walk::MakePuzzleMove(Player()));
        const int facing = Maze().orientation.currentOrientation;
        const int hint = MirrorMaze::ProximityHint(Maze().FacingSide());
        ASSERT_EQ(IsShown("Hint"), hint > 0) << Maze().GetSituationText();
        if (hint > 0) {
            EXPECT_EQ(Shown("Hint"), Art(fmt::format("marks/mark{}", hint)));
            hints.insert(hint);
        }
        EXPECT_EQ(TextOf("Situation"), Maze().GetSituationText());
        EXPECT_EQ(TextOf("Orientation"), Maze().orientation.GetOrientationName());
        // The exit can be in sight from further back, and the background then follows the
        // distance: steps1 from 6,6 and steps0 from 7,6.
        const Result ahead = Maze().GetResultFrom(facing);
        if (ahead.isSalida) {
            announced = true;
            EXPECT_TRUE(IsShown("Warning"));
            EXPECT_EQ(TextOf("Warning"), "WIN!!");
            EXPECT_FALSE(IsShown("View/Reflections/VeylaReflex"));
            EXPECT_EQ(Shown("View/Background"), Art(fmt::format("exit/steps{}", ahead.steps)));
        }
    }
    EXPECT_TRUE(announced);
    EXPECT_EQ(Maze().GetSituationText(), "7,6");
    EXPECT_THAT(hints, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(IsShown("Advance"));
    EXPECT_EQ(sounds->Count("puzzle_light_correct_side"), 0);

    // A mirror still says so once the exit has been in sight; only the pad can step against one.
    if (GetParam()) {
        // Facing the exit has put WIN!! in the warning; turning to the mirror on the right and
        // stepping must replace it. The left turn then makes her face the exit again.
        TurnRight();
        Settle();
        Step();
        EXPECT_EQ(TextOf("Warning"), "Only a mirror. She cannot go that way.");
        TurnLeft();
        Settle();
    }
    Step();
    const double won = Clock::Time();
    EXPECT_EQ(sounds->Count("puzzle_light_correct_side"), 1);
    Walk("wait 1");
    Step();
    EXPECT_EQ(sounds->Count("puzzle_light_correct_side"), 2) << "each step against the exit plays the win again";
    Walk(R"(see "Solved")");
    // One time in the list means that the second step, though it played the sound, brought no
    // second report, and that the wait counts from the first.
    EXPECT_THAT(reports->times, ElementsAre(testing::DoubleNear(won + 2, SLACK)));
    EXPECT_THAT(achievements->granted, ElementsAre(story::Achievement::AchievementID_Solve_Puzzle_Maze));
}

INSTANTIATE_TEST_SUITE_P(, MazeTest, testing::Bool(), PuzzleInputTest::NameOf);

TEST_F(PuzzleTest, EveryMazeIsChosenAtRandomAndTheBypassWinsAfterTwoSeconds) {
    Open("puzzle_12");
    std::set<int> chosen;
    // Keeps opening the puzzle until all four mazes have come up, with twelve openings as the
    // limit. Reports and sounds add up over the rounds, so each is compared with the number of
    // openings so far.
    for (int opening = 1; opening <= 12 && chosen.size() < 4; ++opening) {
        chosen.insert(ControllerPuzzle12::instance->RandomLaberinthType());
        QueueEvent(menus::BypassPuzzleEvent{});
        const double bypassed = Clock::Time();
        Walk(R"(see "Solved")");
        ASSERT_EQ(reports->times.size(), static_cast<std::size_t>(opening));
        EXPECT_NEAR(reports->times.back(), bypassed + 2, SLACK);
        EXPECT_EQ(sounds->Count("puzzle_light_correct_side"), opening);
        Walk("answer \"Again\"");
        // The instance may be null while the scene is replaced, so it is tested before the fade.
        Player().Require([] { return ControllerPuzzle12::instance && walk::IsFadedIn(); }, 60, "the maze is not open");
    }
    EXPECT_EQ(chosen.size(), 4U);
}

TEST_F(PuzzleTest, TheMazesPadWaitsBehindTheExitDialog) {
    Open("puzzle_12");
    Player().PlugPad(true);
    Walk("pad Start\nsee \"Leave for now?\" 1\npad DPadLeft\nwait 0.5\npad DPadRight\nwait 1");
    EXPECT_TRUE(menus::WarningExit::BlocksInput());
    EXPECT_EQ(ControllerPuzzle12::instance->Maze().orientation.currentOrientation, Orientation::SOUTH);
    EXPECT_FALSE(ControllerPuzzle12::instance->IsMoving());
}

} // namespace
} // namespace veyla::puzzles

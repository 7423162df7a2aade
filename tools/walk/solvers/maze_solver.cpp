/*
 * Leads the player out of the mirror maze by one action a call: a step ahead when already facing
 * the right way, otherwise one turn. No route is kept between calls; each one searches again from
 * the player's present cell, so a turn is followed by a step as soon as the next search gives the
 * same way.
 */
#include "puzzles/maze/controller_puzzle_12.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <array>
#include <optional>
#include <queue>

namespace veyla::walk {
namespace {

using puzzles::ControllerPuzzle12;
using puzzles::MirrorMaze;
using puzzles::Orientation;

constexpr std::array<int, 4> DIRECTIONS{Orientation::NORTH, Orientation::SOUTH, Orientation::EAST, Orientation::WEST};
/// A turn's cover and uncover, and a step's, with a little to spare.
constexpr double SETTLE_SECONDS = 2 * ControllerPuzzle12::SPEED + 0.1;

/// The way to face next on the shortest road to the exit, found from the maze as it is drawn.
std::optional<int> NextWay(const MirrorMaze& maze) {
    // Cells are numbered column by column. With 5 rows, column 2 and row 3 give 13, and 13 / 5 and
    // 13 % 5 give them back.
    const int start = maze.currentColumn * maze.rows + maze.currentRow;
    // In `cameFrom`, -1 marks a cell not yet reached. The start is its own parent, which keeps the
    // search from entering it again.
    std::vector<int> cameFrom(static_cast<std::size_t>(maze.columns * maze.rows), -1);
    std::vector<int> wayIn(cameFrom.size(), 0);
    std::queue<int> open;
    cameFrom.at(start) = start;
    open.push(start);
    // Breadth first, so the first exit met is the fewest steps away; turns are not counted.
    while (!open.empty()) {
        const int cell = open.front();
        open.pop();
        const int column = cell / maze.rows;
        const int row = cell % maze.rows;
        for (const int way : DIRECTIONS) {
            const int side = maze.Tile(column, row).GetData(way);
            // The exit is a side of a cell, not a cell, so it is looked for before asking whether
            // the side can be crossed.
            if (side == MirrorMaze::SALIDA) {
                // Back along the road to the first step of it.
                int at = cell;
                int first = way;
                // With a road of east, north and then the exit, `first` goes from the exit's way
                // to north to east. If the exit is on the start cell, the loop does not run and
                // `way` is the answer.
                while (at != start) {
                    first = wayIn.at(at);
                    at = cameFrom.at(at);
                }
                return first;
            }
            if (!MirrorMaze::AllowCross(side))
                continue;
            int nextColumn = column;
            int nextRow = row;
            MirrorMaze::Neighbour(way, nextColumn, nextRow);
            // This must come before the cell is numbered: with 5 rows, row 5 of column 1 would
            // pass for row 0 of column 2.
            if (!maze.Contains(nextColumn, nextRow))
                continue;
            const int next = nextColumn * maze.rows + nextRow;
            if (cameFrom.at(next) >= 0)
                continue;
            cameFrom.at(next) = cell;
            wayIn.at(next) = way;
            open.push(next);
        }
    }
    return std::nullopt;
}

} // namespace

bool MoveMaze(Walker& walker, bool byGamepad) {
    const Handle<ControllerPuzzle12> puzzle = ControllerPuzzle12::instance;
    if (!puzzle || puzzle->HasWon() || puzzle->IsMoving())
        return false;
    const std::optional<int> way = NextWay(puzzle->Maze());
    if (!way)
        throw StepFailure("the maze has no way out from here");
    // A local copy, so the trial turn below does not turn the player.
    Orientation facing = puzzle->Maze().orientation;
    if (facing.currentOrientation == *way) {
        if (byGamepad)
            walker.PressControl(ControlType::Action1);
        else
            walker.Tap(ObjectPlace{"Advance"});
    } else {
        facing.ChangeOrientation(1);
        // Whatever one turn to the right does not reach is taken to the left, so facing about
        // takes two calls.
        const bool right = facing.currentOrientation == *way;
        if (byGamepad)
            walker.PressControl(right ? ControlType::DPadRight : ControlType::DPadLeft);
        else
            walker.Tap(ObjectPlace{right ? "TurnRight" : "TurnLeft"});
    }
    // Lets the movement finish, since a call made while the puzzle is moving does nothing.
    walker.Wait(SETTLE_SECONDS);
    return true;
}

} // namespace veyla::walk

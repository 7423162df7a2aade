/*
 * Makes the wall match its pattern, pressing at most one wrong brick a call. The mouse taps the
 * brick by name, while the gamepad first walks its focus there along a path found by a search over
 * the bricks. The wall is scanned anew on each call, so a press that did not happen is simply
 * tried again.
 */
#include "puzzles/wall/bricks_controller.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <deque>
#include <map>

namespace veyla::walk {
namespace {

using puzzles::BrickCell;
using puzzles::BricksController;
using puzzles::BrickWall;
using Direction = InputController::Direction;

constexpr std::pair<Direction, ControlType> STEPS[] = {
    {Direction::Left, ControlType::DPadLeft},
    {Direction::Right, ControlType::DPadRight},
    {Direction::Up, ControlType::DPadUp},
    {Direction::Down, ControlType::DPadDown},
};

/// In reading order, the first brick that is in and should be out, or out and should be in.
std::optional<BrickCell> NextBrickToFix(const BrickWall& wall) {
    for (int row = 1; row <= BrickWall::ROWS; ++row) {
        for (int column = 1; column <= BrickWall::COLUMNS; ++column) {
            const BrickCell cell{column, row};
            // Wrong either way round: pressed outside the pattern, or not pressed inside it.
            if (BrickWall::Exists(cell) && !BrickWall::IsBlocked(cell) &&
                wall.IsPressed(cell) != BrickWall::IsPattern(cell))
                return cell;
        }
    }
    return std::nullopt;
}

/// The pushes of the pad that take the focus from one brick to another, the shortest way round the blocked ones.
std::vector<ControlType> PathOfPushes(BrickCell from, BrickCell to) {
    // A pair has the ordering that the map needs for its keys.
    const auto key = [](BrickCell cell) { return std::pair(cell.column, cell.row); };
    std::map<std::pair<int, int>, std::pair<BrickCell, ControlType>> cameFrom;
    std::deque<BrickCell> open{from};
    // The start is entered as its own parent so that it is not visited again. Its Action1 is a
    // filler that never gets into the path, because the walk back stops at `from`.
    cameFrom.emplace(key(from), std::pair(from, ControlType::Action1));
    // Breadth first, and done as soon as the goal has an entry, so the path has the fewest pushes.
    while (!open.empty() && !cameFrom.contains(key(to))) {
        const BrickCell cell = open.front();
        open.pop_front();
        for (const auto& [direction, control] : STEPS) {
            const BrickCell next = BrickWall::GetNextPosition(cell, direction);
            // A push that leaves the focus where it was is dropped here too, as its cell already
            // has an entry.
            if (BrickWall::IsBlocked(next) || cameFrom.contains(key(next)))
                continue;
            cameFrom.emplace(key(next), std::pair(cell, control));
            open.push_back(next);
        }
    }
    std::vector<ControlType> pushes;
    // Runs from the goal back to the start, so each push goes in at the front: for right and then
    // down, down is added first and right before it. The list is empty when the two bricks are the
    // same or no way joins them.
    for (BrickCell cell = to; cell != from && cameFrom.contains(key(cell)); cell = cameFrom.at(key(cell)).first)
        pushes.insert(pushes.begin(), cameFrom.at(key(cell)).second);
    return pushes;
}

void FocusByPad(Walker& walker, BrickCell target) {
    // Read anew at each use, since a push may be the one after which the controller is gone.
    const auto wall = [] { return BricksController::instance; };
    // The first push of any way focuses the brick in the middle.
    if (!wall()->CurrentFocusedBrick())
        walker.PressControl(ControlType::DPadDown);
    // The path is worked out once, from the focus as it is before the first push.
    for (const ControlType push : PathOfPushes(wall()->CurrentFocusedBrickPosition(), target)) {
        walker.PressControl(push);
        if (!wall())
            return;
    }
}

} // namespace

bool MoveWall(Walker& walker, bool byGamepad) {
    const Handle<BricksController> wall = BricksController::instance;
    if (!wall || wall->IsGameEnded())
        return false;
    const std::optional<BrickCell> target = NextBrickToFix(wall->Wall());
    if (!target)
        return false;
    if (byGamepad) {
        FocusByPad(walker, *target);
        // If the focus has ended up elsewhere, nothing is pressed, since that would change the
        // wrong brick. The call still counts as a move.
        if (BricksController::instance && BricksController::instance->CurrentFocusedBrickPosition() == *target)
            walker.PressControl(ControlType::Action1);
    } else {
        walker.Tap(ObjectPlace{"Brick_" + puzzles::ShortName(*target)});
    }
    return true;
}

} // namespace veyla::walk

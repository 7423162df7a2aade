#include "engine/render/camera.h"
#include "framework/input/input_controller.h"
#include "puzzles/circles/controller_puzzle_10.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <deque>
#include <map>

namespace veyla::walk {
namespace {

using puzzles::CirclesBoard;
using puzzles::CircleSymbols;
using puzzles::ControllerPuzzle10;
using puzzles::LevelP10;

/// Every level is solved in a handful of taps; the search gives up beyond this many boards.
constexpr std::size_t MAX_BOARDS = 400000;
constexpr int MAX_FOCUS_PUSHES = 12;
constexpr double TURN_SECONDS = 5;

/// The first tap of a shortest way to the win, by a search over whole taps; -1 if there is none within reach.
int FirstTapToWin(const LevelP10& level) {
    using Symbols = std::vector<CircleSymbols>;
    const CirclesBoard& start = level.Board();
    if (start.CheckForWin().solved)
        return -1;
    std::map<Symbols, int> firstTaps{{start.AllSymbols(), -1}};
    std::deque<CirclesBoard> queue{start};
    while (!queue.empty() && firstTaps.size() < MAX_BOARDS) {
        const CirclesBoard board = queue.front();
        queue.pop_front();
        const int firstTap = firstTaps.at(board.AllSymbols());
        for (int circle = 0; circle < level.TotalCircles(); ++circle) {
            CirclesBoard next = board;
            next.Turn(circle, level.Circle(circle)->chunksToMove);
            const int tap = firstTap < 0 ? circle : firstTap;
            if (next.CheckForWin().solved)
                return tap;
            if (firstTaps.emplace(next.AllSymbols(), tap).second)
                queue.push_back(std::move(next));
        }
    }
    return -1;
}

Vec2 ScreenPositionOf(const LevelP10& level, int circle) {
    return Camera::WorldToScreen(level.FindCircle(circle).WorldPosition());
}

/// Pushes the D-pad towards the circle until the focus reaches it.
void FocusByGamepad(Walker& walker, const LevelP10& level, int circle) {
    const ControllerPuzzle10& puzzle = *ControllerPuzzle10::instance;
    for (int push = 0; push < MAX_FOCUS_PUSHES; ++push) {
        const puzzles::CircleIntreaction* focused = puzzle.CurrentFocusedPiece();
        if (focused && focused->id == circle)
            return;
        ControlType control = ControlType::DPadRight;
        if (focused) {
            // Neighbours lie on the diagonals, which an upward or downward push finds, while a sideways one finds the
            // next circle of the same row first.
            const Vec2 way = level.FindCircle(circle).WorldPosition() - level.FindCircle(focused->id).WorldPosition();
            if (std::abs(way.y) * 2 < std::abs(way.x))
                control = way.x > 0 ? ControlType::DPadRight : ControlType::DPadLeft;
            else
                control = way.y > 0 ? ControlType::DPadUp : ControlType::DPadDown;
        }
        walker.PressControl(control);
        walker.Frame();
    }
    throw StepFailure("the focus did not reach circle " + std::to_string(circle));
}

} // namespace

bool MoveCircles(Walker& walker, bool byGamepad) {
    const Handle<ControllerPuzzle10> puzzle = ControllerPuzzle10::instance;
    if (!puzzle || !puzzle->IsReadyToPlay() || puzzle->IsBlocked() || !puzzle->LevelController())
        return false;
    const LevelP10& level = *puzzle->LevelController();
    const int tap = FirstTapToWin(level);
    if (tap < 0)
        return false;
    if (byGamepad) {
        FocusByGamepad(walker, level, tap);
        walker.PressControl(ControlType::Action1);
    } else {
        walker.Press(ScreenPositionOf(level, tap));
        walker.Release();
    }
    walker.Require([&] { return !puzzle || !puzzle->IsBlocked() || !puzzle->IsReadyToPlay(); }, TURN_SECONDS,
                   "the circle has not finished its turn");
    return true;
}

} // namespace veyla::walk

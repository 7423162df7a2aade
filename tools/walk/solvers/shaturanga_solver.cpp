#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/shaturanga/controller_puzzle_09.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <algorithm>
#include <cmath>

namespace veyla::walk {
namespace {

using puzzles::ControllerPuzzle09;
using puzzles::GamepadShaturangaController;
using puzzles::PiezaPuzzle09;
using puzzles::Tablero09;

constexpr double SLIDE_SECONDS = 0.5;
constexpr double CARRY_SECONDS = 20;
constexpr int DRAG_FRAMES = 24;
/// In screen pixels, near enough to a cell's centre to let go.
constexpr float CARRY_NEAR = 4;

struct Task {
    int pieza = 0;
    int i = 0;
    int j = 0;
};

const Tablero09& Board() {
    return ControllerPuzzle09::instance->Board();
}

Vec2 ScreenOf(Vec2 world) {
    return Camera::WorldToScreen(world);
}

Vec2 CellOnScreen(int i, int j) {
    const Object& tablero = *ControllerPuzzle09::instance->Parts().tablero;
    return ScreenOf(tablero.ToWorld().Point(Tablero09::CellCentre(i, j)));
}

Vec2 PiezaOnScreen(int index) {
    return ScreenOf(ControllerPuzzle09::instance->piezas().at(index)->GetObject().WorldPosition());
}

/// A free cell that is nobody's target, nearest to the piece.
std::array<int, 2> Parking(const puzzles::PiezaState& pieza) {
    std::array<int, 2> best{-1, -1};
    int bestDistance = 1000;
    for (int i = 0; i < Tablero09::COLUMNS; ++i)
        for (int j = 0; j < Tablero09::ROWS; ++j) {
            if (Tablero09::IsBlocked(i, j) || Board().At(i, j) || Board().IsZonePosition(i, j))
                continue;
            const int distance = std::abs(i - pieza.i) + std::abs(j - pieza.j);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {i, j};
            }
        }
    return best;
}

/// Where a piece that is not yet right is to go or, when others stand on all its cells, which of them is in its way
/// and where that one can wait.
std::optional<Task> TaskFor(int k) {
    const puzzles::PiezaState& pieza = Board().Pieza(k);
    if (pieza.isPiezaEnPosicionCorrecta)
        return std::nullopt;
    std::vector<std::array<int, 2>> cells;
    if (pieza.peon) {
        for (int i = pieza.peon->fromI; i <= pieza.peon->toI; ++i)
            for (int j = pieza.peon->fromJ; j <= pieza.peon->toJ; ++j)
                cells.push_back({i, j});
    } else {
        cells.push_back({pieza.correctI, pieza.correctJ});
    }
    for (const auto [i, j] : cells)
        if (pieza.i == i && pieza.j == j)
            return Task{k, i, j};
    for (const auto [i, j] : cells)
        if (!Board().At(i, j))
            return Task{k, i, j};
    for (const auto [i, j] : cells) {
        const int other = *Board().At(i, j);
        if (!Board().Pieza(other).isPiezaEnPosicionCorrecta) {
            const auto [pi, pj] = Parking(Board().Pieza(other));
            return Task{other, pi, pj};
        }
    }
    return std::nullopt;
}

/// The first piece's task that is still to do.
std::optional<Task> NextTask() {
    for (int k = 0; k < Tablero09::TOTAL_PIEZAS_TO_WIN; ++k)
        if (const std::optional<Task> task = TaskFor(k))
            return task;
    return std::nullopt;
}

bool NeedsTurn(const Task& task) {
    const puzzles::PiezaState& pieza = Board().Pieza(task.pieza);
    // A piece that is only being parked needs no turn.
    const bool isParking = Board().IsZonePosition(task.i, task.j) == false;
    return !isParking && pieza.currentRotation != pieza.correctRotation;
}

void ClickAt(Walker& walker, Vec2 point) {
    walker.Press(point);
    walker.Release();
}

bool MoveByMouse(Walker& walker, const Task& task) {
    const Handle<PiezaPuzzle09> pieza = ControllerPuzzle09::instance->piezas().at(task.pieza);
    if (NeedsTurn(task) && ControllerPuzzle09::instance->SelectedPieza() != pieza)
        ClickAt(walker, PiezaOnScreen(task.pieza));
    for (int turn = 0; turn < 4 && NeedsTurn(task); ++turn)
        ClickAt(walker,
                ScreenOf(ControllerPuzzle09::instance->Parts().view.rotatorClockWise->GetObject().WorldPosition()));
    const Vec2 from = PiezaOnScreen(task.pieza);
    // The piece starts to follow once the pointer has gone the drag's threshold, and then lags by that much.
    const Vec2 cell = CellOnScreen(task.i, task.j);
    const Vec2 lag = glm::normalize(cell - from) * (PiezaPuzzle09::MIN_DISTANCE + 1);
    walker.Press(from);
    walker.Move(from + lag);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        walker.Move(Lerp(from + lag, cell + lag, static_cast<float>(frame) / DRAG_FRAMES));
    walker.Release();
    walker.Wait(SLIDE_SECONDS);
    return true;
}

Handle<PiezaPuzzle09> Focused() {
    return GamepadShaturangaController::instance->CurrentPieza();
}

/// Pushes the right stick once, towards `direction`.
void PushFocus(Walker& walker, Vec2 direction) {
    walker.SetStick(Stick::RIGHT, direction);
    walker.Frame();
    walker.SetStick(Stick::RIGHT, {0, 0});
    walker.Frame();
}

/// The focused piece's own task, if it can be done without moving another first.
std::optional<Task> FocusedTask() {
    if (!Focused())
        return std::nullopt;
    const std::optional<Task> task = TaskFor(Focused()->Index());
    return task && task->pieza == Focused()->Index() ? task : std::nullopt;
}

/// Moves the focus one step nearer to the piece, never back to one that it has passed on the way there.
bool FocusTowards(Walker& walker, int index) {
    static int goal = -1;
    static std::vector<int> passed;
    // Grows each time that every way has led back, so that the next try sets off another way.
    static int detour = 0;
    const Handle<PiezaPuzzle09> before = Focused();
    if (!before) {
        PushFocus(walker, {1, 0});
        return true;
    }
    if (std::exchange(goal, index) != index) {
        passed.clear();
        detour = 0;
    }
    passed.push_back(before->Index());
    const Vec2 way = glm::normalize(PiezaOnScreen(index) - PiezaOnScreen(before->Index()));
    std::array<Vec2, 4> pushes{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)};
    std::ranges::sort(pushes, [&](Vec2 a, Vec2 b) { return glm::dot(a, way) > glm::dot(b, way); });
    std::rotate(pushes.begin(), pushes.begin() + detour % 4, pushes.end());
    for (const Vec2 push : pushes) {
        PushFocus(walker, push);
        const Handle<PiezaPuzzle09> now = Focused();
        if (now != before && (now->Index() == index || std::ranges::count(passed, now->Index()) == 0 || FocusedTask()))
            return true;
    }
    // Every way leads back: start afresh from wherever the focus now is.
    passed.clear();
    ++detour;
    return true;
}

bool MoveByGamepad(Walker& walker, Task task) {
    if (const std::optional<Task> here = FocusedTask()) {
        task = *here;
    } else if (!Focused() || Focused()->Index() != task.pieza) {
        return FocusTowards(walker, task.pieza);
    }
    for (int turn = 0; turn < 4 && NeedsTurn(task); ++turn)
        walker.PressControl(ControlType::LeftBumper, Clock::FRAME_SECONDS * 2);
    walker.SetControl(ControlType::Action1, 1);
    walker.Frame();
    const auto offset = [&] { return CellOnScreen(task.i, task.j) - PiezaOnScreen(task.pieza); };
    walker.Require(
        [&] {
            const Vec2 way = offset();
            if (glm::length(way) < CARRY_NEAR) {
                walker.SetStick(Stick::LEFT, {0, 0});
                return true;
            }
            const float push = std::clamp(glm::length(way) / 40.0f, 0.35f, 1.0f);
            walker.SetStick(Stick::LEFT, glm::normalize(way) * push);
            return false;
        },
        CARRY_SECONDS, "the piece has not reached its cell");
    walker.SetStick(Stick::LEFT, {0, 0});
    walker.Frame();
    walker.SetControl(ControlType::Action1, 0);
    walker.Wait(SLIDE_SECONDS);
    return true;
}

} // namespace

bool MoveShaturanga(Walker& walker, bool byGamepad) {
    if (!ControllerPuzzle09::instance || ControllerPuzzle09::instance->piezas().empty())
        return false;
    const std::optional<Task> task = NextTask();
    if (!task)
        return false;
    return byGamepad ? MoveByGamepad(walker, *task) : MoveByMouse(walker, *task);
}

} // namespace veyla::walk

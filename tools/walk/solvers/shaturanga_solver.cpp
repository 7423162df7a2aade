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

/// Where the first piece that is not yet right is to go, or the piece in its way and where that one can wait.
std::optional<Task> NextTask() {
    for (int k = 0; k < Tablero09::TOTAL_PIEZAS_TO_WIN; ++k) {
        const puzzles::PiezaState& pieza = Board().Pieza(k);
        if (pieza.isPiezaEnPosicionCorrecta)
            continue;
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
    }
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
    if (NeedsTurn(task)) {
        if (ControllerPuzzle09::instance->SelectedPieza() != pieza)
            ClickAt(walker, PiezaOnScreen(task.pieza));
        ClickAt(walker, ScreenOf(ControllerPuzzle09::instance->Parts().view.rotatorClockWise->GetObject().WorldPosition()));
        return true;
    }
    const Vec2 from = PiezaOnScreen(task.pieza);
    const Vec2 to = CellOnScreen(task.i, task.j);
    walker.Press(from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        walker.Move(Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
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

/// Moves the focus one step nearer to the piece. False if it would not move.
bool FocusTowards(Walker& walker, int index) {
    const Handle<PiezaPuzzle09> before = Focused();
    if (!before) {
        PushFocus(walker, {1, 0});
        return true;
    }
    const Vec2 way = PiezaOnScreen(index) - PiezaOnScreen(before->Index());
    const Vec2 major = std::abs(way.x) >= std::abs(way.y) ? Vec2(std::copysign(1.0f, way.x), 0)
                                                          : Vec2(0, std::copysign(1.0f, way.y));
    const Vec2 minor = major.x != 0 ? Vec2(0, std::copysign(1.0f, way.y)) : Vec2(std::copysign(1.0f, way.x), 0);
    for (const Vec2 push : {major, minor, -minor, -major}) {
        PushFocus(walker, push);
        if (Focused() != before)
            return true;
    }
    return false;
}

bool MoveByGamepad(Walker& walker, const Task& task) {
    if (!Focused() || Focused()->Index() != task.pieza) {
        if (!FocusTowards(walker, task.pieza))
            throw StepFailure("the gamepad's focus does not move");
        return true;
    }
    if (NeedsTurn(task)) {
        walker.PressControl(ControlType::LeftBumper, Clock::FRAME_SECONDS * 2);
        return true;
    }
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

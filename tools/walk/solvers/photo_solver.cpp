#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/photo/foto_dragger_script.h"
#include "puzzles/photo/foto_game_controller.h"
#include "puzzles/photo/foto_solution_checker.h"
#include "puzzles/plates/position_pieces.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

namespace veyla::walk {
namespace {

using puzzles::FotoSolutionChecker;

constexpr double MOUSE_SECONDS = 0.4;
constexpr float UPRIGHT = 1;

FotoSolutionChecker* CheckerOf(const Handle<Object>& slice) {
    return slice ? slice->Get<FotoSolutionChecker>() : nullptr;
}

bool IsFree(const Handle<Object>& slice) {
    const FotoSolutionChecker* checker = CheckerOf(slice);
    return checker && !checker->IsPlaced();
}

/// The free slice on top, which a press on its middle reaches.
Handle<Object> TopFreeSlice() {
    const Handle<puzzles::PositionPieces> plate = puzzles::FotoGameController::instance->GetCurrentPlate();
    Handle<Object> top;
    for (const Handle<Object>& slice : plate->Pieces())
        if (IsFree(slice) &&
            (!top || CheckerOf(slice)->spriteChild->sortingOrder > CheckerOf(top)->spriteChild->sortingOrder))
            top = slice;
    return top;
}

/// A tap turns the slice a quarter; once it is upright, a drag takes it home.
void MoveByMouse(Walker& walker, const Handle<Object>& slice) {
    walker.Press(Camera::WorldToScreen(slice->WorldPosition()));
    if (CheckerOf(slice)->Turn() >= UPRIGHT) {
        walker.Release();
        walker.Frame();
        return;
    }
    walker.Move(Camera::WorldToScreen(CheckerOf(slice)->SolutionPosition()), MOUSE_SECONDS);
    walker.Release();
}

/// The right stick finds a slice; the bumpers turn it upright the shorter way; the bottom button and the left stick
/// take it home.
void MoveByGamepad(Walker& walker) {
    const puzzles::FotoDraggerScript& dragger = *puzzles::FotoDraggerScript::instance;
    const Handle<Object> slice = dragger.FocusedPiece();
    if (!IsFree(slice)) {
        walker.SetStick(Stick::RIGHT, {1, 0});
        walker.SetStick(Stick::RIGHT, {0, 0});
        return;
    }
    const float turn = CheckerOf(slice)->Turn();
    if (turn >= UPRIGHT) {
        // The left bumper turns by a quarter one way and the right one back.
        walker.PressControl(turn < 180 ? ControlType::RightBumper : ControlType::LeftBumper);
        walker.Frame();
        return;
    }
    walker.SetControl(ControlType::Action1, 1);
    walker.Frame();
    // Well within reach of the place.
    const FotoSolutionChecker& checker = *CheckerOf(slice);
    SteerByStick(walker, slice, checker.DistanceThreshold() / 2, [&] { return checker.SolutionPosition(); });
    walker.SetControl(ControlType::Action1, 0);
    walker.Frame();
}

} // namespace

bool MovePhoto(Walker& walker, bool byGamepad) {
    const Handle<puzzles::FotoGameController> game = puzzles::FotoGameController::instance;
    if (!game || !game->GetCurrentPlate() || !puzzles::FotoDraggerScript::instance)
        return false;
    const Handle<Object> slice = TopFreeSlice();
    if (!slice)
        return false;
    if (byGamepad)
        MoveByGamepad(walker);
    else
        MoveByMouse(walker, slice);
    return true;
}

} // namespace veyla::walk

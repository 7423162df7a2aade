/*
 * Carries the loose pieces of the current plate to their places, one move a call. The mouse takes
 * the topmost loose piece, while the gamepad takes the one in focus and may spend a whole call on
 * shifting the focus. The search for the topmost piece also tells both ways whether anything is
 * left to do.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/plates/plate_solution_checker.h"
#include "puzzles/plates/plates_dragger_script.h"
#include "puzzles/plates/plates_game_controller.h"
#include "puzzles/plates/position_pieces.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

namespace veyla::walk {
namespace {

using puzzles::PlateSolutionChecker;

constexpr double MOUSE_SECONDS = 0.4;

PlateSolutionChecker* CheckerOf(const Handle<Object>& piece) {
    return piece ? piece->Get<PlateSolutionChecker>() : nullptr;
}

// False for an empty handle or an object without a checker too, so a piece that passes has a
// checker to dereference.
bool IsLoose(const Handle<Object>& piece) {
    const PlateSolutionChecker* checker = CheckerOf(piece);
    return checker && !checker->IsSolved();
}

/// The loose piece on top, which a press on its middle reaches.
Handle<Object> TopLoosePiece() {
    const Handle<puzzles::PositionPieces> plate = puzzles::PlatesGameController::instance->GetCurrentPlate();
    Handle<Object> top;
    // The highest sorting order wins and a tie keeps the earlier piece: of 3, 7 and 7, the second
    // is taken.
    for (const Handle<Object>& piece : plate->Pieces())
        if (IsLoose(piece) &&
            (!top || CheckerOf(piece)->Renderer()->sortingOrder > CheckerOf(top)->Renderer()->sortingOrder))
            top = piece;
    return top;
}

void MoveByMouse(Walker& walker, const Handle<Object>& piece) {
    walker.Press(Camera::WorldToScreen(piece->WorldPosition()));
    walker.Move(Camera::WorldToScreen(CheckerOf(piece)->SolutionPosition()), MOUSE_SECONDS);
    walker.Release();
}

void MoveByGamepad(Walker& walker) {
    const puzzles::PlatesDraggerScript& dragger =
        *puzzles::PlatesGameController::instance->GetObject().Get<puzzles::PlatesDraggerScript>();
    // Out and back to the centre makes one push of the stick. The move ends here, and the next
    // call looks at where the focus has landed.
    if (!IsLoose(dragger.FocusedPiece())) {
        walker.SetStick(Stick::RIGHT, {1, 0});
        walker.SetStick(Stick::RIGHT, {0, 0});
        return;
    }
    const Handle<Object> piece = dragger.FocusedPiece();
    // The button is held for the whole carry and let go after the steering, as its release is what
    // puts the piece down.
    walker.SetControl(ControlType::Action1, 1);
    // Well within reach of the place.
    const PlateSolutionChecker& checker = *CheckerOf(piece);
    // The place is passed as a function, so the steering asks for it again in every frame.
    SteerByStick(walker, piece, checker.DistanceThreshold() / 2, [&] { return checker.SolutionPosition(); });
    walker.SetControl(ControlType::Action1, 0);
}

} // namespace

bool MovePlates(Walker& walker, bool byGamepad) {
    const Handle<puzzles::PlatesGameController> game = puzzles::PlatesGameController::instance;
    if (!game || !game->gameStarted || !game->GetCurrentPlate())
        return false;
    const Handle<Object> piece = TopLoosePiece();
    if (!piece)
        return false;
    // The gamepad is not given the piece found above, because it can carry only what has its
    // focus.
    if (byGamepad)
        MoveByGamepad(walker);
    else
        MoveByMouse(walker, piece);
    return true;
}

} // namespace veyla::walk

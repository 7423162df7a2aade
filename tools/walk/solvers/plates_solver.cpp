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
constexpr int STEER_FRAMES = 900;
/// The stick's push for a piece that far away or further, in world units, and the least push.
constexpr float FULL_PUSH_DISTANCE = 150;
constexpr float LEAST_PUSH = 0.35f;

PlateSolutionChecker* CheckerOf(const Handle<Object>& piece) {
    return piece ? piece->Get<PlateSolutionChecker>() : nullptr;
}

bool IsLoose(const Handle<Object>& piece) {
    const PlateSolutionChecker* checker = CheckerOf(piece);
    return checker && !checker->IsSolved();
}

/// The loose piece on top, which a press on its middle reaches.
Handle<Object> TopLoosePiece() {
    const Handle<puzzles::PositionPieces> plate = puzzles::PlatesGameController::instance->GetCurrentPlate();
    Handle<Object> top;
    for (const Handle<Object>& piece : plate->Pieces())
        if (IsLoose(piece) &&
            (!top || CheckerOf(piece)->Renderer()->sortingOrder > CheckerOf(top)->Renderer()->sortingOrder))
            top = piece;
    return top;
}

Vec2 ToGo(const Handle<Object>& piece) {
    return CheckerOf(piece)->SolutionPosition() - piece->WorldPosition();
}

void MoveByMouse(Walker& walker, const Handle<Object>& piece) {
    walker.Press(Camera::WorldToScreen(piece->WorldPosition()));
    walker.Move(Camera::WorldToScreen(CheckerOf(piece)->SolutionPosition()), MOUSE_SECONDS);
    walker.Release();
}

/// Pushes the left stick towards the place, less as it comes nearer, and lets go once it is well within reach.
void SteerByStick(Walker& walker, const Handle<Object>& piece) {
    const float reach = CheckerOf(piece)->DistanceThreshold() / 2;
    for (int frame = 0; frame < STEER_FRAMES && piece && glm::length(ToGo(piece)) >= reach; ++frame) {
        const Vec2 way = ToGo(piece);
        const float push = std::clamp(glm::length(way) / FULL_PUSH_DISTANCE, LEAST_PUSH, 1.0f);
        walker.SetStick(Stick::LEFT, way / glm::length(way) * push);
        walker.Frame();
    }
    walker.SetStick(Stick::LEFT, {0, 0});
}

void MoveByGamepad(Walker& walker) {
    const puzzles::PlatesDraggerScript& dragger =
        *puzzles::PlatesGameController::instance->GetObject().Get<puzzles::PlatesDraggerScript>();
    if (!IsLoose(dragger.FocusedPiece())) {
        walker.SetStick(Stick::RIGHT, {1, 0});
        walker.SetStick(Stick::RIGHT, {0, 0});
        return;
    }
    const Handle<Object> piece = dragger.FocusedPiece();
    walker.SetControl(ControlType::Action1, 1);
    SteerByStick(walker, piece);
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
    if (byGamepad)
        MoveByGamepad(walker);
    else
        MoveByMouse(walker, piece);
    return true;
}

} // namespace veyla::walk

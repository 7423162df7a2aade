#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "puzzles/compass/puzzle_compass_controller.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <cmath>

namespace veyla::walk {
namespace {

using puzzles::CompassController;
using puzzles::PuzzleCompassController;
using puzzles::RotatorController;
namespace compass = puzzles::compass;

/// Where the pointer takes hold of each ring, in art pixels from the middle of the dial.
constexpr float BASE_GRIP = 31;
constexpr float INNER_GRIP = 20.5f;
/// A drag aims for the middle of a step, since a ring rests on the step below the pointer.
constexpr float HALF_STEP = compass::STEP_DEGREES / 2;
constexpr int DRAG_FRAMES = 20;
constexpr float FULL_TURN = 360;

Vec2 DialCentre(const RotatorController& ring) {
    return Camera::WorldToScreen(ring.MasterTransform().WorldPosition());
}

/// Takes the ring at one angle round its centre and carries the pointer round to another.
void DragRing(Walker& walker, const RotatorController& ring, float grip, float turn) {
    const Vec2 centre = DialCentre(ring);
    const Affine dial = ring.MasterTransform().Parent()->ToWorld();
    const float radius = glm::length(Camera::WorldToScreen(dial.Point({grip, 0})) - centre);
    // Taken on the right-hand side, clear of the lamps.
    const float from = -30;
    const auto at = [&](float degrees) {
        return centre + radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    walker.Press(at(from));
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        walker.Move(at(from + turn * static_cast<float>(frame) / DRAG_FRAMES));
    walker.Release();
    walker.Frame();
}

void StepRing(Walker& walker, bool isBase, float turn) {
    using enum ControlType;
    if (isBase)
        walker.PressControl(turn > 0 ? LeftBumper : RightBumper);
    else
        walker.PressControl(turn > 0 ? LeftTrigger : RightTrigger);
    walker.Frame();
}

} // namespace

bool MoveCompass(Walker& walker, bool byGamepad) {
    const Handle<PuzzleCompassController> puzzle = PuzzleCompassController::instance;
    if (!puzzle || puzzle->isBlocked)
        return false;
    const RotatorController& base = *puzzle->Parts().compassRotatorController;
    const RotatorController& inner = *CompassController::instance->Parts().coronaRotator;
    const float target = compass::CORRECT_ANGLES.at(puzzle->LightCounter());
    const float baseAngle = std::fmod(base.GetAngleDestination(), FULL_TURN);
    if (baseAngle != target) {
        const float turn = DeltaDegrees(baseAngle, target);
        if (byGamepad)
            StepRing(walker, true, turn);
        else
            DragRing(walker, base, BASE_GRIP, turn + HALF_STEP);
        return true;
    }
    const float innerStep = CompassController::instance->coronaInteriorRotation;
    if (innerStep != 0) {
        const float turn = DeltaDegrees(innerStep * compass::STEP_DEGREES, 0);
        if (byGamepad)
            StepRing(walker, false, turn);
        else
            DragRing(walker, inner, INNER_GRIP, turn + HALF_STEP);
        return true;
    }
    if (byGamepad)
        walker.PressControl(ControlType::Action1);
    else
        walker.Tap(DialCentre(inner));
    walker.Frame();
    return true;
}

} // namespace veyla::walk

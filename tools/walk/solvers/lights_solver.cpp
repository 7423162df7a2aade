/*
 * Slides the halves of the lights puzzle up or down to their outlines, at most one half a call and
 * the left one first. A call does nothing and returns false during the demonstration or once both
 * halves are locked. Mouse and stick share one alignment test, which reads the running puzzle
 * afresh, so a slide stops as soon as the half is close.
 */
#include "engine/core/screen.h"
#include "puzzles/lights/controller_puzzle_01.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

namespace veyla::walk {
namespace {

using puzzles::ControllerPuzzle01;
using puzzles::LightHalf;

// Half of the puzzle's own winning distance, so that a slide ends well inside it and not on its
// edge.
constexpr float NEAR_ENOUGH = LightHalf::WIN_THRESHOLD / 2;
constexpr double STICK_SECONDS = 30;
// In fractions of the screen.
constexpr float SIDE_OFFSET = 0.15f;
constexpr float STROKE = 0.7f;
constexpr int STROKE_FRAMES = 70;

/// Nothing is left to do once a bypass has ended the scene.
float DistanceToTarget(Stick side) {
    // The 0 counts as aligned, which ends a stroke or a stick push already under way.
    return ControllerPuzzle01::instance ? ControllerPuzzle01::instance->Half(side).DistanceToTarget() : 0;
}

bool IsAligned(Stick side) {
    return std::abs(DistanceToTarget(side)) < NEAR_ENOUGH;
}

float WayToTarget(Stick side) {
    return std::copysign(1.0f, DistanceToTarget(side));
}

/// One stroke, which on a small screen may not be enough.
void SlideByMouse(Walker& walker, Stick side) {
    const Vec2 stroke = Screen::Size() * Vec2(0, STROKE * WayToTarget(side));
    const float x = 0.5f + (side == Stick::LEFT ? -SIDE_OFFSET : SIDE_OFFSET);
    // The stroke is centred on half the screen's height: at 0.7 of it, the pointer goes between
    // 0.15 and 0.85.
    const Vec2 from = Screen::Size() * Vec2(x, 0.5f) - stroke / 2.0f;
    walker.Press(from);
    // Alignment is tested before each frame's movement, so the button is let go part of the way
    // along once the half is close.
    for (int frame = 1; frame <= STROKE_FRAMES && !IsAligned(side); ++frame)
        walker.Move(Lerp(from, from + stroke, static_cast<float>(frame) / STROKE_FRAMES));
    walker.Release();
}

void SlideByStick(Walker& walker, Stick side) {
    walker.SetStick(side, {0, WayToTarget(side)});
    walker.Require([&] { return IsAligned(side); }, STICK_SECONDS, "the half has not reached its outline");
    walker.SetStick(side, {0, 0});
}

} // namespace

bool MoveLights(Walker& walker, bool byGamepad) {
    const Handle<ControllerPuzzle01> puzzle = ControllerPuzzle01::instance;
    if (puzzle->IsDemonstrating())
        return false;
    for (const Stick side : {Stick::LEFT, Stick::RIGHT}) {
        if (!puzzle->Half(side).IsLocked()) {
            (byGamepad ? SlideByStick : SlideByMouse)(walker, side);
            return true;
        }
    }
    return false;
}

} // namespace veyla::walk

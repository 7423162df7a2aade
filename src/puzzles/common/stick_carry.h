#pragma once

#include "engine/core/math.h"

namespace veyla::puzzles {

// How a piece held by the gamepad follows the left stick, in every puzzle that carries pieces.

/// The fastest that a carried piece moves at the threshold, and at a full push, in world units a second.
inline constexpr float MIN_PIECE_SPEED = 250;
inline constexpr float MAX_PIECE_SPEED = 500;
/// The push at which the slow range ends.
inline constexpr float STICK_THRESHOLD = 0.7f;

/// A stick's value, which lies in the unit disc, stretched onto the unit square by the elliptical grid mapping, so
/// that a push into a corner is as fast on both axes as a push along one. A value a hair outside the disc stays real.
Vec2 EllipticalDiscToSquare(Vec2 stick);

/// The speed along one axis for that axis of the stretched stick: in proportion up to `minSpeed` at the threshold,
/// then on to `maxSpeed` at a full push.
float PieceSpeed(float axis, float minSpeed = MIN_PIECE_SPEED, float maxSpeed = MAX_PIECE_SPEED,
                 float threshold = STICK_THRESHOLD);

/// The carried piece's velocity for the stretched stick: each axis times its own PieceSpeed.
Vec2 PieceVelocity(Vec2 square, float minSpeed = MIN_PIECE_SPEED, float maxSpeed = MAX_PIECE_SPEED,
                   float threshold = STICK_THRESHOLD);

} // namespace veyla::puzzles

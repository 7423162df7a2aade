#include "puzzles/common/stick_carry.h"

#include <algorithm>
#include <cmath>

namespace veyla::puzzles {
namespace {

constexpr float TWO_ROOT_TWO = 2.828427f;

/// ½√(2 + a² − b² + 2√2·a) − ½√(2 + a² − b² − 2√2·a), which never takes the root of a rounding error below 0.
float Stretch(float a, float b) {
    const float common = 2 + a * a - b * b;
    return 0.5f * std::sqrt(std::max(0.0f, common + TWO_ROOT_TWO * a)) -
           0.5f * std::sqrt(std::max(0.0f, common - TWO_ROOT_TWO * a));
}

} // namespace

Vec2 EllipticalDiscToSquare(Vec2 stick) {
    return {Stretch(stick.x, stick.y), Stretch(stick.y, stick.x)};
}

float PieceSpeed(float axis, float minSpeed, float maxSpeed, float threshold) {
    const float push = std::abs(axis);
    if (push <= threshold)
        return minSpeed * push / threshold;
    return minSpeed + (push - threshold) / (1 - threshold) * (maxSpeed - minSpeed);
}

Vec2 PieceVelocity(Vec2 square, float minSpeed, float maxSpeed, float threshold) {
    return {PieceSpeed(square.x, minSpeed, maxSpeed, threshold) * square.x,
            PieceSpeed(square.y, minSpeed, maxSpeed, threshold) * square.y};
}

} // namespace veyla::puzzles

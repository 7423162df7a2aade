/*
 * Works out the maps, angles, steps and colours of the engine's geometry. `Affine::From` builds a
 * map from an angle by way of `WrapDegrees`, and the other methods of `Affine` and `Rotated` work
 * on its two axes and origin. Angles are in degrees and turn counter-clockwise with y up.
 */
#include "engine/core/math.h"

#include <array>
#include <charconv>

namespace veyla {
namespace {

Vec2 UnitVector(float degrees) {
    constexpr float QUARTER_TURN = 90;
    constexpr std::array<Vec2, 4> AXES{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const float quarters = WrapDegrees(degrees) / QUARTER_TURN;
    // Sine and cosine in floats leave a small residue at quarter turns, so these come from the
    // table: 450 wraps to 90, gives 1 quarter and so exactly {0, 1}.
    if (quarters == std::floor(quarters))
        return AXES[static_cast<std::size_t>(quarters) % AXES.size()];
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view digits) {
    constexpr std::size_t RGB_DIGITS = 6;
    constexpr std::size_t RGBA_DIGITS = 8;
    constexpr int HEXADECIMAL = 16;
    if (digits.size() != RGB_DIGITS && digits.size() != RGBA_DIGITS)
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so an end short of the
    // last one means bad input. Eight digits just fill the 32 bits.
    if (std::from_chars(digits.data(), end, bits, HEXADECIMAL).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha as their lowest byte, so that both forms share one layout:
    // "ff8000" becomes 0xFF8000FF.
    if (digits.size() == RGB_DIGITS)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 0xFF; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : UnitVector(degrees);
    // The y axis is the x axis turned by a quarter. Each axis takes its own scale factor after the
    // turn, which amounts to scaling first.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

// Adds to the image of one corner the negative parts of both edges for the minimum and the
// positive parts for the maximum. A 2 by 1 rectangle at the origin, turned by 90 degrees, has the
// edges {0, 2} and {-1, 0}, which gives {-1, 0} to {0, 2}.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    const Vec2 corner = Point(rect.min);
    const Vec2 along = x * size.x;
    const Vec2 across = y * size.y;
    const Vec2 zero{0, 0};
    return {corner + glm::min(along, zero) + glm::min(across, zero),
            corner + glm::max(along, zero) + glm::max(across, zero)};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The axes must be inverted before this, since the new origin is the old one sent back through
    // them.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return glm::distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec2{0, 0};
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({0, 0}, degrees, {1, 1}).Direction(vector);
}

float WrapDegrees(float degrees) {
    const float remainder = std::fmod(degrees, FULL_TURN);
    const float wrapped = remainder < 0 ? remainder + FULL_TURN : remainder;
    // A tiny negative remainder plus 360 can round to 360 itself, which lies outside the range.
    return wrapped < FULL_TURN ? wrapped : 0;
}

float DeltaDegrees(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = WrapDegrees(to - from);
    return turn > HALF_TURN ? turn - FULL_TURN : turn;
}

} // namespace veyla

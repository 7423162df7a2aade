#pragma once

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace veyla {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float HALF_TURN = 180;
inline constexpr float FULL_TURN = 360;

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 0xFF; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From the hexadecimal digits "rrggbb" or "rrggbbaa", in either letter case; empty for anything else.
    static std::optional<Color> FromHex(std::string_view digits);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

/// A 2D affine map: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves. Quarter turns are exact.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
    /// The smallest rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; it gives the map of everything to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped. Exactly `from` at 0 and exactly `to` at 1.
inline float Lerp(float from, float to, float t) {
    return std::lerp(from, to, t);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

inline Vec2 Round(Vec2 value) {
    return {Round(value.x), Round(value.y)};
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

/// Moves by at most `step` and never overshoots.
float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

/// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
/// Counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);
/// The same angle in [0, 360).
float WrapDegrees(float degrees);
/// The shortest signed turn between two angles, in (-180, 180].
float DeltaDegrees(float from, float to);

} // namespace veyla

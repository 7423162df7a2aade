#pragma once

#include "engine/core/math.h"

#include <optional>

namespace veyla {

/// The part of its parent's rectangle that an object hangs from, in fractions of that rectangle. Where `min` and
/// `max` differ, the object stretches with its parent.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
    bool operator==(const Anchor&) const = default;

    static const Anchor TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT;
    static const Anchor FILL, TOP_EDGE, BOTTOM_EDGE, LEFT_EDGE, RIGHT_EDGE, ACROSS;
};

inline constexpr Anchor Anchor::TOP_LEFT = At(0, 1);
inline constexpr Anchor Anchor::TOP = At(0.5f, 1);
inline constexpr Anchor Anchor::TOP_RIGHT = At(1, 1);
inline constexpr Anchor Anchor::LEFT = At(0, 0.5f);
inline constexpr Anchor Anchor::CENTRE = At(0.5f, 0.5f);
inline constexpr Anchor Anchor::RIGHT = At(1, 0.5f);
inline constexpr Anchor Anchor::BOTTOM_LEFT = At(0, 0);
inline constexpr Anchor Anchor::BOTTOM = At(0.5f, 0);
inline constexpr Anchor Anchor::BOTTOM_RIGHT = At(1, 0);
inline constexpr Anchor Anchor::FILL{{0, 0}, {1, 1}};
inline constexpr Anchor Anchor::TOP_EDGE{{0, 1}, {1, 1}};
inline constexpr Anchor Anchor::BOTTOM_EDGE{{0, 0}, {1, 0}};
inline constexpr Anchor Anchor::LEFT_EDGE{{0, 0}, {0, 1}};
inline constexpr Anchor Anchor::RIGHT_EDGE{{1, 0}, {1, 1}};
inline constexpr Anchor Anchor::ACROSS{{0, 0.5f}, {1, 0.5f}};

/// Where a new object sits in its parent. Objects outside a canvas have no size, and need only a position.
struct Placement {
    Anchor anchor;
    /// From the anchor to the pivot.
    Vec2 position{0, 0};
    /// Added to the size that the anchor spans.
    Vec2 size{0, 0};
    /// By default the middle of the anchor, so that an object anchored in a corner lies inside that corner.
    std::optional<Vec2> pivot;
    Vec2 scale{1, 1};
    float rotation = 0;
    float depth = 0;

    /// Covers the parent, less a margin on every side.
    static Placement Fill(float margin = 0) { return {.anchor = Anchor::FILL, .size = Vec2{-2 * margin}}; }
};

} // namespace veyla

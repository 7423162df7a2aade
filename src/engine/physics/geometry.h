#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>

namespace veyla {

/// The corners of a closed shape, in either order.
using Corners = std::span<const Vec2>;

Rect OutlineBounds(Corners outline);
bool OutlineContains(Corners outline, Vec2 point);
/// How far along the way the outline is first met, from 0 to 1. A way that starts inside meets it at 0.
std::optional<float> OutlineCrossing(Corners outline, Vec2 from, Vec2 to);
/// Whether the convex hulls overlap or touch.
bool OutlinesMeet(Corners first, Corners second);

} // namespace veyla

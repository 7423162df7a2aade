#pragma once

#include "engine/core/math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace veyla {

/// Whole screen pixels, counted from the bottom left. `right` and `top` lie just outside.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
    bool IsEmpty() const { return right <= left || top <= bottom; }
    bool operator==(const PixelBox&) const = default;
};

inline PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

/// The smallest box round both.
inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() ? b : a;
    }
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

/// The pixels within `limits` that the rectangle from `low` to `high` touches, however far off that lies.
inline PixelBox BoxAround(Vec2 low, Vec2 high, const PixelBox& limits) {
    const auto within = [](float value, int least, int most) {
        return static_cast<int>(std::fmin(std::fmax(value, static_cast<float>(least)), static_cast<float>(most)));
    };
    return {within(std::floor(low.x), limits.left, limits.right), within(std::floor(low.y), limits.bottom, limits.top),
            within(std::ceil(high.x), limits.left, limits.right), within(std::ceil(high.y), limits.bottom, limits.top)};
}

inline PixelBox BoxAround(const std::array<Vec2, 4>& corners, const PixelBox& limits) {
    const auto& [a, b, c, d] = corners;
    return BoxAround(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)), limits);
}

/// How a picture differs from one shown before: all of it moved by `moved`, and then the `boxes` changed, among them
/// what came in at the edges. They may overlap.
struct PictureChanges {
    glm::ivec2 moved{0};
    std::vector<PixelBox> boxes;
};

} // namespace veyla

/*
 * Answers bounds, containment, ray and overlap questions about closed outlines given as corner
 * lists. Containment and rays go edge by edge and so respect concave shapes, while the overlap
 * test hands all corners to Box2D's distance search, which sees their convex hull.
 */
#include "engine/physics/geometry.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>

#include <vector>

namespace veyla {

namespace {

constexpr float TOUCHING_DISTANCE = 1e-3f;

b2Transform Unmoved() {
    return {b2Vec2(0, 0), b2Rot(0)};
}

b2Vec2 ToBox2d(Vec2 point) {
    return {point.x, point.y};
}

/// Taken from an origin close by, because the distance search loses precision on large coordinates.
std::vector<b2Vec2> CornersFrom(Vec2 origin, Corners outline) {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : outline)
        corners.push_back(ToBox2d(corner - origin));
    return corners;
}

} // namespace

Rect OutlineBounds(Corners outline) {
    if (outline.empty())
        return {};
    Rect bounds{outline.front(), outline.front()};
    for (const Vec2 corner : outline)
        bounds = bounds.Union({corner, corner});
    return bounds;
}

bool OutlineContains(Corners outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Counts the edges to the right of the point; an odd number means inside. In a square from
        // 0 to 10, the point (5, 5) has just the edge at x = 10 to its right. The first test also
        // rules out level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

std::optional<float> OutlineCrossing(Corners outline, Vec2 from, Vec2 to) {
    if (OutlineContains(outline, from))
        return 0.0f;
    std::optional<float> nearest;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2d(outline[i]), ToBox2d(outline[(i + 1) % outline.size()]));
        b2RayCastOutput hit{};
        // Each hit shortens the ray for the edges that follow, so a later hit cannot be farther
        // away.
        if (edge.RayCast(&hit, {ToBox2d(from), ToBox2d(to), nearest.value_or(1.0f)}, Unmoved(), 0))
            nearest = hit.fraction;
    }
    return nearest;
}

bool OutlinesMeet(Corners first, Corners second) {
    if (first.empty() || second.empty())
        return false;
    const Vec2 shared = OutlineBounds(first).Intersection(OutlineBounds(second)).Size();
    // A shared size of zero passes, since shapes that just touch count as meeting.
    if (shared.x < 0 || shared.y < 0)
        return false;

    const std::vector<b2Vec2> a = CornersFrom(first.front(), first);
    // Both outlines must be taken from the same origin, or their distance would be wrong.
    const std::vector<b2Vec2> b = CornersFrom(first.front(), second);
    b2DistanceInput input{.transformA = Unmoved(), .transformB = Unmoved(), .useRadii = false};
    input.proxyA.Set(a.data(), static_cast<int>(a.size()), 0);
    input.proxyB.Set(b.data(), static_cast<int>(b.size()), 0);
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output.distance < TOUCHING_DISTANCE;
}

} // namespace veyla

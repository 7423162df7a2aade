/*
 * Builds the tweens that move, scale, size and turn an Object. Most pair a getter with a setter
 * and pass them to TweenProperty, which reads the start value only when the delay ends. Positions
 * go through a table that picks the accessors for the chosen space, and a path is measured afresh
 * for each fraction shown.
 */
#include "engine/core/object.h"
#include "engine/core/tween.h"

#include <array>

namespace veyla {
namespace {

struct PositionAccess {
    Vec2 (Object::*get)() const;
    void (Object::*set)(Vec2);
};

PositionAccess AccessFor(Space space) {
    // Indexed by the value of Space, so the rows must keep the order of its enumerators: LOCAL,
    // ANCHORED, WORLD.
    constexpr std::array<PositionAccess, 3> BY_SPACE{{{&Object::LocalPosition, &Object::SetLocalPosition},
                                                      {&Object::AnchoredPosition, &Object::SetAnchoredPosition},
                                                      {&Object::WorldPosition, &Object::SetWorldPosition}}};
    return BY_SPACE[static_cast<std::size_t>(space)];
}

Tween MoveAxisTo(Handle<Object> object, int axis, float to, float seconds, Space space) {
    const PositionAccess access = AccessFor(space);
    const auto get = [=](const Object& moved) { return (moved.*access.get)()[axis]; };
    // Reads the whole position again each time and replaces one axis, so an X tween and a Y tween
    // can run together without undoing each other.
    const auto set = [=](Object& moved, float value) {
        Vec2 position = (moved.*access.get)();
        position[axis] = value;
        (moved.*access.set)(position);
    };
    return TweenProperty(object, get, set, to, seconds);
}

// Walks the legs until the distance is used up. For (0,0), (3,0), (3,4) the length is 7; fraction
// 0.5 gives 3.5, the first leg takes 3, and the point lies 0.5 into the second. The path must hold
// at least one point.
Vec2 PointAlong(const std::vector<Vec2>& path, float fraction) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);

    float remaining = length * fraction;
    // From fraction 1 on, the loop is skipped and the last point is returned exactly, free of
    // rounding in the subtracted legs.
    for (std::size_t i = 1; i < path.size() && fraction < 1; ++i) {
        const float leg = glm::distance(path[i - 1], path[i]);
        if (remaining < leg)
            return MoveTowards(path[i - 1], path[i], remaining);
        remaining -= leg;
    }
    return path.back();
}

} // namespace

Tween MoveTo(Handle<Object> object, Vec2 position, float seconds, Space space) {
    return TweenProperty(object, AccessFor(space).get, AccessFor(space).set, position, seconds);
}

Tween MoveXTo(Handle<Object> object, float x, float seconds, Space space) {
    return MoveAxisTo(object, 0, x, seconds, space);
}

Tween MoveYTo(Handle<Object> object, float y, float seconds, Space space) {
    return MoveAxisTo(object, 1, y, seconds, space);
}

Tween MoveAlong(Handle<Object> object, std::vector<Vec2> points, float seconds, Space space) {
    const PositionAccess access = AccessFor(space);
    return Tweens::Add(object, seconds, [=, points = std::move(points)]() -> Tweens::Apply {
        std::vector<Vec2> path = points;
        // The object's position at the end of the delay becomes the first point, so the path is
        // never empty; without any given points the object stays where it is.
        path.insert(path.begin(), ((*object).*access.get)());
        return [=](float fraction) { ((*object).*access.set)(PointAlong(path, fraction)); };
    });
}

Tween ScaleTo(Handle<Object> object, Vec2 scale, float seconds) {
    return TweenProperty(object, &Object::Scale, &Object::SetScale, scale, seconds);
}

Tween SizeDeltaTo(Handle<Object> object, Vec2 sizeDelta, float seconds) {
    return TweenProperty(object, &Object::SizeDelta, &Object::SetSizeDelta, sizeDelta, seconds);
}

Tween RotateTo(Handle<Object> object, float degrees, float seconds) {
    // Starts from an angle equivalent to the current one but nearest to the target. Turning from
    // 350 to 10, the difference is 20, so the tween runs from -10 to 10 instead of back through
    // 340 degrees.
    const auto nearestStart = [degrees](const Object& turned) {
        return degrees - DeltaDegrees(turned.Rotation(), degrees);
    };
    return TweenProperty(object, nearestStart, &Object::SetRotation, degrees, seconds);
}

} // namespace veyla

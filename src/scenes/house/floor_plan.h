#pragma once

#include "engine/resources/json.h"

#include <optional>
#include <string_view>
#include <vector>

namespace veyla::scenes {

/// The places of "house/plan.json", in art pixels of the house's root. An unknown name is logged as an error.
struct FloorPlan {
    /// How far a floor's boards reach below its line.
    static constexpr float BOARDS = 12;

    struct RouteSpot {
        Vec2 at{0, 0};
        /// The firefly goes dark here.
        bool dark = false;
    };

    /// From wall to wall, and from the floor line to the ceiling.
    static Rect Space(std::string_view name);
    /// How far a lamp at that point can shine: into the walls round its space, or on the roof anywhere above the
    /// boards. None for a point outside every space.
    static std::optional<Rect> LitFrom(Vec2 point);
    /// The box of a piece of furniture, a door or another marked place.
    static Rect Spot(std::string_view name);
    /// The middle of that box's bottom edge.
    static Vec2 Foot(std::string_view name);

    /// The stretch of a floor line that the cat may use; it has no height.
    static Rect CatFloor(std::string_view name);
    static Rect FireflyArea(std::string_view name);
    static std::vector<RouteSpot> FireflyRoute(std::string_view name);
};

/// From `[left, top, right, bottom]`.
Rect ReadEdges(const Json& edges);

} // namespace veyla::scenes

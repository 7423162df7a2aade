/*
 * Turns the named entries of the house's plan into points and rectangles, with y growing upwards,
 * so that a floor is the lower edge and a ceiling the upper. It keeps no state of its own; each
 * call looks its entry up in the table.
 */
#include "scenes/house/floor_plan.h"

#include "engine/resources/content.h"

namespace veyla::scenes {

namespace {

constexpr float HALF_WALL = 5;
constexpr float OPEN_AIR = 1000;

const Json& Section(std::string_view section) {
    return Content::Table("house/plan.json")[section];
}

const Json& Entry(std::string_view section, std::string_view name) {
    return Section(section).Require(name);
}

} // namespace

Rect FloorPlan::Space(std::string_view name) {
    const Json& space = Entry("spaces", name);
    const float floor = space["floor"].Float();
    // A floor at 10, walls at 0 and 200 and a height of 80 give the corners (0, 10) and (200, 90).
    return {{space["left"].Float(), floor}, {space["right"].Float(), floor + space["height"].Float()}};
}

std::optional<Rect> FloorPlan::LitFrom(Vec2 point) {
    for (const auto& [name, row] : Section("spaces").Members()) {
        const Rect space = Space(name);
        if (!space.Contains(point))
            continue;
        // For that same space a lamp indoors reaches from (-5, -2) to (205, 90), and one on a roof
        // from (-1000, -2) to (1200, 1090). The first space that contains the point decides.
        const Vec2 beyond = row["roof"].Bool() ? Vec2(OPEN_AIR) : Vec2(HALF_WALL, 0);
        return Rect{space.min - Vec2(beyond.x, BOARDS), space.max + beyond};
    }
    return std::nullopt;
}

Rect FloorPlan::Spot(std::string_view name) {
    const Json& spot = Entry("spots", name);
    const Vec2 size{spot[2].Float(), spot[3].Float()};
    // The entry holds the foot, then width and height, so the centre lies half the height above: a
    // foot at (50, 10) and a size of 20 by 40 give (50, 30).
    return Rect::Around(Foot(name) + Vec2{0, size.y / 2}, size);
}

Vec2 FloorPlan::Foot(std::string_view name) {
    const Json& spot = Entry("spots", name);
    return {spot[std::size_t{0}].Float(), spot[1].Float()};
}

Rect FloorPlan::CatFloor(std::string_view name) {
    const Vec3 floor = Entry("catFloors", name).ToVec3();
    // The entry holds left, right and the floor line, which serves as both lower and upper edge.
    return {{floor.x, floor.z}, {floor.y, floor.z}};
}

Rect FloorPlan::FireflyArea(std::string_view name) {
    return ReadEdges(Entry("fireflyAreas", name));
}

std::vector<FloorPlan::RouteSpot> FloorPlan::FireflyRoute(std::string_view name) {
    return Entry("fireflyRoutes", name).List([](const Json& spot) {
        return RouteSpot{spot.Require("at").ToVec2(), spot["dark"].Bool()};
    });
}

Rect ReadEdges(const Json& edges) {
    // The list names the top before the bottom, but the rectangle wants its lower corner first:
    // [10, 90, 60, 40] becomes (10, 40) to (60, 90).
    return {{edges[std::size_t{0}].Float(), edges[3].Float()}, {edges[2].Float(), edges[1].Float()}};
}

} // namespace veyla::scenes

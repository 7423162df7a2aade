/*
 * Adds pictures to the house from table rows and hangs them on the holder of their floor. Floors
 * makes those holders, each with a watcher that switches it, and AddScenery takes a row's own
 * values first and falls back on the look of its kind.
 */
#include "scenes/house/scenery.h"

#include "engine/animation/flipbook.h"
#include "scenes/camera/view_watchers.h"
#include "scenes/house/floor_plan.h"

namespace veyla::scenes {

namespace {

/// Round a floor line: all that is drawn on that floor, and for the top floor the sky.
constexpr Rect FLOOR_REACH{{-1000, -20}, {1200, 150}};
constexpr float SKY_HEIGHT = 400;

struct Look {
    int order;
    bool lit;
};

/// Indexed by SceneryKind.
constexpr Look LOOKS[] = {{-90, false}, {-50, true}, {-40, true}, {-20, false}};

// With `in`, the point counts from the space's minimum corner: a minimum of {40, 10} and an `at`
// of {5, 3} give {45, 13}.
Vec2 PositionOf(const Json& row) {
    if (row.Has("in"))
        return FloorPlan::Space(row["in"].String()).min + row["at"].ToVec2();
    return row["at"].ToVec2();
}

} // namespace

Floors::Floors(Object& root, const std::vector<float>& floorLines) : everywhere(&root.AddChild("Outside")) {
    for (const float line : floorLines) {
        Rect reach = FLOOR_REACH;
        // Empty only at the first line, which is the top floor.
        if (floors.empty())
            reach.max.y = SKY_HEIGHT;
        Object& scenery = root.AddChild("Floor").AddChild("Scenery");
        // Stands beside the scenery, not below it, so that it stays active while the scenery is
        // off. For a lower floor with its line at 60, the zone spans heights 40 to 210.
        root.AddChild("FloorReach", {.position = reach.Centre() + Vec2{0, line}, .size = reach.Size()})
            .Add<PerformanceActivator>(&scenery);
        floors.push_back({line, &scenery});
    }
}

Object& Floors::At(Vec2 point) const {
    // Goes from the top down, so the first line that fits is the highest one the point reaches. A
    // point below them all goes to the shared holder.
    for (const Floor& floor : floors)
        if (point.y >= floor.line - FloorPlan::BOARDS)
            return *floor.scenery;
    return *everywhere;
}

SpriteRenderer& AddScenery(const Floors& floors, const Json& row, SceneryKind kind) {
    const Look look = LOOKS[static_cast<int>(kind)];
    const std::string name = "house/" + row.Require("sprite").String();
    SpriteSettings settings{.sprite = name,
                            .layer = SortingLayer::BACKGROUND,
                            .order = row["order"].Int(look.order),
                            .shading = row["lit"].Bool(look.lit) ? Shading::LIT : Shading::UNLIT};
    if (row.Has("fill"))
        settings.size = row["fill"].ToVec2();

    const Vec2 position = PositionOf(row);
    // Both kinds of holder are at the house's origin, so the same position holds for either.
    Object& holder = row.Has("in") ? floors.At(position) : floors.Everywhere();
    Object& object = holder.AddChild(name, {.position = position});
    SpriteRenderer& renderer = object.Add<SpriteRenderer>(settings);
    if (row.Has("fps"))
        object.Add<Flipbook>(Clip::Of(name, ReadFramesPerSecond(row["fps"], Clip::DEFAULT_FRAMES_PER_SECOND), true))
            .Play();
    return renderer;
}

} // namespace veyla::scenes

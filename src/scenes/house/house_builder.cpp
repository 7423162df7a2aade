/*
 * Reads the house's tables and turns them into one tree of objects under a scaled root. Floors has
 * to exist first, because the pictures and props are hung on the holders that it makes. The
 * helpers give back the components they add, and BuildHouse gathers these twice: in House for the
 * scene, and in HouseController::Parts for the controller. The rooms and their search nodes are
 * tied together by the order of RoomEnum, so both lists are filled in one loop.
 */
#include "scenes/house/house_builder.h"

#include "engine/animation/animator.h"
#include "engine/resources/content.h"
#include "engine/ui/canvas.h"
#include "framework/ui/stage.h"
#include "scenes/camera/interference_controller.h"
#include "scenes/camera/parallax.h"
#include "scenes/house/dunes_flush_controller.h"
#include "scenes/house/elements_controller.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/pathfinding_controller.h"
#include "scenes/lights/lamp_builder.h"

namespace veyla::scenes {

namespace {

constexpr Color NIGHT = Color::Hex(0x070218);
constexpr Vec2 BACKDROP_SIZE{4000, 4000};
// The usual orders of scenery run from -90 to -20, so the backdrop at -100 lies behind them and
// the interference at -10 in front.
constexpr int BACKDROP_ORDER = -100;
constexpr int INTERFERENCE_ORDER = -10;
/// Negative, so that the distance lags behind the house.
constexpr float DISTANCE_DISPLACEMENT = -200;

SpriteRenderer& AddBackdrop(Object& root) {
    return root.AddChild("Backdrop")
        .Add<SpriteRenderer>(SpriteSettings{
            .layer = SortingLayer::BACKGROUND, .order = BACKDROP_ORDER, .color = NIGHT, .size = BACKDROP_SIZE});
}

// The picture is first added like other scenery, then hung below a new object that takes over its
// place and carries the parallax.
void AddDistance(const Floors& floors, const Json& row) {
    Object& image = AddScenery(floors, row, SceneryKind::OUTSIDE).GetObject();
    Object& layer = floors.Everywhere().AddChild("Distance", {.position = image.LocalPosition()});
    image.SetParent(layer);
    // The layer already holds the picture's offset, so the picture's own has to be zero for it to
    // stand where AddScenery put it.
    image.SetLocalPosition({0, 0});
    const Handle<ParallaxObject> far = &layer.Add<ParallaxObject>(&image, PARALLAX_DISTANCE::FAR);
    layer.Add<ParallaxController>(std::vector{far}, DISTANCE_DISPLACEMENT);
}

void AddDunesFlush(const Floors& floors, const Json& row) {
    SpriteRenderer& sand = AddScenery(floors, row, SceneryKind::PROP);
    // Renderer and animator both start switched off, so the sand neither shows nor moves until
    // something enables them.
    sand.SetEnabled(false);
    Object& object = sand.GetObject();
    object.Add<Animator>("house/dunes_flush").SetEnabled(false);
    object.Add<DunesFlushController>(Sprite(row.Require("lastFrame").String()));
}

/// The terminal's picture breaks up now and then.
void AddInterference(Object& root) {
    const Rect screen = FloorPlan::Spot("computerScreen");
    Object& object = root.AddChild("Interference", {.position = screen.Centre(), .size = screen.Size()});
    object.Add<Canvas>(CanvasSettings{DrawSpace::WORLD, SortingLayer::BACKGROUND, INTERFERENCE_ORDER});
    Image& image = AddImage(object, "Image", Placement::Fill(), {.color = WHITE, .blocksPointer = false});
    object.Add<InterferenceController>(&image, Sprite::Frames("house/main_room/interference"));
}

void AddPictures(const Floors& floors, const Json& table) {
    for (const Json& row : table["outside"].Items())
        AddScenery(floors, row, SceneryKind::OUTSIDE);
    for (const Json& row : table["rooms"].Items())
        AddScenery(floors, row, SceneryKind::ROOM);
    AddDistance(floors, table.Require("distance"));
    AddDunesFlush(floors, table.Require("dunesFlush"));
}

ElementsController& BuildProps(Object& root, const Floors& floors) {
    const Json& table = Content::Table("house/props.json");
    ElementsController::Props props;
    // Where ReadKey gives no id, the entry is passed over and no picture is added for it.
    for (const Json::Member& entry : table.Require("props").Members())
        if (const std::optional<ElementsID> id = ReadKey<ElementsID>(entry))
            props[*id] = &AddScenery(floors, entry.value, SceneryKind::PROP);
    // These two stay out of the map, and the controller gets them as arguments of their own.
    SpriteRenderer& monitorOnly = AddScenery(floors, table.Require("monitorOnly"), SceneryKind::PROP);
    SpriteRenderer& drawnCurtains = AddScenery(floors, table.Require("drawnCurtains"), SceneryKind::PROP);
    return root.AddChild("Elements").Add<ElementsController>(std::move(props), &monitorOnly, &drawnCurtains);
}

NodeConfiguration ReadNode(const Object& root, const Json& row) {
    // The table gives art pixels but a node's position is in the world, so the root must have its
    // scale before this runs.
    NodeConfiguration node{.position = root.ToWorld().Point(row.Require("at").ToVec2()),
                           .neighbors =
                               row["neighbors"].List([](const Json& name) { return ReadEnum<RoomEnum>(name); }),
                           .enabledForConfig = {}};
    const std::vector<int> configurations = row["configurations"].Ints();
    // A list of 0 and 3 sets bits 0 and 3. Repeats change nothing, and a number outside 0 to 7 is
    // ignored.
    for (int index = 0; index < NUM_CONFIGURATIONS; ++index)
        node.enabledForConfig[index] = std::ranges::count(configurations, index) > 0;
    return node;
}

/// A trigger either reveals a picture as she passes, or is left for her clips.
void AddTrigger(House& house, const Floors& floors, House::Trigger trigger) {
    // The activator has to be on the same object as the collider, which is the element's own. Such
    // a trigger does not reach `House::triggers`.
    if (const Json& picture = (*trigger.row)["reveals"]; !picture.IsNull())
        trigger.element->GetObject().Add<TriggerObjectActivator>(
            &AddScenery(floors, picture, SceneryKind::PROP).GetObject());
    else
        house.triggers.push_back(std::move(trigger));
}

void AddRooms(House& house, const Floors& floors, HouseController::Parts& parts) {
    std::vector<NodeConfiguration> nodes;
    // Counts through RoomEnum from 0, so that a room's index in `allRooms` and in `nodes` is its
    // value. HouseController::Room and the path graph look rooms up that way, and a skipped room
    // would shift all that follow.
    for (int index = 0; index < ROOM_COUNT; ++index) {
        const auto id = static_cast<RoomEnum>(index);
        const Json& row = Content::Table("house/rooms.json").Require(NameOf(id));
        BaseRoom& room = BuildRoom(*house.root, id, row);
        parts.allRooms.emplace_back(&room);
        // The trigger keeps a pointer into the content table, not into anything local to this
        // loop.
        for (const auto& [name, element] : room.elements)
            AddTrigger(house, floors, {id, name, element, &row["elements"][name]});
        nodes.push_back(ReadNode(*house.root, row.Require("node")));
    }
    // The controller's nodes are const, so the list has to be complete by now.
    parts.pathController = &house.root->AddChild("Pathfinding").Add<PathfindingController>(std::move(nodes));
}

} // namespace

House BuildHouse(Object& scene) {
    Object& root = AddPixelHolder(scene, "House");
    const Json& scenery = Content::Table("house/scenery.json");
    // Lives only for this call; the objects it adds stay below the root.
    const Floors floors(root, scenery["floorLines"].Floats());

    House house;
    house.root = &root;
    // At gives the floor's scenery holder, and the parent of that is the floor as a whole.
    house.firstFloor = floors.At(FloorPlan::Space("mainRoom").Centre()).Parent();
    house.skyImage = &AddBackdrop(root);
    AddPictures(floors, scenery);
    AddInterference(root);
    house.elements = &BuildProps(root, floors);
    house.lights = &BuildLights(root, floors);

    HouseController::Parts parts;
    parts.lightsController = house.lights;
    parts.elementsController = house.elements;
    AddRooms(house, floors, parts);
    // Comes last, because the controller's handles are const and cannot be filled in afterwards.
    house.controller = &root.Add<HouseController>(std::move(parts));
    return house;
}

} // namespace veyla::scenes

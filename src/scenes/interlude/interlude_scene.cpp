/*
 * Builds the house scene and wires its actors together. The house comes first, since the
 * character, camera, set pieces, cat and firefly are built from it, and the character comes next,
 * as most of those need her too. Their handles are then gathered in InterludeParts and given to
 * the InterludeController, which drives them from there on. The computer and the clock are small
 * objects made here, one under the house and one under the camera.
 */
#include "scenes/interlude/interlude_scene.h"

#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/camera/camera_tools.h"
#include "scenes/camera/scene_camera.h"
#include "scenes/cat/cat_builder.h"
#include "scenes/character/character_builder.h"
#include "scenes/firefly/firefly_builder.h"
#include "scenes/house/elements_controller.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/house_builder.h"
#include "scenes/interlude/chat_switch.h"
#include "scenes/interlude/interlude_controller.h"
#include "scenes/interlude/interlude_states.h"
#include "scenes/set_pieces/set_pieces_builder.h"
#include "story/time/clocks/digit_clocks.h"

namespace veyla::scenes {

namespace {

// The object sits at the centre of the floor plan's spot, so moving the spot moves the tap area
// with it.
Object& AddComputer(Object& houseRoot) {
    // A finger is wider than a pointer.
    constexpr Vec2 MARGIN{8, 8};
    const Rect box = FloorPlan::Spot("computer");
    Object& computer = houseRoot.AddChild("Computer", {.position = box.Centre()});
    // The margin is added once to the whole width and height: a spot of 20 by 12 gets a collider
    // of 28 by 20.
    computer.Add<ShowComputer>(computer.Add<BoxCollider>(box.Size() + MARGIN));
    return computer;
}

/// The time stayed in the top left corner, as the chat's clock shows it, so that it goes on counting while she is in
/// the house. It is drawn by the scene, one art pixel to a pixel of the house.
Object& AddStayedClock(Object& camera, const Object& houseRoot) {
    constexpr const char* BEZEL = "clock/face/stay_background";
    constexpr float MARGIN = 3;
    // One factor serves both axes, which relies on the house being scaled evenly.
    const float scale = houseRoot.WorldScale().x;
    const Vec2 halfBezel = Vec2(story::PixelArtTimerController::SIZE) / 2.0f;
    // The camera's origin is the middle of the screen and y points up, so a screen of 1280 by 720
    // has its top left corner at (-640, 360).
    const Vec2 corner{-Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    // The holder is placed by its centre, so it moves inwards by half a bezel plus the margin.
    // Both are in art pixels and are scaled together: a half bezel of (20, 10) at scale 4 gives
    // (23 * 4, 13 * 4) = (92, 52), which puts the centre at (-548, 308) on that screen.
    const Vec2 inset = (halfBezel + MARGIN) * scale;
    Object& holder =
        camera.AddChild("StayedClock", {.position = corner + Vec2(inset.x, -inset.y), .scale = Vec2(scale)});
    holder.Add<SpriteRenderer>(SpriteSettings{.sprite = BEZEL, .layer = SortingLayer::FOREGROUND, .order = -1});
    story::BuildClock(holder, "Clock", {}, {.medium = story::ClockFace::Medium::SPRITES});
    return holder;
}

} // namespace

void BuildInterludeScene(Object& scene) {
    const House house = BuildHouse(scene);
    const Character character = BuildCharacter(house);
    SimpleCameraEventsController& camera = BuildSceneCamera(scene, house, *character.object, character.cameraFocus);
    AddCameraTools(camera);
    // Hung from the camera, the clock keeps its corner while the view moves through the house.
    Object& stayedClock = AddStayedClock(camera.GetObject(), *house.root);
    // The canvas takes the computer because ShowInterlude shows its hint by whether the computer
    // is in view.
    Object& canvas = BuildInterludeCanvas(scene, AddComputer(*house.root));
    BuildSetPieces(house, *character.movement);
    const Cat cat = BuildCat(house, *character.object);
    SteeringBehavior& firefly = BuildFirefly(house, *character.object);

    // Last, so that everything that it sets up has been created and is listening.
    Object& controller = scene.AddChild("InterludeController");
    auto& machine = controller.Add<Animator>();
    // The behaviours are defined before the controller is added, since the controller gives the
    // machine its model, whose states name them.
    DefineInterludeBehaviours(machine, character.selector);
    controller.Add<InterludeController>(InterludeParts{.houseController = house.controller,
                                                       .elementsController = house.elements,
                                                       .warningMessageCanvas = canvas,
                                                       .stayedClock = stayedClock,
                                                       .holder = house.root,
                                                       .characterActionSelector = character.selector,
                                                       .characterMovement = character.movement,
                                                       .cat = cat,
                                                       .firefly = firefly,
                                                       .interludeMachine = machine,
                                                       .skyImage = house.skyImage});
}

} // namespace veyla::scenes

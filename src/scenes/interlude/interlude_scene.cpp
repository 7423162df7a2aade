#include "scenes/interlude/interlude_scene.h"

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

namespace veyla::scenes {

namespace {

Object& AddComputer(Object& houseRoot) {
    // A finger is wider than a pointer.
    constexpr Vec2 MARGIN{8, 8};
    const Rect box = FloorPlan::Spot("computer");
    Object& computer = houseRoot.AddChild("Computer", {.position = box.Centre()});
    computer.Add<ShowComputer>(computer.Add<BoxCollider>(box.Size() + MARGIN));
    return computer;
}

} // namespace

void BuildInterludeScene(Object& scene) {
    const House house = BuildHouse(scene);
    const Character character = BuildCharacter(house);
    AddCameraTools(BuildSceneCamera(scene, house, *character.object, character.cameraFocus));
    Object& canvas = BuildInterludeCanvas(scene, AddComputer(*house.root));
    BuildSetPieces(house, *character.movement);
    const Cat cat = BuildCat(house, *character.object);
    SteeringBehavior& firefly = BuildFirefly(house, *character.object);

    // Last, so that everything that it sets up has been created and is listening.
    Object& controller = scene.AddChild("InterludeController");
    auto& machine = controller.Add<Animator>();
    DefineInterludeBehaviours(machine, character.selector);
    controller.Add<InterludeController>(InterludeParts{.houseController = house.controller,
                                                       .elementsController = house.elements,
                                                       .warningMessageCanvas = canvas,
                                                       .holder = house.root,
                                                       .characterActionSelector = character.selector,
                                                       .characterMovement = character.movement,
                                                       .cat = cat,
                                                       .firefly = firefly,
                                                       .interludeMachine = machine,
                                                       .skyImage = house.skyImage});
}

} // namespace veyla::scenes

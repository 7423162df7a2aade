/*
 * Builds the house with a seated figure, a sleeping cat and a camera, and leaves a component in
 * the scene that sets it up on start. BuildMenuBackdrop only places things. The house's
 * configuration and the camera's setup follow in OnStart, just before the fade-in.
 */
#include "scenes/house/menu_backdrop.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scene_change/fade_controller.h"
#include "framework/utilities/small_components.h"
#include "scenes/camera/scene_camera.h"
#include "scenes/character/character_builder.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/house_builder.h"
#include "scenes/house/house_controller.h"
#include "scenes/scene_data.h"

namespace veyla::scenes {
namespace {

void AddSleepingCat(Object& houseRoot) {
    constexpr Vec2 BESIDE_THE_DESK{8, -1};
    // The offset is in art pixels, as the cat is a child of the scaled root.
    Object& cat = houseRoot.AddChild("Cat", {.position = FloorPlan::Foot("desk") + BESIDE_THE_DESK});
    cat.Add<SpriteRenderer>(SpriteSettings{.shading = Shading::LIT}).flipX = true;
    cat.Add<Animator>("cats/Zidar");
    // Both figures hold one looping clip.
    cat.Add<PlayAnimation>("Asleep");
}

} // namespace

void MenuSceneController::OnStart() {
    LoadInterludeConfiguration("INTERLUDE_MENU");
    // Runs even if no configuration was found, so the fade-in does not depend on it.
    FadeController::instance->DoFadeIn();
}

void MenuSceneController::LoadInterludeConfiguration(std::string_view interludeConfigId) {
    const std::optional<InterludeConfiguration> interludeConfig = ReadInterludeConfiguration(interludeConfigId);
    // Leaves before anything is changed, `currentHouseId` included.
    if (!interludeConfig)
        return;
    const ScriptableHouseConfiguration& house = interludeConfig->house;
    houseController->ConfigureHouse(house.houseId, house.usePathfinding, house.pathfindingConfiguration,
                                    house.onlyRoomIfNotPathfinding);
    SimpleCameraEventsController::instance->SetupCameraForId(interludeConfigId, false);
    currentHouseId = house.houseId;
}

Object& BuildMenuBackdrop(Object& scene) {
    // From her to where the camera stands, so that she sits clear of the menu's column and above its foot.
    constexpr Vec2 TO_VIEWPOINT{36, -8};

    const House house = BuildHouse(scene);
    // The chair's foot is on the floor, while a figure's position is above it by this height,
    // hence the lift.
    const Vec2 seat = FloorPlan::Foot("chair") + Vec2(0, CHARACTER_HEIGHT_ABOVE_FLOOR);
    AddCharacterSprite(house.root->AddChild("Veyla", {.position = seat})).Add<PlayAnimation>("Seated");
    AddSleepingCat(*house.root);
    // With the seat at {100, 40}, the viewpoint would be at {136, 32}.
    Object& viewpoint = house.root->AddChild("Viewpoint", {.position = seat + TO_VIEWPOINT});
    Object& camera = BuildSceneCamera(scene, house, viewpoint).GetObject();
    scene.AddChild("MenuSceneController").Add<MenuSceneController>(house.controller);
    return camera;
}

} // namespace veyla::scenes

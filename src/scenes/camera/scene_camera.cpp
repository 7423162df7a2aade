#include "scenes/camera/scene_camera.h"

#include "engine/core/screen.h"
#include "engine/resources/content.h"
#include "framework/scaling/perfect_pixel.h"
#include "scenes/camera/camera_behaviours.h"
#include "scenes/house/floor_plan.h"
#include "scenes/house/house_builder.h"

namespace veyla::scenes {

namespace {

/// What is left of an unlit room: cold, and only just to be made out.
constexpr Color AMBIENT{0.17f, 0.18f, 0.28f};
/// Moves come after what they look at.
constexpr int AFTER_ACTORS = 10;

const Json& Table() {
    return Content::Table("house/cameras.json");
}

Object& AddMarkAbove(Object& actor) {
    return actor.AddChild("CameraMark", {.position = {0, CAMERA_HEIGHT_ABOVE_FLOOR - CHARACTER_HEIGHT_ABOVE_FLOOR}});
}

std::vector<Handle<Object>> AddTargets(Object& parent, Object& character) {
    std::vector<Handle<Object>> targets{&AddMarkAbove(character)};
    for (int id = 1; id < TARGET_COUNT; ++id) {
        const std::string name(NameOf(static_cast<TargetId>(id)));
        targets.emplace_back(&parent.AddChild(name, {.position = Table()["targets"].Require(name).ToVec2()}));
    }
    return targets;
}

std::vector<Handle<Object>> AddBoundaries(Object& parent) {
    // A boundary holds only if it is wider than the screen; on a wide phone a narrow one grows, to keep its room
    // centred.
    const Vec2 least{Screen::Size().x / parent.WorldScale().x + 1, 0};
    std::vector<Handle<Object>> boundaries;
    for (int id = 0; id < BOUNDARY_COUNT; ++id) {
        const std::string name(NameOf(static_cast<BoundaryId>(id)));
        const Rect box = ReadEdges(Table()["boundaries"].Require(name));
        boundaries.emplace_back(
            &parent.AddChild(name, {.position = box.Centre(), .size = glm::max(box.Size(), least)}));
    }
    return boundaries;
}

template <class Mover, class... Args>
Handle<Mover> AddMover(Object& camera, Args... args) {
    Mover& mover = camera.Add<Mover>(args...);
    mover.SetOrder(AFTER_ACTORS);
    return &mover;
}

} // namespace

SimpleCameraEventsController& BuildSceneCamera(Object& scene, const House& house, Object& character,
                                               Handle<Object> cameraFocus) {
    Object& camera = scene.AddChild("Main Camera");
    camera.Add<Camera>(CameraSettings{.ambient = AMBIENT});
    camera.Add<PerfectPixel>();
    camera.Add<CameraShake>();
    AddMover<CameraFocusControlled>(camera, &AddMarkAbove(cameraFocus ? *cameraFocus : character));

    const auto follow = AddMover<SmoothCharacterCamera>(camera);
    const auto guided = AddMover<CameraGuided>(camera);
    return camera.Add<SimpleCameraEventsController>(SimpleCameraEventsController::Parts{
        .cameraMovement = follow,
        .cameraGuided = guided,
        .cameraBoundary = AddMover<CameraBoundary>(camera),
        .interactiveCamera = &camera.Add<InteractiveCameraController>(follow, guided),
        .targetsArray = AddTargets(house.root->AddChild("CameraTargets"), character),
        .boundariesArray = AddBoundaries(house.root->AddChild("CameraBoundaries")),
    });
}

} // namespace veyla::scenes

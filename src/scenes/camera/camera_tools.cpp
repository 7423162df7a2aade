#include "scenes/camera/camera_tools.h"

#include "engine/input/input.h"
#include "framework/utilities/game_compile_properties.h"
#include "scenes/camera/camera_behaviours.h"

namespace veyla::scenes {

namespace {

class CameraTools : public Component {
public:
    CameraTools(Handle<SimpleCameraEventsController> sceneCamera, Handle<CameraMouse> mouse)
        : sceneCamera(sceneCamera), mouse(mouse) {}

private:
    void OnUpdate() override {
        if (Input::PointerPressed() && Input::KeyHeld(Key::CONTROL)) {
            TakeCamera();
            mouse->StartPanning();
        } else if (Input::KeyPressed(Key::X)) {
            TakeCamera();
            GetObject().Add<MoveCameraToX>();
        }
        if (Input::PointerReleased())
            mouse->StopPanning();
    }

    void TakeCamera() {
        sceneCamera->SetCameraMode(CameraMode::FIXED);
        sceneCamera->SetCameraCharacter(false);
        sceneCamera->SetCameraBoundary(nullptr);
    }

    Handle<SimpleCameraEventsController> sceneCamera;
    Handle<CameraMouse> mouse;
};

} // namespace

void AddCameraTools(SimpleCameraEventsController& sceneCamera) {
    if (!GameCompileProperties::instance || !GameCompileProperties::instance->isDebugBuild)
        return;
    Object& camera = sceneCamera.GetObject();
    camera.Add<CameraZoom>();
    camera.Add<CameraTools>(&sceneCamera, &camera.Add<CameraMouse>());
}

} // namespace veyla::scenes

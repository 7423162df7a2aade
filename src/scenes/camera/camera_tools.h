#pragma once

#include "scenes/camera/simple_camera_events_controller.h"

namespace veyla::scenes {

/// Lets a developer look round the house; it adds nothing without `--debug`. The up and down keys zoom and the space
/// bar zooms back, dragging with Control held pans, and X travels a screen to the right. The last two take the camera
/// from the scene.
void AddCameraTools(SimpleCameraEventsController& sceneCamera);

} // namespace veyla::scenes

#pragma once

#include "scenes/camera/simple_camera_events_controller.h"

namespace veyla::scenes {

struct House;

/// How far above the floor line the camera looks, in art pixels. It centres a room on the screen.
inline constexpr float CAMERA_HEIGHT_ABOVE_FLOOR = 50;

/// Adds the main camera of a scene that shows the house, with its targets and boundaries, and gives its controller.
/// Add screen effects to the controller's object.
///
/// `character` is what it follows, and `cameraFocus` what it goes after while a clip steers it (by default, the
/// character too). Both are below the house's root, CHARACTER_HEIGHT_ABOVE_FLOOR above the floor.
SimpleCameraEventsController& BuildSceneCamera(Object& scene, const House& house, Object& character,
                                               Handle<Object> cameraFocus = nullptr);

} // namespace veyla::scenes

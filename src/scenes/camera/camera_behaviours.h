#pragma once

#include "engine/render/camera.h"
#include "scenes/interlude_events.h"

#include <optional>

// Further ways to move the camera on the same object.

namespace veyla::scenes {

/// Goes after a focus object while a clip has taken the camera.
class CameraFocusControlled : public Component {
public:
    explicit CameraFocusControlled(Handle<Object> cameraFocus) : cameraFocus(cameraFocus) {}

private:
    /// The share of the way that an eased camera goes in each frame.
    static constexpr float FRICTION = 0.008f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnFocusControlled(const CameraFocusControlledEvent& event);
    void OnFocusControlledEnd(const CameraFocusControlledEndEvent&) { isAllowed = false; }

    Handle<Object> cameraFocus;
    bool isAllowed = false;
    bool isEase = false;
};

/// How far a shaken object stands from its rest `elapsed` seconds into a shake of `duration`: a fresh draw of up to
/// `magnitude` on each axis, which dies away over the shake's last quarter. Draws from `Random` once for each axis.
Vec2 ShakeOffset(Vec2 magnitude, float elapsed, float duration);

class CameraShake : public Component {
public:
    /// The magnitude is in world units. The shake dies away over its last quarter.
    void DoShake(float duration, int magnitude, float waitForSeconds);

private:
    static constexpr float STRONG_SECONDS = 1;
    static constexpr int STRONG_MAGNITUDE = 25;

    void OnStart() override { Listen(&CameraShake::OnShakeEvent); }
    void OnShakeEvent(const InterludeShakeEvent& event);
    Routine Shake(float duration, float magnitude, float waitForSeconds);
};

/// For development: the up and down keys zoom in steps, and the space bar zooms back.
class CameraZoom : public Component {
public:
    /// To that half height, in world units.
    void ZoomCamera(int targetSize);

private:
    static constexpr int K_MIN_ORTHO_SIZE = 80;
    static constexpr int K_MAX_ORTHO_SIZE = 1420;
    static constexpr int STEP = 80;
    static constexpr float K_LERP_ZOOM_SPEED = 200;

    void OnStart() override;
    void OnUpdate() override;

    Handle<Camera> camera;
    int originalSize = 0;
    int currentSize = 0;
    Tween zoom;
};

/// Lets the pointer drag the view, which follows elastically.
class CameraMouse : public Component {
public:
    void StartPanning();
    void StopPanning() { isPanning = false; }

private:
    static constexpr float SPEED = 5;

    void OnLateUpdate() override;

    bool isPanning = false;
    Vec2 mouseOrigin{0, 0};
    Vec2 cameraOrigin{0, 0};
    Vec2 current{0, 0};
    Vec2 destination{0, 0};
};

/// Travels one reference screen to the right when it starts.
class MoveCameraToX : public Component {
    static constexpr float DISTANCE = 1136;
    static constexpr float SECONDS = 5;

    void OnStart() override;
};

} // namespace veyla::scenes

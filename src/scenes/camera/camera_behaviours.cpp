/*
 * Holds separate behaviours that move or zoom a camera: following a focus, shaking, stepping the
 * zoom by key, dragging with the pointer and one timed travel. They share no state, and apart from
 * the zoom they all write the object's world position, so those active together overwrite each
 * other.
 */
#include "scenes/camera/camera_behaviours.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"

namespace veyla::scenes {

void CameraFocusControlled::OnCreate() {
    Listen(&CameraFocusControlled::OnFocusControlled);
    Listen(&CameraFocusControlled::OnFocusControlledEnd);
}

void CameraFocusControlled::OnFocusControlled(const CameraFocusControlledEvent& event) {
    isAllowed = true;
    isEase = event.isEased == CameraFocusControlledEase::EASE;
}

void CameraFocusControlled::OnUpdate() {
    // The share is per frame, not per second: eased, a focus 1000 units away draws the camera 8
    // units closer in the first frame. Without easing it lands on the focus at once.
    if (isAllowed)
        GetObject().SetWorldPosition(
            Lerp(GetObject().WorldPosition(), cameraFocus->WorldPosition(), isEase ? FRICTION : 1));
}

void CameraShake::OnShakeEvent(const InterludeShakeEvent& event) {
    if (event.eventID == ShakeEventID::STRONG_SHAKE)
        DoShake(STRONG_SECONDS, STRONG_MAGNITUDE, 0);
}

void CameraShake::DoShake(float duration, int magnitude, float waitForSeconds) {
    Start(Shake(duration, static_cast<float>(magnitude), waitForSeconds));
}

// For a duration of 1, the damper stays at 1 until 0.75, is 0.4 at 0.9 and 0 from 1 on. The
// duration must not be zero.
Vec2 ShakeOffset(Vec2 magnitude, float elapsed, float duration) {
    constexpr float DYING_SHARE = 0.25f;
    const float damper = Clamp01((1 - elapsed / duration) / DYING_SHARE);
    const Vec2 draw{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    return draw * magnitude * damper;
}

Routine CameraShake::Shake(float duration, float magnitude, float waitForSeconds) {
    co_await Seconds(waitForSeconds);
    // Read after the wait, so that movement during the delay is kept.
    const Vec2 rest = GetObject().WorldPosition();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Clock::Delta();
        GetObject().SetWorldPosition(rest + ShakeOffset({magnitude, magnitude}, elapsed, duration));
        co_await NextFrame();
    }
    GetObject().SetWorldPosition(rest);
}

void CameraZoom::OnStart() {
    camera = GetObject().Get<Camera>();
    originalSize = currentSize = static_cast<int>(camera->HalfHeight());
}

void CameraZoom::OnUpdate() {
    if (Input::KeyPressed(Key::SPACE))
        ZoomCamera(originalSize);
    if (Input::KeyPressed(Key::DOWN))
        ZoomCamera(std::min(K_MAX_ORTHO_SIZE, currentSize + STEP));
    else if (Input::KeyPressed(Key::UP))
        ZoomCamera(std::max(K_MIN_ORTHO_SIZE, currentSize - STEP));
}

void CameraZoom::ZoomCamera(int targetSize) {
    // Holds the target, not the height reached so far, so quick presses add up while a tween still
    // runs.
    currentSize = targetSize;
    const auto target = static_cast<float>(targetSize);
    // From 360 to 440 this takes 80 / 200 = 0.4 seconds.
    const float seconds = std::abs(target - std::trunc(camera->HalfHeight())) / K_LERP_ZOOM_SPEED;
    zoom.Kill();
    zoom = TweenProperty(camera, &Camera::HalfHeight, &Camera::SetHalfHeight, target, seconds);
}

void CameraMouse::StartPanning() {
    mouseOrigin = Input::PointerPosition();
    cameraOrigin = current = destination = GetObject().WorldPosition();
    isPanning = true;
}

void CameraMouse::OnLateUpdate() {
    if (!isPanning)
        return;
    if (Input::PointerHeld())
        destination = cameraOrigin + (Input::PointerPosition() - mouseOrigin) * Vec2{-1, 1};
    // Covers a sixth of the remaining way per frame: from 0 towards 60 it goes to 10. Only the
    // position shown is rounded; rounding current too would stall the last small steps.
    current = (current * SPEED + destination) / (SPEED + 1);
    GetObject().SetWorldPosition(Round(current));
}

void MoveCameraToX::OnStart() {
    MoveXTo(&GetObject(), GetObject().WorldPosition().x + DISTANCE, SECONDS, Space::WORLD).Eased(Ease::IN_OUT_CIRC);
}

} // namespace veyla::scenes

/*
 * Chooses the camera to show from the renderer's list and builds the transform from world units to
 * screen pixels. The camera is looked up anew for each view, so changes of priority or enabling
 * count at the next call. Zoom follows from the half height, which its setter keeps above zero.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/renderer.h"

namespace veyla {
namespace {

constexpr float LEAST_HALF_HEIGHT = 0.01f;

} // namespace

Camera::Camera(const CameraSettings& settings)
    : background(settings.background), ambient(settings.ambient), priority(settings.priority),
      artPixelSize(UsualArtPixelSize()), isMain(settings.main), halfHeight(Screen::Size().y / 2) {
    Renderer::Current().cameras.Add(*this);
}

void Camera::OnCreate() {
    if (isMain) {
        GetObject().SetTag(MAIN_TAG);
    }
}

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : Renderer::Current().cameras.Living()) {
        if (camera->isMain && camera->IsAvailable()) {
            return camera;
        }
    }
    return nullptr;
}

Handle<Camera> Camera::Shown() {
    Handle<Camera> shown;
    for (const Handle<Camera>& camera : Renderer::Current().cameras.Living()) {
        // Equal priority replaces the earlier find, so the later camera in the list wins.
        if (camera->IsAvailable() && (!shown || camera->priority >= shown->priority)) {
            shown = camera;
        }
    }
    return shown;
}

Affine Camera::View() {
    const Handle<Camera> camera = Shown();
    if (!camera) {
        return FixedView();
    }
    // On a screen 720 pixels high, a half height of 180 gives a zoom of 2. With a width of 1280
    // and the camera at (100, 50), the origin becomes (640, 360) - (200, 100) = (440, 260), which
    // puts the camera's own position at the centre.
    const float zoom = Screen::Size().y / 2 / camera->halfHeight;
    // A view between whole pixels would round each sprite differently, and the scenery would shiver as it scrolls.
    const Vec2 origin = Round(FixedView().origin - camera->GetObject().WorldPosition() * zoom);
    return {.x = {zoom, 0}, .y = {0, zoom}, .origin = origin};
}

Affine Camera::FixedView() {
    return {.origin = Screen::Size() / 2.0f};
}

float Camera::UsualArtPixelSize() {
    return std::max(1.0f, std::floor(Screen::Size().y / LINES_PER_PIXEL_SCALE));
}

void Camera::SetHalfHeight(float newHalfHeight) {
    // The view divides by this height, so it must not reach zero.
    halfHeight = std::max(newHalfHeight, LEAST_HALF_HEIGHT);
}

Rect Camera::WorldBounds() const {
    // The factor is world units per screen pixel, so the width follows the screen's proportions.
    return Rect::Around(GetObject().WorldPosition(), Screen::Size() * (2 * halfHeight / Screen::Size().y));
}

ScreenEffect::ScreenEffect() {
    Renderer::Current().effects.Add(*this);
}

} // namespace veyla

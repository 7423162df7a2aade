#include "scenes/camera/view_watchers.h"

#include "engine/render/camera.h"

namespace veyla::scenes {

namespace {

/// After the camera has moved, and after the scenery has had its start.
constexpr int LAST = 100;

bool IsInView(const Object& area) {
    const Handle<Camera> camera = Camera::Main();
    return camera && camera->WorldBounds().Overlaps(area.WorldRect());
}

} // namespace

PerformanceActivator::PerformanceActivator(Handle<Object> scenery) : scenery(scenery) {
    SetOrder(LAST);
}

void PerformanceActivator::OnLateUpdate() {
    if (const bool seen = IsInView(GetObject()); seen != scenery->IsActiveSelf())
        scenery->SetActive(seen);
}

void CheckOnScreenAppearing::OnUpdate() {
    if (cameraDoesCollide || !IsInView(GetObject()))
        return;
    cameraDoesCollide = true;
    QueueEvent(OnScreenAppearing{.type = type});
}

} // namespace veyla::scenes

#include "scenes/camera/parallax.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace veyla::scenes {

namespace {

/// Indexed by PARALLAX_DISTANCE.
constexpr float FACTORS[] = {0.25f, 0.4f, 1};

} // namespace

void ParallaxController::OnUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const float cameraX = camera->GetObject().WorldPosition().x;
    if (cameraX == std::exchange(lastCameraXPosition, cameraX))
        return;
    for (const Handle<ParallaxObject>& layer : objectsToParallax) {
        const float halfScreens = (layer->GetObject().WorldPosition().x - cameraX) / (Screen::Size().x / 2);
        const float factor = FACTORS[static_cast<int>(layer->parallaxDistance)];
        layer->imageTransform->SetLocalPosition({maxDisplacement * halfScreens * factor, 0});
    }
}

} // namespace veyla::scenes

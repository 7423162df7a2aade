/*
 * Picks one of two sprites when the collider is pressed, tints it, and on release fades the same
 * one to white. The choice is kept in currentSprite, so where the pointer is let go does not
 * matter.
 */
#include "puzzles/lights/dragger_controller.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace veyla::puzzles {

void DraggerController::OnCreate() {
    const Handle<Collider> collider = GetObject().Get<Collider>();
    collider->pressed.Connect(this, &DraggerController::OnPressed);
    collider->released.Connect(this, [this] { ColorTo(currentSprite, WHITE, TINT_SECONDS); });
}

void DraggerController::OnPressed() {
    const auto distance = [](const Handle<SpriteRenderer>& sprite) {
        return glm::distance(Camera::ScreenToWorld(Input::PointerPosition()), sprite->GetObject().WorldPosition());
    };
    // At equal distances the right one is taken.
    currentSprite = distance(leftSprite) < distance(rightSprite) ? leftSprite : rightSprite;
    ColorTo(currentSprite, PRESSED_COLOR, TINT_SECONDS);
}

} // namespace veyla::puzzles

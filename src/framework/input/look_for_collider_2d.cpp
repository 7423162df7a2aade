/*
 * Turns a push of the stick into a fan of raycasts and returns the first collider that they hit.
 * The stick is read through the InputController singleton, so nothing is found before that exists.
 */
#include "framework/input/look_for_collider_2d.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "framework/input/input_controller.h"

namespace veyla {

Collider* LookForCollider2D::LookAroundForAPiece(Handle<Object> from, Vec2 centerPosition,
                                                 bool checkLeftStickOrRightStick) const {
    if (!from || !InputController::instance)
        return nullptr;
    const Vec2 direction = SearchDirection(checkLeftStickOrRightStick);
    const Layer ownLayer = from->GetLayer();
    // Without this, an object that reaches past the start of the rays could be hit itself and hide
    // its neighbours.
    from->SetLayer(Layer::IGNORE_RAYCAST);
    Collider* found =
        CastFan(centerPosition + direction * search.startRaycastOffcast, Rotated(direction, from->WorldRotation()));
    from->SetLayer(ownLayer);
    if (found)
        Log::Debug("The focus moves to {}", found->GetObject().Name());
    return found;
}

Vec2 LookForCollider2D::SearchDirection(bool leftStick) const {
    const InputController& input = *InputController::instance;
    if (search.absoluteDirections)
        return UnitVector(input.WasPressedDirection(leftStick));
    return Normalized(input.GetDevice().Value(leftStick ? Stick::LEFT : Stick::RIGHT));
}

Collider* LookForCollider2D::CastFan(Vec2 origin, Vec2 direction) const {
    const float length = 2 * Screen::Size().x;
    // The rays spread from the middle, by 0, 1, -1, 2, -2 degrees and so on, so the smallest turn
    // that hits wins. The default range of 30 ends at 29 and -29; a range of 0 casts nothing.
    for (int degrees = 0; degrees < search.raycastAngleRange; ++degrees) {
        for (const int turn : {degrees, -degrees}) {
            const Vec2 turned = Rotated(direction, static_cast<float>(turn));
            if (Collider* hit = Physics::Raycast(origin, turned, length, search.layersMask))
                return hit;
        }
    }
    return nullptr;
}

} // namespace veyla

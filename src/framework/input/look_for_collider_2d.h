#pragma once

#include "engine/core/component.h"

namespace veyla {

class Collider;

struct ColliderSearch {
    LayerMask layersMask = LayerMask::Hittable();
    /// From the centre to the start of the rays, in world units, which are screen pixels. A neighbour that ends
    /// nearer than this is passed over.
    float startRaycastOffcast = 100;
    /// Rays go out at every whole degree below this, to both sides.
    int raycastAngleRange = 30;
    /// Whether to search left, right, up or down only, rather than at the stick's own angle.
    bool absoluteDirections = true;
};

/// Finds the neighbour that the player pushes the stick towards, for moving a gamepad's focus.
class LookForCollider2D : public Component {
public:
    explicit LookForCollider2D(const ColliderSearch& search = {}) : search(search) {}

    /// Null without `from`, without a push or without a neighbour. One that lies straight ahead wins over any that is
    /// nearer but off to a side. `from` itself is on the ignored layer while the search runs.
    Collider* LookAroundForAPiece(Handle<Object> from, Vec2 centerPosition,
                                  bool checkLeftStickOrRightStick = true) const;

    ColliderSearch search;

private:
    Vec2 SearchDirection(bool leftStick) const;
    Collider* CastFan(Vec2 origin, Vec2 direction) const;
};

} // namespace veyla

#pragma once

#include "engine/core/service.h"
#include "engine/physics/collider.h"

#include <memory>
#include <vector>

namespace veyla {

class Dynamics;

/// Questions about the running colliders, in world units. The answers are never stale.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics() override;

    /// The first collider on the way. A ray hits the collider that it starts in; a zero direction hits nothing.
    static Collider* Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::Hittable());
    /// The nearest by depth of the colliders that hold the point; between equals, the one created last.
    static Collider* ColliderAt(Vec2 point, LayerMask layers = LayerMask::Hittable());
    /// All of them, nearest first.
    static std::vector<Collider*> CollidersAt(Vec2 point, LayerMask layers = LayerMask::Hittable());

    /// Where the pointer is, through the camera that is shown.
    static Vec2 PointerInWorld();
    /// The collider that a press at that point of the screen would go to.
    static Collider* PointerTarget(Vec2 screenPoint);

    /// Moves the falling bodies and then sends the trigger entries.
    void FixedStep();
    void DispatchPointer();

private:
    friend class Collider;
    friend class FallingBody;

    std::vector<Collider::Visit> VisitsOf(const Collider& trigger) const;
    void SendTriggerEntries();
    void Hover(Handle<Collider> target);

    /// Those that are running, in the order of their creation.
    std::vector<Collider*> colliders;
    std::uint64_t nextSerial = 0;
    std::unique_ptr<Dynamics> dynamics;
    Handle<Collider> hovered;
    Handle<Collider> held;
};

} // namespace veyla

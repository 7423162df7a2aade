/*
 * Keeps the running colliders and answers rays and point queries by testing their current
 * outlines, so nothing has to be refreshed when an object moves. The fixed step moves falling
 * bodies and compares each trigger's overlaps with those of its last step. Pointer dispatch first
 * settles what is hovered, then turns presses, holds and releases into signals for the collider
 * that was pressed. Listeners may destroy or disable colliders, so handles are tested again before
 * a signal goes out.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/geometry.h"
#include "engine/render/camera.h"

namespace veyla {

namespace {

bool IsOn(const Collider& collider, LayerMask layers) {
    return layers.Contains(collider.GetObject().GetLayer());
}

void Tell(Handle<Collider> collider, Signal<> Collider::*signal) {
    if (collider)
        Guarded([&] { ((*collider).*signal).Emit(); });
}

} // namespace

Physics::Physics() : dynamics(std::make_unique<Dynamics>()) {}

// Defined here because the header knows Dynamics by declaration only, and the pointer needs the
// full type to destroy it.
Physics::~Physics() = default;

Collider* Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    if (direction == Vec2(0))
        return nullptr;
    const Vec2 end = origin + Normalized(direction) * distance;
    Collider* first = nullptr;
    float nearest = 0;
    for (Collider* collider : Current().colliders) {
        if (!IsOn(*collider, layers))
            continue;
        const std::optional<float> fraction = OutlineCrossing(collider->WorldOutline(), origin, end);
        // The strict comparison leaves the collider created first as the winner between equal
        // distances, for instance when the ray starts inside two of them and both give 0.
        if (fraction && (!first || *fraction < nearest)) {
            first = collider;
            nearest = *fraction;
        }
    }
    return first;
}

Collider* Physics::ColliderAt(Vec2 point, LayerMask layers) {
    const std::vector<Collider*> found = CollidersAt(point, layers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics::CollidersAt(Vec2 point, LayerMask layers) {
    const std::vector<Collider*>& all = Current().colliders;
    std::vector<Collider*> found;
    // Copied newest first; the stable sort by depth then keeps that order between equals.
    std::copy_if(all.rbegin(), all.rend(), std::back_inserter(found),
                 [&](const Collider* collider) { return IsOn(*collider, layers) && collider->Contains(point); });
    std::ranges::stable_sort(found, {}, [](const Collider* collider) { return collider->GetObject().WorldDepth(); });
    return found;
}

Vec2 Physics::PointerInWorld() {
    return Camera::ScreenToWorld(Input::PointerPosition());
}

Collider* Physics::PointerTarget(Vec2 screenPoint) {
    // Spares the camera lookup and the outline tests when nobody listens.
    if (std::ranges::none_of(Current().colliders, &Collider::WantsPointer))
        return nullptr;
    for (Collider* collider : CollidersAt(Camera::ScreenToWorld(screenPoint)))
        if (collider->WantsPointer())
            return collider;
    return nullptr;
}

void Physics::FixedStep() {
    // Bodies move first, so that triggers see where they have got to in this very step.
    dynamics->Step(colliders);
    SendTriggerEntries();
}

std::vector<Collider::Visit> Physics::VisitsOf(const Collider& trigger) const {
    const std::vector<Vec2> outline = trigger.WorldOutline();
    std::vector<Collider::Visit> visits;
    for (Collider* other : colliders) {
        // Other triggers are passed over, and with them the trigger itself.
        if (!other->IsTrigger() && IsOn(*other, trigger.triggerMask.value_or(LayerMask())) &&
            OutlinesMeet(outline, other->WorldOutline()))
            visits.push_back({other, other->spell});
    }
    return visits;
}

void Physics::SendTriggerEntries() {
    // All are found before any is sent, so that what a listener enables is entered in a later step.
    std::vector<std::pair<Collider::Visit, Collider::Visit>> entries;
    for (Collider* trigger : colliders) {
        if (!trigger->IsTrigger())
            continue;
        // An overlap that lasts is in both lists and sends nothing. One that ended and came back,
        // or whose collider has a new spell, is missing from the old list and counts as an entry.
        const std::vector<Collider::Visit> before = std::exchange(trigger->visits, VisitsOf(*trigger));
        for (const Collider::Visit& visit : trigger->visits)
            if (std::ranges::find(before, visit) == before.end())
                entries.push_back({{trigger, trigger->spell}, visit});
    }

    // An earlier listener in the same round may have destroyed, disabled or re-enabled either
    // side. The spell tells a re-enabled collider from the one that was found.
    const auto stillHolds = [](const Collider::Visit& visit) {
        return visit.collider && visit.collider->IsRunning() && visit.collider->spell == visit.spell;
    };
    for (const auto& entry : entries)
        if (stillHolds(entry.first) && stillHolds(entry.second))
            Guarded([&] { entry.first.collider->triggerEntered.Emit(*entry.second.collider); });
}

void Physics::DispatchPointer() {
    // Must come before the press is handled, which takes its collider from what is hovered now.
    Hover(Input::PointerPresent() ? PointerTarget(Input::PointerPosition()) : nullptr);
    if (Input::PointerPressed()) {
        held = hovered;
        Tell(held, &Collider::pressed);
    } else if (!Input::PointerHeld()) {
        // Emptying the handle as it is told makes the release go out once, though this branch runs
        // in every frame without a press or hold.
        Tell(std::exchange(held, nullptr), &Collider::released);
    } else if (held && held->GetObject().IsActive()) {
        Tell(held, &Collider::dragged);
    }
}

void Physics::Hover(Handle<Collider> target) {
    if (target == hovered)
        return;
    // The new target is stored before any listener runs, and leaving is told before entering.
    Tell(std::exchange(hovered, target), &Collider::pointerLeft);
    Tell(target, &Collider::pointerEntered);
}

} // namespace veyla

/*
 * Gives each collider an outline of corners, from which its bounds and point tests are worked out
 * in world space on every call. The shapes supply Outline in local space and WorldOutline
 * transforms it. Enabled colliders are listed in Physics, sorted by serial.
 */
#include "engine/physics/collider.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace veyla {

Collider& Collider::MakeTrigger(LayerMask entrants) {
    triggerMask = entrants;
    return *this;
}

bool Collider::Contains(Vec2 worldPoint) const {
    return OutlineContains(WorldOutline(), worldPoint);
}

std::vector<Vec2> Collider::WorldOutline() const {
    std::vector<Vec2> outline = Outline();
    const Affine& toWorld = GetObject().ToWorld();
    for (Vec2& corner : outline)
        corner = toWorld.Point(corner);
    return outline;
}

Rect Collider::WorldBounds() const {
    return OutlineBounds(WorldOutline());
}

void Collider::OnCreate() {
    serial = Physics::Current().nextSerial++;
}

void Collider::OnEnable() {
    ++spell;
    std::vector<Collider*>& running = Physics::Current().colliders;
    // The order follows creation and not enabling: with 1 and 4 in the list, serial 3 goes between
    // them.
    running.insert(std::ranges::upper_bound(running, serial, {}, &Collider::serial), this);
}

void Collider::OnDisable() {
    visits.clear();
    std::erase(Physics::Current().colliders, this);
}

bool Collider::WantsPointer() const {
    return !(pressed.IsEmpty() && dragged.IsEmpty() && released.IsEmpty() && pointerEntered.IsEmpty() &&
             pointerLeft.IsEmpty());
}

Rect BoxCollider::Box() const {
    if (box)
        return *box;
    const Rect rect = GetObject().LocalRect();
    // A box that was set wins, then the object's own rect; the sprite's bounds serve only when
    // that rect is empty.
    const auto* renderer = rect.IsEmpty() ? GetObject().Get<SpriteRenderer>() : nullptr;
    return renderer ? renderer->LocalBounds() : rect;
}

std::vector<Vec2> BoxCollider::Outline() const {
    const Rect rect = Box();
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

std::vector<Vec2> CircleCollider::Outline() const {
    // The corners lie on the circle, so the edges run slightly inside it, at their middle by about
    // 0.5% of the radius.
    constexpr int CORNERS = 32;
    std::vector<Vec2> outline;
    outline.reserve(CORNERS);
    for (int corner = 0; corner < CORNERS; ++corner)
        outline.push_back(centre + Rotated({radius, 0}, FULL_TURN * static_cast<float>(corner) / CORNERS));
    return outline;
}

} // namespace veyla

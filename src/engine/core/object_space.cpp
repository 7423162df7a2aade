/*
 * Derives an object's size and world map from its own placement and its parent. World maps are
 * lazy: a change marks the subtree through `MarkMoved`, and `ToWorld` rebuilds a marked map when
 * asked. Sizes are kept up to date at once by `RefreshRect`, which passes a new size down to the
 * children before it tells the components.
 */
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace veyla {

void Object::SetWorldPosition(Vec2 position) {
    // Under a parent with a scale of zero on either axis, `ToLocal` sends every point to zero, so
    // the object lands on the parent's pivot.
    SetLocalPosition(parent ? parent->ToLocal().Point(position) : position);
}

void Object::SetRotation(float degrees) {
    rotation = WrapDegrees(degrees);
    MarkMoved();
}

float Object::WorldRotation() const {
    return parent ? WrapDegrees(parent->WorldRotation() + rotation) : rotation;
}

void Object::SetScale(Vec2 newScale) {
    if (std::exchange(scale, newScale) != newScale)
        MarkMoved();
}

Vec2 Object::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

float Object::WorldDepth() const {
    return parent ? parent->WorldDepth() + depth : depth;
}

const Affine& Object::ToWorld() const {
    if (moved) {
        const Affine toParent = Affine::From(LocalPosition(), rotation, scale);
        // Asking the parent first clears the marks upwards, so an unmarked object has no marked
        // ancestor. `MarkMoved` relies on this when it stops early.
        toWorld = parent ? parent->ToWorld() * toParent : toParent;
        moved = false;
    }
    return toWorld;
}

void Object::Place(const Placement& placement) {
    anchor = placement.anchor;
    pivot = placement.pivot.value_or((anchor.min + anchor.max) / 2.0f);
    anchoredPosition = placement.position;
    sizeDelta = placement.size;
    scale = placement.scale;
    rotation = WrapDegrees(placement.rotation);
    depth = placement.depth;
    MarkMoved();
    RefreshRect(true);
}

void Object::SetAnchor(Anchor newAnchor) {
    if (std::exchange(anchor, newAnchor) == newAnchor)
        return;
    // A new anchor can move the object without resizing it, a case in which `RefreshRect` marks
    // nothing.
    MarkMoved();
    RefreshRect();
}

void Object::SetPivot(Vec2 newPivot) {
    if (std::exchange(pivot, newPivot) != newPivot)
        RefreshRect(true);
}

void Object::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition, position) != position)
        MarkMoved();
}

void Object::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    RefreshRect();
}

Vec2 Object::AnchorPoint() const {
    if (!parent)
        return {0, 0};
    // The own pivot picks a point within the anchor's span, measured from the parent's pivot. An
    // anchor at {1, 1} in a parent of 200 by 100 with a central pivot gives {100, 50}.
    return (anchor.min + (anchor.max - anchor.min) * pivot - parent->pivot) * parent->size;
}

Vec2 Object::AnchorSpan() const {
    return parent ? (anchor.max - anchor.min) * parent->size : Vec2{0, 0};
}

void Object::RefreshRect(bool pivotMoved) {
    // With `Anchor::FILL` and a delta of -20, a parent of 200 by 100 gives 180 by 80.
    const Vec2 newSize = AnchorSpan() + sizeDelta;
    const bool resized = std::exchange(size, newSize) != newSize;
    if (!resized && !pivotMoved)
        return;
    MarkMoved();
    // Walks a snapshot, since a resized child tells its components and these may change the tree.
    for (Object* child : Children())
        child->RefreshRect();
    if (resized) {
        TellComponents(&Component::OnResized);
        TellParent();
    }
}

// Everything below a marked object is marked already.
void Object::MarkMoved() {
    if (std::exchange(moved, true))
        return;
    for (const auto& child : children)
        child->MarkMoved();
}

} // namespace veyla

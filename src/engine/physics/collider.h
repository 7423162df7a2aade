#pragma once

#include "engine/core/component.h"

#include <optional>
#include <vector>

namespace veyla {

/// A shape in its object's space, which rays, point queries, triggers and the pointer meet while it is running.
/// It follows the object's position, turn, scale, mirroring and layer at once.
class Collider : public Component {
public:
    /// The pointer reaches one collider: the nearest by depth of those that have a listener on any of these five and
    /// are not on the ignored layer. Between equals the one created last wins. The canvas UI does not stand in its way.
    Signal<> pressed;
    /// In every frame after the press for as long as the pointer is held, wherever it is.
    Signal<> dragged;
    /// Goes to the collider that was pressed, wherever the pointer is and even if it has been disabled since.
    Signal<> released;
    Signal<> pointerEntered;
    Signal<> pointerLeft;

    /// Sent by a trigger, in a fixed step, for each collider that has come to overlap it. Enabling either of the two
    /// anew counts as coming.
    Signal<Collider&> triggerEntered;

    /// Makes it a trigger for the colliders on those layers that are not triggers themselves. Nothing rests on it.
    Collider& MakeTrigger(LayerMask entrants = LayerMask::All());
    bool IsTrigger() const { return triggerMask.has_value(); }

    /// Whether any of the pointer's signals has a listener.
    bool WantsPointer() const;

    bool Contains(Vec2 worldPoint) const;
    std::vector<Vec2> WorldOutline() const;
    Rect WorldBounds() const;

private:
    friend class Physics;

    /// Another collider during one spell of being enabled.
    struct Visit {
        Handle<Collider> collider;
        int spell = 0;
        bool operator==(const Visit&) const = default;
    };

    /// The corners, in order, in the object's own units.
    virtual std::vector<Vec2> Outline() const = 0;

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

    std::uint64_t serial = 0;
    int spell = 0;
    std::optional<LayerMask> triggerMask;
    std::vector<Visit> visits;
};

class BoxCollider : public Collider {
public:
    /// Keeps to its object's rectangle if that has a size, as on a canvas, and otherwise to the sprite that it shows.
    BoxCollider() = default;
    explicit BoxCollider(Rect box) : box(box) {}
    explicit BoxCollider(Vec2 size, Vec2 centre = {0, 0}) : box(Rect::Around(centre, size)) {}

    Rect Box() const;
    void SetBox(Rect newBox) { box = newBox; }

private:
    std::vector<Vec2> Outline() const override;

    std::optional<Rect> box;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius, Vec2 centre = {0, 0}) : radius(radius), centre(centre) {}

private:
    std::vector<Vec2> Outline() const override;

    float radius;
    Vec2 centre;
};

/// May be concave, though triggers see only its convex hull.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> corners) : corners(std::move(corners)) {}

private:
    std::vector<Vec2> Outline() const override { return corners; }

    std::vector<Vec2> corners;
};

} // namespace veyla

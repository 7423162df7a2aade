#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer_target.h"

namespace veyla {

/// How the content may leave the view.
enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

struct ScrollSettings {
    /// What moves. Its parent is the view, and usually has a `Mask`.
    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    /// The smoothing time of the spring that pulls the content back, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Multiplies the deltas of `ScrollBy`, and so the wheel.
    float scrollSensitivity = 1;
    /// Optional: stretched over the part of its parent that stands for what is in view; hidden when all is.
    Handle<Object> scrollbarThumb;
};

/// Moves its content by drag, wheel and inertia, once a frame in unscaled time. It goes on the view or above it.
/// While it is not interactable, it ignores drags and the wheel.
///
/// Bounds and speeds are in the view's units. A list that makes its cells as they come into view overrides
/// `UpdateItems`.
class ScrollView : public PointerTarget {
public:
    explicit ScrollView(const ScrollSettings& settings);

    /// May be changed at any time.
    ScrollSettings settings;

    Object& Content() const { return *settings.content; }
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 newVelocity) { velocity = newVelocity; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    /// 0 when the content's left or bottom edge is at the view's, 1 at the other end.
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    /// As a wheel does: positive y moves the content down. A view with one axis takes the greater part of the delta.
    /// Only the clamped movement type stops it at the ends.
    void ScrollBy(Vec2 delta);

protected:
    /// Adds or removes cells for these bounds, and says whether it did. It is asked once a frame and around every move.
    virtual bool UpdateItems(const Rect& /*view*/, const Rect& /*content*/) { return false; }
    virtual void BeginDrag(const PointerEvent& event);
    virtual void Drag(const PointerEvent& event);
    /// One frame of elastic content's way back from `position` to `target`; gives the new position. It is a spring.
    virtual float PullBack(float position, float target, float& speed, float seconds) const;

    /// Settles the layout, calls `UpdateItems`, and settles the layout again if that changed anything.
    void UpdateBounds();
    /// Moves the content without it counting as movement, so that a drag or a glide goes on undisturbed.
    void ShiftContent(Vec2 offset);

    /// A subclass that overrides these calls them too.
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const { return axis == HORIZONTAL ? settings.horizontal : settings.vertical; }
    /// Grown around the content's pivot to at least the size of the view.
    Rect PaddedContentBounds() const;
    /// What brings the content back into the view if it is put at `position`.
    Vec2 Correction(Vec2 position) const;
    void MoveContentTo(Vec2 position);
    void TurnWheel(const PointerEvent& event);
    void Glide(float seconds);
    void PlaceThumb();

    Vec2 velocity{0, 0};
    bool dragging = false;
    Vec2 pointerAtDragStart{0, 0};
    Vec2 contentAtDragStart{0, 0};
    Vec2 previousPosition{0, 0};
};

} // namespace veyla

#pragma once

#include "engine/core/component.h"

namespace veyla {

/// Positions are screen pixels from the bottom left; `ScreenToLocal` turns them into an object's units.
struct PointerEvent {
    Vec2 position{0, 0};
    /// The movement in this frame.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// Notches; positive is away from the player.
    float wheel = 0;
};

using PointerSignal = Signal<const PointerEvent&>;

/// Hears the pointer on an object in a canvas: `target.onClick.Connect(this, &Menu::Close)`.
///
/// The pointer hits the topmost image that blocks it, or the rectangle of a target whose object has no image. Objects
/// on the layer IGNORE_RAYCAST are passed over. From the object hit, a press, a drag and the wheel each go up to the
/// nearest one that listens for them; entering and leaving reach every target on the way. Each finger presses by
/// itself. To act for the player, as a gamepad does, call `Click` or emit a signal: `target.onDown.Emit({})`.
class PointerTarget : public Component {
public:
    /// The object's target, which is added if it has none.
    static PointerTarget& Of(Object& object);

    PointerSignal onDown;
    /// Goes to the pressed target wherever the pointer is, and early if a drag takes the press away.
    PointerSignal onUp;
    /// Follows `onUp` if the pointer is still on the target and that is interactable.
    PointerSignal onClick;
    PointerSignal onEnter;
    PointerSignal onExit;
    /// A drag of an object above the pressed one, such as a scroll view, cancels the click.
    PointerSignal onDragStart;
    PointerSignal onDrag;
    PointerSignal onDragEnd;
    PointerSignal onWheel;

    /// By its own switch and by the groups above it. Otherwise it takes no clicks, but hears all the rest.
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return interactable; }
    void SetInteractable(bool value);

    /// Emits `onClick` if it is running and interactable.
    void Click(const PointerEvent& event = {});

private:
    virtual void OnInteractableChanged() {}

    bool interactable = true;
};

} // namespace veyla

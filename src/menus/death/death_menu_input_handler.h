#pragma once

#include "engine/core/component.h"

namespace veyla {
class GenericButtonScript;
class LookForCollider2D;
} // namespace veyla

namespace veyla::menus {

/// Something that the gamepad's focus can rest on.
class PadStop : public Component {
public:
    /// For an object with a size.
    static PadStop& AddTo(Object& object);
    /// Shows the skin's focus, and presses the button.
    static PadStop& AddTo(GenericButtonScript& button);
    static Layer SearchLayer();

    Signal<> rolledOver;
    Signal<> rolledOut;
    Signal<> pressed;
};

/// Moves the gamepad's focus between the stops on and below its object. The first push focuses the first of them.
class DeathMenuInputHandler : public Component {
public:
    /// Gives the stop that has just got the focus.
    Signal<PadStop&> focusMoved;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Handle<PadStop> NextFocus() const;
    bool HasFocus() const { return currentFocusedButton && currentFocusedButton->IsRunning(); }

    Handle<LookForCollider2D> lookForCollider2D;
    Handle<PadStop> currentFocusedButton;
};

/// Puts the handler's stops out of the gamepad's reach, or back in it.
void SetPadReaches(DeathMenuInputHandler& handler, bool reaches);

} // namespace veyla::menus

#pragma once

#include "engine/core/component.h"

#include "menus/common/menu_style.h"

#include <functional>

namespace veyla {
class GenericButtonScript;
}

namespace veyla::menus {

/// Whatever the pad's focus can rest on, in any menu. It is a component of an object with a size.
class MenuItem {
public:
    virtual ~MenuItem() = default;

    /// The looks of the focus.
    virtual void DoRollOver() {}
    virtual void DoRollOut() {}
    virtual void DoPress() {}
    virtual void DoClick() {}
    virtual void DoMouseRollOver() { DoRollOver(); }
    virtual void DoMouseRollOut() { DoRollOut(); }
    /// What the pad's focus does on arriving. An item whose roll-over is silent adds the sound here.
    virtual void DoPadRollOver() { DoRollOver(); }

protected:
    /// Binds the pointer on the component's object to the operations above. Call it at creation.
    void BindPointer(Component& self);
};

/// Makes the skin's button on its object a menu item. The button hears the pointer by itself.
class ButtonItem : public Component, public MenuItem {
public:
    static ButtonItem& AddTo(GenericButtonScript& button);

    void DoRollOver() override;
    void DoRollOut() override;
    void DoClick() override;
};

/// Keeps the pad's focus among the items on and below its object.
class PadFocus : public Component {
public:
    using Filter = std::function<bool(const Object& item)>;

    /// The rays start this many art pixels from the middle of the focused item.
    explicit PadFocus(float firstReach = 0) : firstReach(firstReach) {}

    /// Empty while nothing has the focus.
    const Handle<Object>& Focus() const { return currentFocusedButton; }
    /// Null unless the focus is on an item that the pointer could reach too.
    MenuItem* FocusedItem() const;

    /// Gives the object that has just got the focus.
    Signal<Object&> focusMoved;

protected:
    void OnCreate() override;

    /// The old focus loses its look unless `keepOldLook` is set.
    void MoveFocus(Handle<Object> button, bool keepOldLook = false);
    /// The item that lies from the focus in the direction in which the stick is pushed. The search passes over those
    /// that `isCandidate` turns down.
    Handle<Object> FindNeighbour(const Filter& isCandidate = {}) const;
    /// In the order in which they were built.
    std::vector<Object*> ItemsInView() const;

private:
    float firstReach;
    Handle<Object> currentFocusedButton;
};

/// Active, not on the ignored layer, and not in a panel that has been closed.
bool IsInView(const Handle<Object>& item);

} // namespace veyla::menus

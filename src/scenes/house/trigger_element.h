#pragma once

#include "engine/physics/collider.h"
#include "framework/utilities/small_components.h"

#include <optional>

namespace veyla::scenes {

/// Something in a room that an action switches on.
class BaseElement : public Component {
public:
    virtual void ActivateElement() = 0;
    virtual void DeactivateElement() = 0;
};

/// An unseen zone that an actor walks to. Its collider is on the same object.
class TriggerElement : public BaseElement {
public:
    explicit TriggerElement(Handle<Collider> trigger) : trigger(trigger) {}

    void ActivateElement() override { trigger->SetEnabled(true); }
    void DeactivateElement() override { trigger->SetEnabled(false); }

    const Handle<Collider> trigger;
};

/// A zone whose clip leaves the actor somewhere else: beyond a door, or on another floor.
class TriggerElementWithEndPosition : public TriggerElement {
public:
    TriggerElementWithEndPosition(Handle<Collider> trigger, Handle<Object> endTransform)
        : TriggerElement(trigger), endTransform(endTransform) {}

    const Handle<Object> endTransform;
};

/// Keeps an object inactive until something first enters the trigger on its own object, and then goes.
class TriggerObjectActivator : public ObjectTrigger {
public:
    explicit TriggerObjectActivator(Handle<Object> objectToActivate) : ObjectTrigger(objectToActivate) {}

private:
    void OnCreate() override;
    void OnEntered() override;
};

/// Adds a zone that is switched off. Both positions are in the parent's units. Colliders of every layer enter it.
TriggerElement& AddTriggerElement(Object& parent, std::string name, Vec2 position, std::optional<Vec2> end = {});

} // namespace veyla::scenes

#include "scenes/house/trigger_element.h"

namespace veyla::scenes {

namespace {

/// In world units. She does not set off for a target nearer than this, so the zone has to reach her there.
constexpr float REACH = 10;
/// In art pixels.
constexpr float ZONE_HEIGHT = 30;

} // namespace

void TriggerObjectActivator::OnCreate() {
    objectElement->SetActive(false);
    ObjectTrigger::OnCreate();
}

void TriggerObjectActivator::OnEntered() {
    ObjectTrigger::OnEntered();
    GetObject().SetActive(false);
}

TriggerElement& AddTriggerElement(Object& parent, std::string name, Vec2 position, std::optional<Vec2> end) {
    Object& zone = parent.AddChild(name, {.position = position});
    Collider& trigger = zone.Add<BoxCollider>(Vec2{2 * REACH / parent.WorldScale().x, ZONE_HEIGHT}).MakeTrigger();
    trigger.SetEnabled(false);
    if (!end)
        return zone.Add<TriggerElement>(&trigger);
    return zone.Add<TriggerElementWithEndPosition>(&trigger, &parent.AddChild(name + "End", {.position = *end}));
}

} // namespace veyla::scenes

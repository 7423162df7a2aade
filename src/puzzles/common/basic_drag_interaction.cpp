/*
 * Turns presses and releases of the object's collider into queued BrickInteractionEvents, on which
 * only the type is set, not which object was touched.
 */
#include "puzzles/common/basic_drag_interaction.h"

#include "engine/physics/collider.h"
#include "puzzles/common/puzzle_events.h"

namespace veyla::puzzles {

void BasicDragInteraction::OnCreate() {
    const Handle<Collider> collider = GetObject().Get<Collider>();
    collider->pressed.Connect(this, [] { QueueEvent(BrickInteractionEvent{.type = BrickInteractionType::PRESS}); });
    collider->released.Connect(this, [] { QueueEvent(BrickInteractionEvent{.type = BrickInteractionType::RELEASE}); });
}

} // namespace veyla::puzzles

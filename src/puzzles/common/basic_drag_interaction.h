#pragma once

#include "engine/core/component.h"

namespace veyla::puzzles {

/// Announces the presses and releases of its object's collider as BrickInteractionEvents.
class BasicDragInteraction : public Component {
    void OnCreate() override;
};

} // namespace veyla::puzzles

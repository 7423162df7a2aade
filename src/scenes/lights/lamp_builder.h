#pragma once

#include "scenes/house/scenery.h"
#include "scenes/lights/lights_controller.h"

namespace veyla::scenes {

/// Hangs the lamps of "house/lamps.json" on their floors, and adds their controller to `owner`.
LightsController& BuildLights(Object& owner, const Floors& floors);

} // namespace veyla::scenes

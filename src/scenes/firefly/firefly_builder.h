#pragma once

#include "scenes/firefly/steering_behavior.h"

namespace veyla::scenes {

struct House;

/// Adds the firefly and the spots of its routes, and hands it to the house's elements, which show it or hide it.
SteeringBehavior& BuildFirefly(const House& house, Object& character);

} // namespace veyla::scenes

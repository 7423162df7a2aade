#pragma once

#include "app/options.h"

namespace veyla {
class Object;
}

namespace veyla::app {

/// Scene 0: everything that lives for the whole run, layer by layer from the lowest.
void BuildFirstScene(Object& scene, const Options& options);

} // namespace veyla::app

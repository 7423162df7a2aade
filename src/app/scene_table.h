#pragma once

#include "app/options.h"

namespace veyla::app {

/// Tells the engine how each of the game's scenes is built. `options` outlives the scenes.
void DefineScenes(const Options& options);

} // namespace veyla::app

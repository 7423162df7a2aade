#pragma once

#include "framework/utilities/game_compile_properties.h"

namespace veyla {

/// The framework's part of the first scene, which lasts for the whole run: the bus, the build switches, scene changes
/// and their overlay, input, sound, languages and analytics. Build it before anything that uses them. When the scene
/// is loaded again, the copy destroys itself with all that was added to it.
Object& BuildManagers(Object& scene, const BuildSwitches& switches = {});

} // namespace veyla

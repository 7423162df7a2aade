#pragma once

#include "platform/device/device.h"

namespace veyla::platform {

/// Adds all that the platform layer keeps for the whole run to the first scene, after the event bus and the saves.
/// Built a second time, it adds nothing that lasts.
void BuildPlatform(Object& scene, const PlatformSettings& settings);

} // namespace veyla::platform

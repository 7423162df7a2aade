#pragma once

#include "baker/workspace.h"

namespace veyla::baker {

inline constexpr int MUSIC_RATE = 44100;

/// Bakes an ABC score to a seamless loop.
void BakeMusic(Workspace& workspace, const std::string& source);

} // namespace veyla::baker

#pragma once

#include "baker/workspace.h"

namespace veyla::baker {

inline constexpr int MUSIC_RATE = 44100;
/// Of every piece over its whole length. A script plays music at full volume and a resumed game at 0.7, and the cues
/// of the chat stand well over both.
inline constexpr double MUSIC_LOUDNESS_LUFS = -30;

/// Bakes an ABC score to a seamless loop.
void BakeMusic(Workspace& workspace, const std::string& source);

} // namespace veyla::baker

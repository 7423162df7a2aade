#pragma once

#include <string_view>

namespace veyla::baker {

/// The length of a standard MIDI file, to the nearest eighth note: its writer adds a moment after the last bar.
double SecondsOfMidi(std::string_view bytes);

} // namespace veyla::baker

#pragma once

namespace veyla {

enum class AudioOutput {
    NONE,     ///< Silence; nothing is decoded.
    SPEAKERS, ///< The system's default device, or silence when there is none.
    LOOPBACK, ///< Mixed on demand by `Mixer::Render`.
};

} // namespace veyla

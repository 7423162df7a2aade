#pragma once

#include "baker/sound/wave.h"

namespace veyla::baker {

/// The figures of one baked sound.
struct Measurement {
    std::string name;
    double seconds = 0;
    /// LUFS.
    double integrated = 0;
    double loudestMoment = 0;
    double loudestShortTerm = 0;
    /// dBTP.
    double truePeak = 0;
};

/// Decodes a baked OGG file at the music's rate, in stereo or mono.
Wave DecodeOgg(const Scratch& scratch, const fs::path& ogg, int channels);
Measurement Measure(const std::string& name, const Wave& wave);

/// The effects whose names differ only in a number at the end, such as "key_1" and "key_12", by that name without the
/// number; only where there are two or more.
std::map<std::string, std::vector<std::string>> FamiliesOf(const std::vector<std::string>& effectNames);

/// A Markdown page of every baked track and effect family: what plays a track, and each one's measured figures.
std::string SoundTable(const fs::path& content, const fs::path& baked);

} // namespace veyla::baker

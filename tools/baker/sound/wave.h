#pragma once

#include "baker/sound/programs.h"

namespace veyla::baker {

double GainOf(double decibels);

enum class Measure { LOUDEST_MOMENT, WHOLE };

/// Interleaved samples, where 1 is full scale.
struct Wave {
    int rate = 0;
    int channels = 1;
    std::vector<float> samples;

    /// The number of samples in that time, in whole frames.
    size_t SamplesIn(double seconds) const;
    double Peak() const;
    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }

    /// Takes over raw 32-bit float samples.
    void Assign(std::string_view bytes);
    void Scale(double gain);
    void Add(const Wave& other, double atSeconds, double gain);
    /// Scales towards a loudness in LUFS, as far as a true peak of -1.5 dBTP allows: that of the loudest moment
    /// (400 ms) for a short sound, or that of the whole for music.
    void Normalise(double lufs, Measure measure);
    /// Fades in the first moment, so that it starts without a click.
    void FadeStart();
    /// Drops the inaudible end and fades the last moment, so that it stops without a click.
    void TrimEnd();
    /// Makes a seamless loop of a steady sound by blending its end into its start.
    void BlendLoop(double seconds);
    /// Makes a loop of that length; whatever rings on past it sounds at the start.
    void WrapLoop(double seconds);
};

/// Runs a chain of sox effects on the wave, or on endless silence when it has no samples.
Wave Process(const Scratch& scratch, Wave wave, const std::vector<std::string>& chain);
std::string EncodeOgg(const Scratch& scratch, const Wave& wave);

} // namespace veyla::baker

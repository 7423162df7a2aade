#pragma once

#include "baker/sound/programs.h"

namespace veyla::baker {

double GainOf(double decibels);

/// Interleaved samples, where 1 is full scale.
struct Wave {
    int rate = 0;
    int channels = 1;
    std::vector<float> samples;

    /// The number of samples in that time, in whole frames.
    size_t SamplesIn(double seconds) const;
    double Peak() const;
    /// The level of the loudest stretch of that length, as a root mean square. Deep bass counts for less, as it does
    /// for the ear.
    double Loudness(double seconds) const;

    /// Takes over raw 32-bit float samples.
    void Assign(std::string_view bytes);
    void Scale(double gain);
    void Add(const Wave& other, double atSeconds, double gain);
    /// Scales towards a loudness in decibels, as far as the peak allows.
    void Normalise(double decibels, double seconds);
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

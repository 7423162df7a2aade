#pragma once

#include <span>
#include <vector>

namespace veyla::baker {

/// Loudness as the broadcast standards measure it: K-weighted mean square summed over the channels, in LUFS, where a
/// full-scale 1 kHz sine in both channels of a stereo signal reads about 0. Silence reads `SILENCE`.
class LoudnessMeter {
public:
    static constexpr double SILENCE = -200;
    /// The window of momentary loudness.
    static constexpr double MOMENTARY_SECONDS = 0.4;
    static constexpr double SHORT_TERM_SECONDS = 3;

    /// Interleaved samples, where 1 is full scale.
    LoudnessMeter(std::span<const float> samples, int channels, int rate);

    /// The gated loudness of the whole: blocks of 400 ms, 75 % overlapped, above -70 LUFS and at most 10 LU under
    /// the loudness of those.
    double Integrated() const;
    /// The loudness of each window of that length, stepped by `stepSeconds`. A sound shorter than the window is
    /// measured with silence after it.
    std::vector<double> Windows(double seconds, double stepSeconds) const;
    /// The loudest window.
    double Max(double seconds) const;
    /// The highest peak between the samples too, found by four-fold oversampling, in dB of full scale.
    double TruePeak() const;

    double Seconds() const { return static_cast<double>(frames) / rate; }

private:
    double WindowLoudness(size_t startFrame, size_t length) const;

    std::span<const float> samples;
    int channels;
    int rate;
    size_t frames;
    /// The weighted energy, summed over the channels, of the frames before each frame.
    std::vector<double> energyBefore;
};

} // namespace veyla::baker

/*
 * Measures how loud a sound is and how high it peaks. The constructor weights every sample once
 * and keeps running sums of the energy, so the loudness of a window takes one subtraction, however
 * long the window is. The gated loudness and the loudest window are both built on such windows.
 * The true peak goes back to the unweighted samples instead, which the meter only views, so they
 * must outlive it.
 */
#include "baker/sound/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace veyla::baker {

namespace {

constexpr double ABSOLUTE_GATE = -70;
constexpr double RELATIVE_GATE = -10;
constexpr double OFFSET = -0.691;
constexpr int OVERSAMPLING = 4;
/// Samples on each side of the point that the interpolation reads.
constexpr int TAPS = 16;

/// A second-order filter in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// The weighting's two stages, a shelf that lifts the treble as the head does and a high pass that discounts the
/// deep bass, derived for any sample rate.
std::array<Biquad, 2> Weighting(int rate) {
    constexpr double SHELF_HERTZ = 1681.974450955533;
    constexpr double SHELF_DECIBELS = 3.999843853973347;
    constexpr double SHELF_Q = 0.7071752369554196;
    constexpr double SHELF_BANDWIDTH = 0.4996667741545416;
    constexpr double HIGH_PASS_HERTZ = 38.13547087602444;
    constexpr double HIGH_PASS_Q = 0.5003270373238773;

    // The tangent makes up for the way the bilinear transform bends frequencies, which keeps the
    // shelf in its place at any sample rate.
    double k = std::tan(std::numbers::pi * SHELF_HERTZ / rate);
    const double vh = std::pow(10, SHELF_DECIBELS / 20);
    const double vb = std::pow(vh, SHELF_BANDWIDTH);
    double a0 = 1 + k / SHELF_Q + k * k;
    const Biquad shelf{(vh + vb * k / SHELF_Q + k * k) / a0, 2 * (k * k - vh) / a0,
                       (vh - vb * k / SHELF_Q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / SHELF_Q + k * k) / a0};
    k = std::tan(std::numbers::pi * HIGH_PASS_HERTZ / rate);
    a0 = 1 + k / HIGH_PASS_Q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset in the samples adds no loudness
    // once the filter has settled.
    const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / HIGH_PASS_Q + k * k) / a0};
    return {shelf, highPass};
}

double ToLufs(double meanSquare) {
    // The logarithm of zero would be minus infinity, which no average could take in.
    return meanSquare > 0 ? OFFSET + 10 * std::log10(meanSquare) : LoudnessMeter::SILENCE;
}

double FromLufs(double lufs) {
    return std::pow(10, (lufs - OFFSET) / 10);
}

} // namespace

LoudnessMeter::LoudnessMeter(std::span<const float> samples, int channels, int rate)
    : samples(samples), channels(channels), rate(rate), frames(samples.size() / channels), energyBefore(frames + 1) {
    // Each channel needs its own pair of filters, as a filter remembers the last samples it was
    // given.
    std::vector<std::array<Biquad, 2>> filters(channels, Weighting(rate));
    for (size_t frame = 0; frame < frames; ++frame) {
        double energy = 0;
        for (int channel = 0; channel < channels; ++channel) {
            auto& [shelf, highPass] = filters[channel];
            const double weighted = highPass(shelf(samples[frame * channels + channel]));
            energy += weighted * weighted;
        }
        // Entry n covers frames 0 to n - 1, hence one more entry than there are frames.
        energyBefore[frame + 1] = energyBefore[frame] + energy;
    }
}

double LoudnessMeter::WindowLoudness(size_t startFrame, size_t length) const {
    const size_t end = std::min(frames, startFrame + length);
    // Divides by the full length even where the sound ends early: 0.1 s of steady sound in a 0.4 s
    // window reads 6 LU lower than it would in a window of 0.1 s.
    return ToLufs((energyBefore[end] - energyBefore[std::min(startFrame, end)]) / static_cast<double>(length));
}

std::vector<double> LoudnessMeter::Windows(double seconds, double stepSeconds) const {
    const auto length = static_cast<size_t>(std::lround(seconds * rate));
    const auto step = std::max<size_t>(1, static_cast<size_t>(std::lround(stepSeconds * rate)));
    std::vector<double> loudness;
    // The first window is taken even when the sound is shorter, so the list is never empty and
    // `Max` has an element to dereference. With 1 s at 44100 Hz, windows of 0.4 s and steps of 0.1
    // s give 7 values.
    for (size_t start = 0; start == 0 || start + length <= frames; start += step)
        loudness.push_back(WindowLoudness(start, length));
    return loudness;
}

double LoudnessMeter::Max(double seconds) const {
    const std::vector<double> windows = Windows(seconds, std::min(seconds / 4, 0.01));
    return *std::ranges::max_element(windows);
}

double LoudnessMeter::Integrated() const {
    std::vector<double> blocks = Windows(MOMENTARY_SECONDS, MOMENTARY_SECONDS / 4);
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (block > gate) {
                // Energies are averaged, not decibels, so loud blocks outweigh quiet ones.
                sum += FromLufs(block);
                ++count;
            }
        }
        return count ? ToLufs(sum / count) : SILENCE;
    };
    const double ungated = gatedMean(ABSOLUTE_GATE);
    // With one block at -20 and one at -50 LUFS, the first pass gives about -23, the gate becomes
    // -33, and the second pass keeps only the block at -20.
    return ungated == SILENCE ? SILENCE : gatedMean(std::max(ABSOLUTE_GATE, ungated + RELATIVE_GATE));
}

double LoudnessMeter::TruePeak() const {
    // A windowed sinc for each point between two samples.
    std::array<std::array<double, 2 * TAPS>, OVERSAMPLING> kernels{};
    // Phase 0 is the sample itself, read directly below. Skipping it also keeps x from being 0,
    // where the sinc would divide zero by zero.
    for (int phase = 1; phase < OVERSAMPLING; ++phase) {
        for (int tap = 0; tap < 2 * TAPS; ++tap) {
            const double x = tap - TAPS + 1 - static_cast<double>(phase) / OVERSAMPLING;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / TAPS);
            kernels[phase][tap] = std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window;
        }
    }
    double peak = 0;
    // The zeros on both sides let the kernel reach past the first and last frame. Each channel
    // overwrites only the middle, so they stay zero.
    std::vector<double> padded(frames + 2 * TAPS);
    for (int channel = 0; channel < channels; ++channel) {
        for (size_t frame = 0; frame < frames; ++frame)
            padded[TAPS + frame] = samples[frame * channels + channel];
        for (size_t frame = 0; frame < frames; ++frame) {
            // The taps of the point after this frame start TAPS - 1 samples before it.
            const double* first = &padded[frame + 1];
            peak = std::max(peak, std::abs(first[TAPS - 1]));
            for (int phase = 1; phase < OVERSAMPLING; ++phase) {
                double sum = 0;
                for (int tap = 0; tap < 2 * TAPS; ++tap)
                    sum += kernels[phase][tap] * first[tap];
                peak = std::max(peak, std::abs(sum));
            }
        }
    }
    return peak > 0 ? 20 * std::log10(peak) : SILENCE;
}

} // namespace veyla::baker

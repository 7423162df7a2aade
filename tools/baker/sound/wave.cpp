/*
 * Shapes interleaved float samples in place and hands them to sox where an effect chain or an
 * encoder is needed. The methods of Wave change its samples but never its rate or channel count,
 * and lengths in seconds go through SamplesIn, so they come out as whole frames. Process and
 * EncodeOgg both start from SoxReading, which writes the samples to a scratch file, and both read
 * sox's result back from the same scratch folder.
 */
#include "baker/sound/wave.h"

#include "baker/error.h"
#include "baker/sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veyla::baker {

namespace {

constexpr double TRUE_PEAK_LIMIT = -1.5;
/// sox clips between effects, so it is given sound that peaks at this level.
constexpr double HEADROOM = 0.25;
// Relative to the wave's own peak, not to full scale.
constexpr double INAUDIBLE_DECIBELS = -60;
constexpr double END_FADE_SECONDS = 0.005;
constexpr double START_FADE_SECONDS = 0.0015;

using Command = std::vector<std::string>;

void Append(Command& command, const Command& words) {
    command.insert(command.end(), words.begin(), words.end());
}

Command FormatOf(const Wave& wave) {
    return {"-r", std::to_string(wave.rate), "-c", std::to_string(wave.channels)};
}

/// The start of a sox command that reads the wave, with repeatable noise and no dither.
Command SoxReading(const Scratch& scratch, const Wave& wave) {
    Command command{"sox", "-R", "-D", "-V1"};
    Append(command, FormatOf(wave));
    command.push_back(wave.samples.empty() ? "-n" : scratch.PathOf("in.f32"));
    if (!wave.samples.empty())
        WriteFile(command.back(), {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * 4});
    return command;
}

} // namespace

// Decibels of amplitude, hence 20 and not 10: -60 gives 0.001 and 0 gives 1.
double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// Rounds to frames before multiplying by the channels, so that a length never splits a frame:
// 0.0015 s of stereo at 44100 Hz is 66.15, so 66 frames or 132 samples.
size_t Wave::SamplesIn(double seconds) const {
    return static_cast<size_t>(std::lround(seconds * rate)) * channels;
}

double Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Bytes at the end that do not fill a float are dropped. The rate and the channels stay as they
// were, so the bytes must be in that format.
void Wave::Assign(std::string_view bytes) {
    samples.resize(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
}

void Wave::Scale(double gain) {
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

// Mixes rather than replaces, and lengthens the wave with silence where the other one reaches past
// its end. The samples are added one to one, so both waves need the same rate and channel count.
void Wave::Add(const Wave& other, double atSeconds, double gain) {
    const size_t start = SamplesIn(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t index = 0; index < other.samples.size(); ++index)
        samples[start + index] += other.samples[index] * static_cast<float>(gain);
}

// An empty wave counts as silent too, since its peak is 0.
void Wave::Normalise(double lufs, Measure measure) {
    if (Peak() == 0)
        Fail("it is silent");
    const LoudnessMeter meter(samples, channels, rate);
    const double loudness =
        measure == Measure::WHOLE ? meter.Integrated() : meter.Max(LoudnessMeter::MOMENTARY_SECONDS);
    // The smaller gain wins. For a target of -16 LUFS, a sound at -20 with a true peak of -3 wants
    // 4 dB but may have only 1.5, and ends at -18.5.
    Scale(GainOf(std::min(lufs - loudness, TRUE_PEAK_LIMIT - meter.TruePeak())));
}

void Wave::FadeStart() {
    const size_t fade = std::min(samples.size(), SamplesIn(START_FADE_SECONDS));
    // Dividing by the channels gives the frame number, so all channels of a frame get the same
    // gain. The first frame becomes 0.
    for (size_t index = 0; index < fade; ++index)
        samples[index] *= static_cast<float>(index / channels) / static_cast<float>(fade / channels);
}

void Wave::TrimEnd() {
    // A peak of 0.5 puts the floor at 0.0005. In a silent wave the floor is 0, nothing lies below
    // it, and nothing is trimmed.
    const double floor = Peak() * GainOf(INAUDIBLE_DECIBELS);
    while (!samples.empty() && std::abs(samples.back()) < floor)
        samples.pop_back();
    const size_t fade = std::min(samples.size(), SamplesIn(END_FADE_SECONDS));
    for (size_t left = 0; left < fade; ++left)
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
}

// The end overlaps the start, so the loop is shorter by the blend: 10 s with 2 s of blending
// leaves 8 s. The first sample becomes the one that followed the new last sample, which hides the
// seam. Start and end must not share samples, hence the check for twice the blend.
void Wave::BlendLoop(double seconds) {
    const size_t blend = SamplesIn(seconds);
    if (2 * blend > samples.size())
        Fail("it is too short for a loop with {} s of blending", seconds);
    const size_t length = samples.size() - blend;
    for (size_t index = 0; index < blend; ++index) {
        // Sine and cosine keep the sum of the squared gains at 1, so the power of a steady noise
        // does not dip halfway.
        const double angle = std::numbers::pi / 2 * static_cast<double>(index) / static_cast<double>(blend);
        samples[index] =
            static_cast<float>(samples[index] * std::sin(angle) + samples[length + index] * std::cos(angle));
    }
    samples.resize(length);
}

void Wave::WrapLoop(double seconds) {
    const size_t length = SamplesIn(seconds);
    if (length == 0)
        Fail("it is empty");
    // The length is a whole number of frames, so each sample lands on its own channel. A tail
    // longer than the loop wraps more than once: with a length of 4, samples 5 and 9 both land on
    // 1. A shorter wave is filled up with silence below.
    for (size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

// The level is lowered for sox and restored afterwards: a peak of 0.5 goes in at 0.25, and the
// result is doubled. Effects that depend on the level therefore see the same peak whatever the
// wave's own.
Wave Process(const Scratch& scratch, Wave wave, const std::vector<std::string>& chain) {
    const double gain = wave.Peak() > 0 ? HEADROOM / wave.Peak() : 1;
    wave.Scale(gain);
    Command command = SoxReading(scratch, wave);
    // Sox reads format options as belonging to the next file, so the output needs its own. The
    // effects have to come after the output file.
    Append(command, FormatOf(wave));
    command.push_back(scratch.PathOf("out.f32"));
    Append(command, chain);
    scratch.Run(command);
    wave.Assign(scratch.Read("out.f32"));
    wave.Scale(1 / gain);
    return wave;
}

std::string EncodeOgg(const Scratch& scratch, const Wave& wave) {
    Command command = SoxReading(scratch, wave);
    Append(command, {"-C", "4", scratch.PathOf("out.ogg")});
    scratch.Run(command);
    return scratch.Read("out.ogg");
}

} // namespace veyla::baker

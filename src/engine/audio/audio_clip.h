#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace veyla {

/// A sound file and what its header says. Samples are decoded only when a device plays it.
struct AudioClip {
    std::string name; ///< The resource name, such as "Sound/Effects/cursor".
    std::string path;
    int channels = 0;
    int sampleRate = 0;
    float length = 0.0f; ///< Seconds at pitch 1.
};

/// Decodes a sound file piece by piece into interleaved 16-bit samples.
class SoundDecoder {
public:
    explicit SoundDecoder(const std::string& path);
    ~SoundDecoder();

    /// Why the file cannot be played; empty when it can.
    const std::string& Problem() const { return problem; }

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::int64_t Frames() const { return frames; }

    /// Returns how many samples were written: fewer than asked for only at the end of the file.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    struct File;

    std::unique_ptr<File> file;
    std::string problem;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
};

} // namespace veyla

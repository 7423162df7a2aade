/*
 * Decodes sound files through libsndfile into 16-bit samples. The constructor opens the file and
 * checks it; Read and Rewind then share the library's read position, and both do nothing if a
 * problem was found.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <sndfile.h>

namespace veyla {

struct SoundDecoder::File {
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, &sf_close};
    std::vector<float> decoded;
};

SoundDecoder::SoundDecoder(const std::string& path) : file(std::make_unique<File>()) {
    SF_INFO info{};
    file->handle.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file->handle) {
        problem = sf_strerror(nullptr);
    } else if (info.channels > 2) {
        problem = "only mono and stereo sounds can be played";
    } else if (info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        problem = "the sound is empty or cut short";
    } else {
        // Reached only by a playable file, so after a problem the counts stay 0.
        channels = info.channels;
        sampleRate = info.samplerate;
        frames = info.frames;
    }
}

SoundDecoder::~SoundDecoder() = default;

std::size_t SoundDecoder::Read(std::span<std::int16_t> samples) {
    if (!problem.empty()) {
        return 0;
    }
    // Lossy formats overshoot full scale, and the library's own 16-bit conversion wraps around there.
    file->decoded.resize(samples.size());
    // The count is in samples, not frames, and the library wants a multiple of the channel count:
    // 8192 stereo frames are 16384 samples.
    const sf_count_t count = sf_read_float(file->handle.get(), file->decoded.data(), std::ssize(samples));
    std::transform(file->decoded.begin(), file->decoded.begin() + count, samples.begin(), [](float sample) {
        // An overshoot of 1.2 is held at 1 and becomes 32767; -1 becomes -32767.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
    });
    return static_cast<std::size_t>(count);
}

void SoundDecoder::Rewind() {
    if (problem.empty()) {
        sf_seek(file->handle.get(), 0, SEEK_SET);
    }
}

} // namespace veyla

/*
 * Plays clips through OpenAL, each playing being a Voice with a source of its own. Start gives
 * short clips a fully decoded buffer, shared by later voices of the same clip, and long ones a
 * Stream that decodes as it goes. Update must be called regularly: it refills the streams and
 * removes the voices that have finished. The OpenAL calls act on the current context, so Open
 * makes it current before a Mixer exists and the destructor releases it last.
 */
#include "engine/audio/mixer.h"

#include <array>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace veyla {
namespace {

// Longer clips are streamed; one of exactly 3 seconds is still decoded whole.
constexpr float LONGEST_DECODED_SECONDS = 3.0f;
constexpr int STREAM_CHUNK_FRAMES = 8192;
/// Some two seconds of sound, which bridges the longest scene load.
constexpr int STREAM_CHUNKS = 12;
constexpr int STREAM_CHUNKS_PER_UPDATE = 2;
constexpr int MOST_VOICES = 1024;
constexpr int STEREO = 2;

void Upload(ALuint buffer, const AudioClip& clip, std::span<const std::int16_t> samples) {
    alBufferData(buffer, clip.channels == STEREO ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.sampleRate);
}

ALint SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Opens the default device with standard error shut: the drivers write many lines there for each that they try.
ALCdevice* OpenSpeakersQuietly() {
    const int log = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy there would be no way back, so standard error is then left as it is.
    if (log >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(log, STDERR_FILENO);
    close(nowhere);
    close(log);
    return device;
}

/// Keeps a source's queue filled from a file.
class Stream {
public:
    explicit Stream(const AudioClip& clip) : clip(clip), decoder(clip.path) {
        alGenBuffers(STREAM_CHUNKS, buffers.data());
        idleBuffers.assign(buffers.begin(), buffers.end());
    }
    ~Stream() { alDeleteBuffers(STREAM_CHUNKS, buffers.data()); }

    void Feed(ALuint source, bool loop) {
        for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            // The freed buffer's name is written straight into the new idle slot.
            alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
        }
        for (int chunk = 0; chunk < STREAM_CHUNKS_PER_UPDATE && !idleBuffers.empty(); ++chunk) {
            const auto decoded = NextChunk(loop);
            // The file has ended. The remaining buffers stay idle, and once the queued ones have
            // joined them HasQueuedSound turns false.
            if (decoded.empty()) {
                return;
            }
            Upload(idleBuffers.back(), clip, decoded);
            alSourceQueueBuffers(source, 1, &idleBuffers.back());
            idleBuffers.pop_back();
        }
    }

    bool HasQueuedSound() const { return idleBuffers.size() < buffers.size(); }

private:
    std::span<const std::int16_t> NextChunk(bool loop) {
        samples.resize(static_cast<std::size_t>(clip.channels) * STREAM_CHUNK_FRAMES);
        std::size_t count = decoder.Read(samples);
        // The rest of the chunk comes from the clip's beginning, so a loop has no gap. If 6000 of
        // 16384 samples were left, 10384 follow after the rewind. The returned span is good until
        // the next call.
        if (loop && count < samples.size()) {
            decoder.Rewind();
            count += decoder.Read(std::span(samples).subspan(count));
        }
        return std::span(samples).first(count);
    }

    const AudioClip& clip;
    SoundDecoder decoder;
    std::array<ALuint, STREAM_CHUNKS> buffers{};
    std::vector<ALuint> idleBuffers;
    std::vector<std::int16_t> samples;
};

} // namespace

struct Mixer::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> output{nullptr, &alcCloseDevice};
    // Declared after the device so that it is destroyed first; a device cannot be closed properly
    // while it still has a context.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
    bool isLoopback = false;
};

class Mixer::Voice {
public:
    /// Plays the buffer, or streams the clip when there is none.
    Voice(const AudioClip& clip, ALuint buffer, const VoiceSettings& initial) : settings(initial) {
        alGenSources(1, &source);
        // Positions count from the listener, which stays where OpenAL puts it, so pan alone
        // decides the side.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (buffer == AL_NONE) {
            stream = std::make_unique<Stream>(clip);
            stream->Feed(source, settings.loop);
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        }
        // Gain and position are set before playing, so that the first samples already have them.
        Apply();
        alSourcePlay(source);
    }
    // The source goes before the stream member, whose buffers cannot be deleted while they are
    // still queued on it.
    ~Voice() { alDeleteSources(1, &source); }

    void Adjust(const VoiceSettings& wanted) {
        if (wanted == settings) {
            return;
        }
        settings = wanted;
        Apply();
        if (settings.paused) {
            alSourcePause(source);
        } else if (SourceValue(source, AL_SOURCE_STATE) == AL_PAUSED) {
            alSourcePlay(source);
        }
    }

    /// Returns whether there is more to play.
    bool Update() {
        // Read before feeding: restarting a source whose played chunks are still queued repeats them.
        const bool stopped = SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED;
        if (!stream) {
            return !stopped;
        }
        // A paused stream is kept without being fed, so that it can go on later.
        if (settings.paused) {
            return true;
        }
        stream->Feed(source, settings.loop);
        // Stopped with sound still queued means that the source ran dry between updates, not that
        // the clip is over.
        if (stopped && stream->HasQueuedSound()) {
            alSourcePlay(source);
        }
        return stream->HasQueuedSound();
    }

private:
    void Apply() const {
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        // For a stream this would repeat the queued chunks instead of the file; NextChunk does its
        // looping.
        alSourcei(source, AL_LOOPING, settings.loop && !stream ? AL_TRUE : AL_FALSE);
        // On the unit circle in front of the listener, where the stereo speakers stand at 30 degrees.
        const float side = settings.pan / 2.0f;
        // Pan 1 gives a side of 0.5 and a depth of -0.87. The distance stays 1, which by OpenAL's
        // defaults leaves the gain unchanged. Stereo clips are not positioned and keep their own
        // two channels.
        alSource3f(source, AL_POSITION, side, 0.0f, -std::sqrt(1.0f - side * side));
    }

    ALuint source = 0;
    VoiceSettings settings;
    std::unique_ptr<Stream> stream;
};

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output) {
    if (output == AudioOutput::NONE) {
        return nullptr;
    }
    auto device = std::make_unique<Device>();
    device->isLoopback = output == AudioOutput::LOOPBACK;
    device->output.reset(device->isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly());
    if (!device->output) {
        return nullptr;
    }
    // A list of name and value pairs that must end with a 0, added below.
    std::vector<ALCint> attributes{ALC_MONO_SOURCES, MOST_VOICES};
    if (device->isLoopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE});
    }
    attributes.push_back(0);
    device->context.reset(alcCreateContext(device->output.get(), attributes.data()));
    if (!device->context || alcMakeContextCurrent(device->context.get()) == ALC_FALSE) {
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() {
    // Voices go first, because a buffer still attached to a source cannot be deleted. Both steps
    // need the context to be current.
    voices.clear();
    for (const auto& [clip, buffer] : decodedBuffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
}

Mixer::VoiceId Mixer::Start(const AudioClip& clip, const VoiceSettings& settings) {
    const ALuint buffer = clip.length > LONGEST_DECODED_SECONDS ? AL_NONE : DecodedBuffer(clip);
    // Numbers count upwards and are not handed out again, so Adjust or Stop with the number of a
    // finished voice finds nothing and leaves the others alone.
    voices.emplace(++lastVoice, std::make_unique<Voice>(clip, buffer, settings));
    return lastVoice;
}

void Mixer::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second->Adjust(settings);
    }
}

void Mixer::Stop(VoiceId voice) {
    voices.erase(voice);
}

void Mixer::Update() {
    std::erase_if(voices, [](const auto& entry) { return !entry.second->Update(); });
}

void Mixer::Suspend(bool suspended) {
    // A loopback device moves on only when Render asks for samples, so it needs no pausing.
    if (!device->isLoopback) {
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->output.get());
    }
}

std::vector<float> Mixer::Render(int frames) {
    // Left and right alternate, so 480 frames give 960 values. They start as zeros, which is what
    // a device other than loopback returns.
    std::vector<float> samples(static_cast<std::size_t>(frames) * STEREO);
    if (device->isLoopback) {
        alcRenderSamplesSOFT(device->output.get(), samples.data(), frames);
    }
    return samples;
}

unsigned Mixer::DecodedBuffer(const AudioClip& clip) {
    // The key is the clip's address, so a clip must stay in place while the mixer lives.
    const auto [entry, isNew] = decodedBuffers.try_emplace(&clip);
    if (isNew) {
        SoundDecoder decoder(clip.path);
        std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder.Frames() * decoder.Channels()));
        // Cuts the buffer to what was really decoded, which may be less than the header promised.
        samples.resize(decoder.Read(samples));
        alGenBuffers(1, &entry->second);
        Upload(entry->second, clip, samples);
    }
    return entry->second;
}

} // namespace veyla

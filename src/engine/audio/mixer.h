#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace veyla {

/// How a voice sounds at this moment.
struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f; ///< -1 left to 1 right; mono clips only.
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The sound device. It only makes noise: what counts as playing is decided by `AudioSource` on the
/// game's clock. Short clips are decoded once and kept; long ones are streamed a little each frame.
class Mixer {
public:
    /// Names a voice; never reused. A voice that has played out is gone, and its id does nothing.
    using VoiceId = int;
    static constexpr VoiceId NO_VOICE = 0;
    static constexpr int LOOPBACK_RATE = 44100;

    /// Null when the output is `NONE` or cannot be opened.
    static std::unique_ptr<Mixer> Open(AudioOutput output);
    ~Mixer();

    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings);
    void Adjust(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);

    /// Feeds the streams and drops the voices that have ended. Call it every frame.
    void Update();
    /// Holds or releases the whole output, for while the application is in the background.
    void Suspend(bool suspended);
    /// Mixes the next `frames` of a loopback output as interleaved stereo.
    std::vector<float> Render(int frames);

private:
    struct Device;
    class Voice;

    explicit Mixer(std::unique_ptr<Device> device);
    unsigned DecodedBuffer(const AudioClip& clip);

    std::unique_ptr<Device> device;
    std::unordered_map<const AudioClip*, unsigned> decodedBuffers;
    std::unordered_map<VoiceId, std::unique_ptr<Voice>> voices;
    VoiceId lastVoice = NO_VOICE;
};

} // namespace veyla

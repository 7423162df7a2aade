#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace veyla {

struct AudioSourceSettings {
    /// From Audio::Load. No clip is silence.
    const AudioClip* clip = nullptr;
    float volume = 1;
    /// The speed of playing: 2 is an octave higher and half as long.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// Heard from its side of the listener, and fading away over the next screen's width once it is out of view.
    bool positional = false;
    bool playOnEnable = false;
};

/// Plays one clip at a time. Its state follows the engine's unscaled clock, not the device, so a game runs the same
/// with and without sound. Disabling it stops it.
class AudioSource : public Component {
public:
    explicit AudioSource(const AudioSourceSettings& settings = {});

    const AudioClip* Clip() const { return settings.clip; }
    /// Stops what is playing.
    void SetClip(const AudioClip* clip);

    /// From the beginning, or from where it was paused. Does nothing without a clip or while it is not running.
    void Play();
    /// Cuts off what is playing.
    void Play(const AudioClip* clip);
    void Pause();
    void Stop();
    bool IsPlaying() const { return state == State::PLAYING; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(time); }

    float Volume() const { return settings.volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume) { settings.volume = Clamp01(volume); }
    float Pitch() const { return settings.pitch; }
    void SetPitch(float pitch) { settings.pitch = std::max(pitch, 0.0f); }
    bool Loops() const { return settings.loop; }
    void SetLoop(bool loop) { settings.loop = loop; }
    bool IsMuted() const { return settings.mute; }
    void SetMute(bool mute) { settings.mute = mute; }

private:
    enum class State { STOPPED, PLAYING, PAUSED };

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    void Advance();
    VoiceSettings Voicing() const;

    AudioSourceSettings settings;
    State state = State::STOPPED;
    double time = 0;
    std::int64_t startFrame = 0;
    Mixer::VoiceId voice = Mixer::NO_VOICE;
};

} // namespace veyla

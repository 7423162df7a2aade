/*
 * Tracks the playing of one clip by the engine's clock and keeps a mixer voice in step with it.
 * Play starts both; after that OnLateUpdate advances the time and sends the current settings to
 * the voice. The state and the voice are separate, so a source without a device still starts,
 * pauses and ends.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"

namespace veyla {

AudioSource::AudioSource(const AudioSourceSettings& settings) : settings(settings) {
    // The settings were copied as given; the setters bring volume and pitch into range.
    SetVolume(settings.volume);
    SetPitch(settings.pitch);
}

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    settings.clip = clip;
}

void AudioSource::Play() {
    if (!settings.clip || !IsRunning())
        return;
    if (state == State::PAUSED) {
        // Only the state changes here. The voice resumes when OnLateUpdate next sends its
        // settings.
        state = State::PLAYING;
        return;
    }
    Stop();
    state = State::PLAYING;
    startFrame = Clock::Frame();
    if (Mixer* mixer = Audio::Output())
        voice = mixer->Start(*settings.clip, Voicing());
    Audio::Started().Emit(*this);
}

void AudioSource::Play(const AudioClip* clip) {
    SetClip(clip);
    Play();
}

void AudioSource::Pause() {
    if (state == State::PLAYING)
        state = State::PAUSED;
}

void AudioSource::Stop() {
    state = State::STOPPED;
    time = 0;
    // A voice exists only if there was a mixer to start it, so the output is not tested here.
    if (voice != Mixer::NO_VOICE)
        Audio::Output()->Stop(std::exchange(voice, Mixer::NO_VOICE));
}

void AudioSource::OnEnable() {
    if (settings.playOnEnable)
        Play();
}

void AudioSource::OnLateUpdate() {
    // The frame in which Play was called is not counted, as its delta is time from before the
    // start.
    if (state == State::PLAYING && Clock::Frame() != startFrame)
        Advance();
    if (voice != Mixer::NO_VOICE)
        Audio::Output()->Adjust(voice, Voicing());
}

void AudioSource::Advance() {
    time += Clock::UnscaledDelta() * settings.pitch;
    if (settings.loop) {
        // With a length of 2 seconds, 2.3 wraps to 0.3.
        time = std::fmod(time, settings.clip->length);
    } else if (time + Clock::TOLERANCE >= settings.clip->length) {
        // The device lags a little behind the clock, so its voice is left to ring out.
        state = State::STOPPED;
        time = 0;
    }
}

VoiceSettings AudioSource::Voicing() const {
    VoiceSettings voicing{.gain = settings.mute ? 0 : settings.volume,
                          .pitch = settings.pitch,
                          .loop = settings.loop,
                          .paused = state == State::PAUSED};
    if (settings.positional) {
        constexpr float EDGE_OF_VIEW = 0.5f;
        // Both axes are measured in screen widths. Gain is full up to 0.5 from the listener, half
        // at 1 and zero from 1.5 on, while pan reaches its limit at 1.
        const Vec2 screens = (GetObject().WorldPosition() - Audio::ListenerPosition()) / Screen::Size().x;
        voicing.pan = std::clamp(screens.x, -1.0f, 1.0f);
        voicing.gain *= 1 - Clamp01(glm::length(screens) - EDGE_OF_VIEW);
    }
    return voicing;
}

} // namespace veyla

/*
 * Plays music and effects through one manager, reached by static calls that go through `instance`.
 * Music alternates between two sources, and its fades are routines that move the volumes a little
 * each frame. `transition` holds the change to a new track and `fadeOut` a stop; a new request has
 * to end or outwait the running one, or two routines would set the same volumes. Effects each get
 * a child object and an id, kept in a map until they are stopped or their time is up.
 */
#include "framework/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace veyla {
namespace {

constexpr const char* AMBIENCE = "Sound/Effects/void_ambience";

// A volume of -0.01 gives the default, 0 stays silent and 1.5 becomes 1.
float GetVolume(float volume, float defaultVolume) {
    return volume < 0 ? defaultVolume : Clamp01(volume);
}

/// This frame's part of a change of `amount` that takes `duration` seconds.
float FrameShare(float amount, float duration) {
    // At 0.1 seconds a frame, 0.7 over 2 seconds gives 0.035. No duration gives the whole amount
    // at once, which also avoids a division by zero.
    return duration > 0 ? amount * Clock::Delta() / duration : amount;
}

void AddVolume(AudioSource& source, float amount) {
    source.SetVolume(source.Volume() + amount);
}

} // namespace

void AudioManager::OnCreate() {
    GetObject().KeepAcrossScenes();
    Object& musicObject = GetObject().AddChild("Music");
    for (Handle<AudioSource>& source : music)
        source = musicObject.Add<AudioSource>(AudioSourceSettings{.volume = musicVolume, .loop = true});
    soundsParent = GetObject().AddChild("Sounds");
    PlayEffect(Audio::Load(AMBIENCE), 1, true);
}

bool AudioManager::IsReady() {
    if (!instance)
        Log::Warning("AudioManager has not been initialized.");
    return static_cast<bool>(instance);
}

// Effects

int AudioManager::PlayEffect(const AudioClip* clip, float volume, bool loop, float pitch) {
    if (!IsReady())
        return NO_EFFECT;
    // A missing clip uses up an id too. The caller gets a number that no entry has, and stopping
    // it does nothing.
    const int id = ++instance->currentEffectId;
    if (!clip)
        return id;
    const AudioSourceSettings settings{.clip = clip,
                                       .volume = GetVolume(volume, instance->effectsVolume),
                                       .pitch = pitch,
                                       .loop = loop,
                                       .mute = instance->muteEffects,
                                       .playOnEnable = true};
    instance->effects[id] = instance->soundsParent->AddChild("Sound").Add<AudioSource>(settings);
    // Ids count up and are not reused, so if the effect was stopped early, this timer finds no
    // entry and cannot hit a later sound.
    if (!loop)
        instance->After(clip->length, [id] { StopEffect(id); });
    return id;
}

void AudioManager::StopEffect(int id) {
    if (!IsReady())
        return;
    if (const auto effect = instance->effects.extract(id))
        effect.mapped()->GetObject().DestroyNow();
}

void AudioManager::StopAllEffects(bool shouldDestroy) {
    if (!IsReady())
        return;
    instance->effectsToRestart.clear();
    for (const auto& [id, source] : instance->effects) {
        if (source->IsPlaying()) {
            source->Pause();
            instance->effectsToRestart.push_back(source);
        }
    }
    // StopEffect erases from the map, so each turn starts again from the first entry instead of
    // holding an iterator.
    while (shouldDestroy && !instance->effects.empty())
        StopEffect(instance->effects.begin()->first);
}

void AudioManager::RestartAllEffects() {
    if (!IsReady())
        return;
    for (const Handle<AudioSource>& source : instance->effectsToRestart)
        if (source)
            source->Play();
}

Handle<AudioSource> AudioManager::EffectSource(int id) {
    return instance && instance->effects.contains(id) ? instance->effects.at(id) : nullptr;
}

// Music

void AudioManager::PlayMusic(const AudioClip* clip, float volume, bool loop, int transitionType,
                             float transitionDuration) {
    if (!IsMusicReady())
        return;
    AudioManager& self = *instance;
    self.isMusicStopped = false;
    if (transitionType < MusicTransitionTypes::FADE_IN_FADE_OUT ||
        transitionType > MusicTransitionTypes::IMMEDIATE_CHANGE)
        return;

    const Track track{clip, GetVolume(volume, self.musicVolume), loop};
    self.EndTransition();
    // Leaves a running fade-out alone, because CrossFade waits for it; the other types stop it
    // below.
    if (transitionType == MusicTransitionTypes::CROSS_FADE) {
        self.transition = self.Start(self.CrossFade(track, transitionDuration));
        return;
    }
    self.fadeOut.Stop();
    self.transition = self.Start(transitionType == MusicTransitionTypes::FADE_IN_FADE_OUT
                                     ? self.FadeOutThenIn(track, transitionDuration)
                                     : self.ChangeAfter(track, transitionDuration));
}

void AudioManager::StopMusicWithTransition(int transitionType, float transitionDuration) {
    if (!IsMusicReady())
        return;
    instance->isMusicStopped = true;
    if (transitionType == MusicTransitionTypes::IMMEDIATE_CHANGE) {
        StopMusic();
        return;
    }
    instance->EndTransition();
    instance->Restart(instance->fadeOut, instance->FadeOut(transitionDuration));
}

void AudioManager::StopMusic() {
    if (!IsMusicReady())
        return;
    instance->EndTransition();
    instance->fadeOut.Stop();
    for (const Handle<AudioSource>& source : instance->music)
        source->Stop();
}

void AudioManager::SetMusicVolume(float newVolume, float time) {
    if (IsMusicReady())
        TweenProperty(MusicSource(), &AudioSource::Volume, &AudioSource::SetVolume, newVolume, time);
}

Handle<AudioSource> AudioManager::MusicSource() {
    return instance ? &instance->CurrentMusic() : nullptr;
}

void AudioManager::StartTrack(const Track& track, float volume) {
    AudioSource& source = CurrentMusic();
    source.SetLoop(track.loop);
    source.SetVolume(volume);
    source.Play(track.clip);
}

// SetMusicVolume may have left a tween on either source, and it would fight the next fade over the
// volume.
void AudioManager::EndTransition() {
    transition.Stop();
    for (const Handle<AudioSource>& source : music)
        Tweens::KillOn(source);
}

Routine AudioManager::FadeOut(float duration) {
    // The other source is still sounding when a cross-fade was cut short.
    const float currentVolume = CurrentMusic().Volume();
    const float otherVolume = OtherMusic().Volume();
    while (duration > 0 && CurrentMusic().Volume() > 0) {
        // The rate comes from the starting volume: 0.7 over 1 second loses 0.07 in a frame of 0.1
        // seconds. If the volume is raised meanwhile, the higher value sets the rate, so that the
        // fade does not drag on.
        AddVolume(CurrentMusic(), -FrameShare(std::max(currentVolume, CurrentMusic().Volume()), duration));
        AddVolume(OtherMusic(), -FrameShare(otherVolume, duration));
        co_await NextFrame();
    }
    for (const Handle<AudioSource>& source : music) {
        source->SetVolume(0);
        source->Stop();
    }
}

Routine AudioManager::FadeOutThenIn(Track track, float duration) {
    co_await FadeOut(duration);
    // Both sources are silent and stopped here, and the new track takes the other one: 0 becomes
    // 1, and 1 becomes 0.
    currentMusic = 1 - currentMusic;
    StartTrack(track, 0);
    AudioSource& source = CurrentMusic();
    // MoveTowards stops exactly at the track's volume. Without a duration the first step covers
    // all of it.
    while (source.Volume() < track.volume) {
        source.SetVolume(MoveTowards(source.Volume(), track.volume, FrameShare(track.volume, duration)));
        co_await NextFrame();
    }
}

Routine AudioManager::CrossFade(Track track, float duration) {
    // A stop's fade-out lowers and stops both sources, so it has to finish before the new track
    // starts, or it would silence that too.
    co_await fadeOut;
    AudioSource& old = CurrentMusic();
    currentMusic = 1 - currentMusic;
    StartTrack(track, duration > 0 ? 0 : track.volume);
    // Both move at one rate, so the new music rises past its volume for as long as louder old music is audible.
    const float span = track.volume > 0 ? track.volume : old.Volume();
    // With old music at 0.7, a new track at 0.35 and 1 second, both move by 0.35 a second, so the
    // old takes 2 seconds and the new reaches 0.7. For a new track at 0 the old volume sets the
    // rate, as a rate of 0 would never end the loop.
    while (duration > 0 && (old.Volume() > 0 || CurrentMusic().Volume() < track.volume)) {
        AddVolume(old, -FrameShare(span, duration));
        AddVolume(CurrentMusic(), FrameShare(track.volume, duration));
        co_await NextFrame();
    }
    old.Stop();
}

Routine AudioManager::ChangeAfter(Track track, float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    // The old track plays on through the delay and is then replaced on its own source. The other
    // one may still sound from a cross-fade cut short.
    OtherMusic().Stop();
    StartTrack(track, track.volume);
}

// Settings

void AudioManager::SetDefaultMusicVolume(float volume) {
    if (!IsReady())
        return;
    instance->musicVolume = Clamp01(volume);
    for (const Handle<AudioSource>& source : instance->music)
        source->SetVolume(instance->musicVolume);
}

void AudioManager::SetDefaultEffectsVolume(float volume) {
    if (IsReady())
        instance->effectsVolume = Clamp01(volume);
}

void AudioManager::MuteMusic(bool mute) {
    if (!IsReady())
        return;
    instance->muteMusic = mute;
    for (const Handle<AudioSource>& source : instance->music)
        source->SetMute(mute);
}

bool AudioManager::ToggleMusicMute() {
    MuteMusic(!IsMusicMuted());
    return IsMusicMuted();
}

void AudioManager::MuteEffects(bool mute) {
    if (!IsReady())
        return;
    instance->muteEffects = mute;
    // Effects started later take the flag from the settings in PlayEffect.
    for (const auto& [id, source] : instance->effects)
        source->SetMute(mute);
}

bool AudioManager::ToggleEffectsMute() {
    MuteEffects(!AreEffectsMuted());
    return AreEffectsMuted();
}

void AudioManager::ChangeAllAudioPitch(float pitch) {
    if (!IsReady())
        return;
    // These sources outlive their tracks and StartTrack sets no pitch, so later music keeps this
    // one. Effects started later have their own.
    for (const Handle<AudioSource>& source : instance->music)
        source->SetPitch(pitch);
    for (const auto& [id, source] : instance->effects)
        source->SetPitch(pitch);
}

} // namespace veyla

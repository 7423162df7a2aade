#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

#include <array>
#include <map>
#include <vector>

namespace veyla {

/// Whole numbers, because the scripts give them.
struct MusicTransitionTypes {
    /// The old music fades out over the duration, then the new one fades in over as long again.
    static constexpr int FADE_IN_FADE_OUT = 1;
    static constexpr int CROSS_FADE = 2;
    /// The duration is a delay before the cut.
    static constexpr int IMMEDIATE_CHANGE = 3;
};

/// Any negative volume asks for the channel's own.
inline constexpr float DEFAULT_VOLUME = -0.01f;

/// The sound channels: music on two sources that take turns, any number of effects, and the house's ambience, which
/// plays for the whole run. Without a manager every call logs a warning and does nothing.
///
/// A new play or stop of music ends the running transition; only a cross-fade waits for a fade-out.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr int NO_EFFECT = -1;

    explicit AudioManager(bool isMusicAvailable = true) : isMusicAvailable(isMusicAvailable) {}

    /// Gives the effect's id. A one-shot is removed after the clip's length, whatever its pitch.
    static int PlayEffect(const AudioClip* clip, float volume = 1, bool loop = false, float pitch = 1);
    static void StopEffect(int id);
    /// Pauses the effects that are playing, or removes them all.
    static void StopAllEffects(bool shouldDestroy);
    static void RestartAllEffects();
    /// Empty once the effect has been removed.
    static Handle<AudioSource> EffectSource(int id);

    /// An unknown transition type starts nothing.
    static void PlayMusic(const AudioClip* clip, float volume, bool loop, int transitionType, float transitionDuration);
    /// IMMEDIATE_CHANGE stops at once; any other type fades out.
    static void StopMusicWithTransition(int transitionType, float transitionDuration);
    static void StopMusic();
    /// Takes the current music to that volume over `time` seconds.
    static void SetMusicVolume(float newVolume, float time);
    /// Whether StopMusicWithTransition has come after the last PlayMusic.
    static bool IsMusicStoppped() { return instance && instance->isMusicStopped; }
    /// The source of the current music.
    static Handle<AudioSource> MusicSource();

    // The volumes that a negative one stands for; -1 without a manager. They are not saved.
    static float MusicVolume() { return IsReady() ? instance->musicVolume : -1; }
    static void SetDefaultMusicVolume(float volume);
    static float EffectsVolume() { return IsReady() ? instance->effectsVolume : -1; }
    static void SetDefaultEffectsVolume(float volume);

    static bool IsMusicMuted() { return IsReady() && instance->muteMusic; }
    static void MuteMusic(bool mute);
    static bool ToggleMusicMute();
    static bool AreEffectsMuted() { return IsReady() && instance->muteEffects; }
    static void MuteEffects(bool mute);
    static bool ToggleEffectsMute();
    static void ChangeAllAudioPitch(float pitch);

private:
    static constexpr float INITIAL_MUSIC_VOLUME = 0.7f;

    struct Track {
        const AudioClip* clip;
        float volume;
        bool loop;
    };

    static bool IsReady();
    static bool IsMusicReady() { return IsReady() && instance->isMusicAvailable; }

    void OnCreate() override;

    AudioSource& CurrentMusic() const { return *music[currentMusic]; }
    AudioSource& OtherMusic() const { return *music[1 - currentMusic]; }
    void StartTrack(const Track& track, float volume);
    void EndTransition();
    Routine FadeOut(float duration);
    Routine FadeOutThenIn(Track track, float duration);
    Routine CrossFade(Track track, float duration);
    Routine ChangeAfter(Track track, float delay);

    bool isMusicAvailable;
    bool isMusicStopped = false;
    std::array<Handle<AudioSource>, 2> music;
    std::size_t currentMusic = 0;
    float musicVolume = INITIAL_MUSIC_VOLUME;
    bool muteMusic = false;
    RoutineHandle transition;
    RoutineHandle fadeOut;

    Handle<Object> soundsParent;
    std::map<int, Handle<AudioSource>> effects;
    int currentEffectId = 0;
    float effectsVolume = 1;
    bool muteEffects = false;
    std::vector<Handle<AudioSource>> effectsToRestart;
};

} // namespace veyla

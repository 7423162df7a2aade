#pragma once

#include "framework/audio/audio_manager.h"

#include <string>
#include <string_view>

namespace veyla {

/// The sound catalogue: plays effects ("Sound/Effects/<name>") and music ("Sound/Music/<name>") by name.
///
/// Names are matched exactly and never lead outside those folders. An unknown one is logged and plays nothing.
class GeneralAudioHolder : public Singleton<GeneralAudioHolder> {
public:
    static constexpr std::string_view SECOND_INSTANCE_WARNING =
        "Multiple instances of GeneralAudioHolder. Destroying this one.";

    /// For components that play an effect on a source of their own. Null when there is none.
    static const AudioClip* GetAudioClip(std::string_view soundId);

    void PlayEffect(std::string_view soundId, float volume = 1, bool loop = false, float pitch = 1);
    void PlayDelayedEffect(float delay, std::string soundId, float volume = 1, bool loop = false, float pitch = 1);
    void PauseEffects() { AudioManager::StopAllEffects(false); }
    void ResumeEffects() { AudioManager::RestartAllEffects(); }

    /// Asking for the current music changes nothing, unless `overrideCurrentCheck` is set.
    void PlayMusic(std::string_view musicId, float volume, bool loop, int transitionType, float transitionDuration,
                   bool overrideCurrentCheck = false);
    void StopMusicWithTransition(int transitionType, float transitionDuration);
    void StopMusic();
    void SetMusicVolume(float newVolume, float time) { AudioManager::SetMusicVolume(newVolume, time); }
    /// Empty after a stop.
    const std::string& CurrentMusicId() const { return currentMusicId; }

private:
    std::string currentMusicId;
};

/// Plays an effect once through the catalogue, if there is one.
void PlaySound(std::string_view soundId, float volume = 1, float pitch = 1);

/// Takes of one sound, numbered from 1: "<prefix>1" to "<prefix><count>".
struct SoundFamily {
    const char* prefix;
    int count;

    /// Any of them, by the game's generator; repeats allowed.
    std::string Pick() const;
};

} // namespace veyla

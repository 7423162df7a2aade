#pragma once

#include "engine/core/component.h"

#include <string>

namespace veyla {

class AudioSource;

/// Answers the cue "PlaySoundEffect" of the animator on its object.
class AnimationSoundEffect : public Component {
public:
    void PlaySoundEffect(const std::string& soundEffectId);

protected:
    void OnCreate() override;
};

/// A character's sounds. Each method answers the animator's cue of the same name.
///
/// Steps and character sounds play on the first AudioSource on or above its object, where each cuts off the last.
class AnimationSpatialSoundEvent : public AnimationSoundEffect {
public:
    void PlayCharacterSound(const std::string& soundEffectId);
    void PlaySoundWalk();
    void PlaySoundWalkWood();
    void PlaySoundRun();
    void PlaySoundWalkSand();
    void PlayKeyboardSound();
    /// Asks for an interstitial advert too.
    void PlayDeathMusic();

private:
    void OnCreate() override;

    /// The first and second audio source on its object and above it. The cues play only the first; the second is the
    /// one that the character's scene gives it for its surroundings.
    Handle<AudioSource> source;
    Handle<AudioSource> sourceEnvironment;
};

} // namespace veyla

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

    Handle<AudioSource> source;
};

} // namespace veyla

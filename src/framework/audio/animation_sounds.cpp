/*
 * Turns the animator's cues into sounds. A plain effect goes by name through the shared catalogue,
 * while a character's sounds are clips looked up there and played on an audio source found near
 * the object at creation. Steps and keys first draw a numbered clip name from their family, then
 * take the same path as any character sound. The death cue differs: it asks for an advert and
 * changes the catalogue's music.
 */
#include "framework/audio/animation_sounds.h"

#include "engine/animation/animator.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/audio/typing_keys.h"
#include "framework/ports.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace veyla {
namespace {

// A count of 5 gives "step_1" to "step_5", so the catalogue needs a clip for each number, or some
// draws play nothing.
constexpr SoundFamily STEPS{"step_", 5};
constexpr SoundFamily WOOD_STEPS{"step_wood_", 6};
constexpr SoundFamily RUNNING_STEPS{"step_run_", 10};
constexpr SoundFamily SAND_STEPS{"step_sand_", 5};
/// Any of them, repeats allowed.
constexpr SoundFamily KEYS{TypingKeys::PREFIX, 10};

constexpr const char* DEATH_MUSIC = "BLIND_SPOT";
constexpr float DEATH_MUSIC_FADE_SECONDS = 1;

} // namespace

void AnimationSoundEffect::OnCreate() {
    if (auto* animator = GetObject().Get<Animator>())
        animator->OnCue("PlaySoundEffect", this, &AnimationSoundEffect::PlaySoundEffect);
}

void AnimationSoundEffect::PlaySoundEffect(const std::string& soundEffectId) {
    PlaySound(soundEffectId);
}

void AnimationSpatialSoundEvent::OnCreate() {
    using Self = AnimationSpatialSoundEvent;
    // Adds the inherited cue "PlaySoundEffect", which this override would otherwise leave
    // unanswered.
    AnimationSoundEffect::OnCreate();
    std::vector<AudioSource*> sources;
    // Collects from the object itself first, then from its parents, so the nearest source wins. An
    // object with several sources adds them all, and only the first two found are kept.
    for (const Object* object = &GetObject(); object && sources.size() < 2; object = object->Parent())
        std::ranges::copy(object->GetAll<AudioSource>(), std::back_inserter(sources));
    if (!sources.empty())
        source = sources[0];
    if (sources.size() > 1)
        sourceEnvironment = sources[1];
    auto* animator = GetObject().Get<Animator>();
    if (!animator)
        return;
    animator->OnCue("PlayCharacterSound", this, &Self::PlayCharacterSound);
    animator->OnCue("PlaySoundWalk", this, &Self::PlaySoundWalk);
    animator->OnCue("PlaySoundWalkWood", this, &Self::PlaySoundWalkWood);
    animator->OnCue("PlaySoundRun", this, &Self::PlaySoundRun);
    animator->OnCue("PlaySoundWalkSand", this, &Self::PlaySoundWalkSand);
    animator->OnCue("PlayKeyboardSound", this, &Self::PlayKeyboardSound);
    animator->OnCue("PlayDeathMusic", this, &Self::PlayDeathMusic);
}

void AnimationSpatialSoundEvent::PlayCharacterSound(const std::string& soundEffectId) {
    if (source)
        source->Play(GeneralAudioHolder::GetAudioClip(soundEffectId));
}

void AnimationSpatialSoundEvent::PlaySoundWalk() {
    PlayCharacterSound(STEPS.Pick());
}

void AnimationSpatialSoundEvent::PlaySoundWalkWood() {
    PlayCharacterSound(WOOD_STEPS.Pick());
}

void AnimationSpatialSoundEvent::PlaySoundRun() {
    PlayCharacterSound(RUNNING_STEPS.Pick());
}

void AnimationSpatialSoundEvent::PlaySoundWalkSand() {
    PlayCharacterSound(SAND_STEPS.Pick());
}

void AnimationSpatialSoundEvent::PlayKeyboardSound() {
    PlayCharacterSound(KEYS.Pick());
}

void AnimationSpatialSoundEvent::PlayDeathMusic() {
    InterstitialPort::Get().ShowInters2();
    // If the cue comes again, the name check in PlayMusic lets the track go on instead of starting
    // over.
    if (GeneralAudioHolder::instance)
        GeneralAudioHolder::instance->PlayMusic(DEATH_MUSIC, DEFAULT_VOLUME, true,
                                                MusicTransitionTypes::FADE_IN_FADE_OUT, DEATH_MUSIC_FADE_SECONDS);
}

} // namespace veyla

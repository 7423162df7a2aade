/*
 * Finds clips by name and hands them to AudioManager, while keeping the name of the current music.
 * That name lets a repeated request leave the playing track alone, and both stops clear it so that
 * the same track can start again. PlaySound serves callers that may run without a catalogue, and a
 * sound family supplies names with a random number.
 */
#include "framework/audio/general_audio_holder.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace veyla {
namespace {

const AudioClip* LoadFrom(std::string folder, std::string_view name) {
    // No name means no clip, without asking Audio::Load for the bare folder.
    return name.empty() ? nullptr : Audio::Load(folder.append(name));
}

} // namespace

const AudioClip* GeneralAudioHolder::GetAudioClip(std::string_view soundId) {
    return LoadFrom("Sound/Effects/", soundId);
}

void GeneralAudioHolder::PlayEffect(std::string_view soundId, float volume, bool loop, float pitch) {
    AudioManager::PlayEffect(GetAudioClip(soundId), volume, loop, pitch);
}

void GeneralAudioHolder::PlayDelayedEffect(float delay, std::string soundId, float volume, bool loop, float pitch) {
    // The closure owns its copy of the name, because the caller's string may be gone when the
    // delay ends.
    After(delay, [=, this, soundId = std::move(soundId)] { PlayEffect(soundId, volume, loop, pitch); });
}

void GeneralAudioHolder::PlayMusic(std::string_view musicId, float volume, bool loop, int transitionType,
                                   float transitionDuration, bool overrideCurrentCheck) {
    if (!overrideCurrentCheck && musicId == currentMusicId)
        return;
    currentMusicId = musicId;
    Log::Debug("Playing the music \"{}\"", musicId);
    AudioManager::PlayMusic(LoadFrom("Sound/Music/", musicId), volume, loop, transitionType, transitionDuration);
}

void GeneralAudioHolder::StopMusicWithTransition(int transitionType, float transitionDuration) {
    currentMusicId.clear();
    AudioManager::StopMusicWithTransition(transitionType, transitionDuration);
}

void GeneralAudioHolder::StopMusic() {
    currentMusicId.clear();
    AudioManager::StopMusic();
}

void PlaySound(std::string_view soundId, float volume, float pitch) {
    if (GeneralAudioHolder::instance)
        GeneralAudioHolder::instance->PlayEffect(soundId, volume, false, pitch);
}

std::string SoundFamily::Pick() const {
    // Range leaves out its upper bound: a count of 5 draws from 1 to 5.
    return prefix + std::to_string(Random::Range(1, count + 1));
}

} // namespace veyla

/*
 * Finds sounds by name, keeps what their headers say and holds the mixer, if there is one. Load
 * fills the cache on first request, while Update and SetSuspended pass straight on to the mixer
 * and do nothing without it.
 */
#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/content.h"

namespace veyla {
namespace {

std::optional<AudioClip> ReadClip(const std::string& name) {
    std::optional<std::string> path = Content::Find(name + ".ogg");
    // The .wav file is tried only when there is no .ogg of that name.
    if (!path)
        path = Content::Find(name + ".wav");
    if (!path) {
        Log::Error("There is no sound \"{}\"", name);
        return std::nullopt;
    }
    const SoundDecoder decoder(*path);
    if (!decoder.Problem().empty()) {
        Log::Error("{}: {}", *path, decoder.Problem());
        return std::nullopt;
    }
    return AudioClip{.name = name,
                     .path = *path,
                     .channels = decoder.Channels(),
                     .sampleRate = decoder.SampleRate(),
                     .length = static_cast<float>(decoder.Frames()) / static_cast<float>(decoder.SampleRate())};
}

} // namespace

Audio::Audio(AudioOutput output) : mixer(Mixer::Open(output)) {
    if (!mixer && output != AudioOutput::NONE)
        Log::Info("There is no sound device; the game will be silent");
}

const AudioClip* Audio::Load(std::string_view name) {
    auto& clips = Current().clips;
    auto found = clips.find(name);
    // A failed read is stored too, as an empty optional, so the disk is not searched again. Map
    // entries keep their address when others are added, which lets callers hold on to the pointer.
    if (found == clips.end())
        found = clips.emplace(name, ReadClip(std::string(name))).first;
    return found->second ? &*found->second : nullptr;
}

Vec2 Audio::ListenerPosition() {
    const Handle<Object>& listener = Current().listener;
    return listener ? listener->WorldPosition() : Vec2{0, 0};
}

void Audio::Update() {
    if (mixer)
        mixer->Update();
}

void Audio::SetSuspended(bool suspended) {
    if (mixer)
        mixer->Suspend(suspended);
}

} // namespace veyla

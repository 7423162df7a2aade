#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace veyla {

class AudioSource;
class Object;

/// The clips and the way to the sound device. Sounds are played by AudioSource components.
class Audio : public Service<Audio> {
public:
    explicit Audio(AudioOutput output);

    /// The clip of a resource name without its extension, such as "Sound/Effects/cursor". It lives as long as the
    /// engine. A missing or bad one logs one error, however often it is asked for, and gives null.
    static const AudioClip* Load(std::string_view name);

    /// Sent whenever a source starts a clip from its beginning, with or without a device.
    static Signal<const AudioSource&>& Started() { return Current().started; }

    /// Positional sources are heard from this object, usually the camera; without one, from the origin.
    static void SetListener(Handle<Object> object) { Current().listener = object; }
    static Vec2 ListenerPosition();

    /// Null when there is no device.
    static Mixer* Output() { return Current().mixer.get(); }

    void Update();
    void SetSuspended(bool suspended);

private:
    std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
    std::unique_ptr<Mixer> mixer;
    Signal<const AudioSource&> started;
    Handle<Object> listener;
};

} // namespace veyla

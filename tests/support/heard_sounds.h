#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <string>
#include <vector>

namespace veyla {

/// Notes every effect and piece of music that the running engine starts from now on. It needs no sound device.
class HeardSounds : public Tracked {
public:
    HeardSounds() {
        Audio::Started().Connect(this, [this](const AudioSource& source) {
            const std::string& name = source.Clip()->name;
            names.push_back(name.substr(name.rfind('/') + 1));
        });
    }

    std::ptrdiff_t Count(std::string_view name) const { return std::ranges::count(names, name); }

    /// Without their folders, in order.
    std::vector<std::string> names;
};

} // namespace veyla

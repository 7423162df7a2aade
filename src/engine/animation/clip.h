#pragma once

#include "engine/render/sprite.h"
#include "engine/resources/json.h"

#include <span>
#include <string>
#include <vector>

namespace veyla {

/// A call that a clip makes when it reaches a moment.
struct Cue {
    /// In frames from the clip's start; its length is its end.
    float frame = 0;
    std::string name;
    /// A number, a text, or null for none.
    Json argument;
};

/// One property of one object over the length of a clip.
struct Track {
    enum class Property { POSITION, X, Y, SCALE, ROTATION, ALPHA, ACTIVE };
    /// How the value gets from the key before to this one.
    enum class Approach { EVEN, EASED, JUMP };

    struct Key {
        float frame = 0;
        /// Properties that are one number use x.
        Vec2 value{0, 0};
        Approach approach = Approach::EVEN;
    };

    /// From the animated object; empty for that object itself.
    std::string path;
    Property property = Property::POSITION;
    /// At least one, in the order of time.
    std::vector<Key> keys;

    Vec2 ValueAt(float frame) const;
};

struct Clip {
    static constexpr float DEFAULT_FRAMES_PER_SECOND = 12;
    /// Every frame passed is announced, so a faster clip would keep a step busy for ever.
    static constexpr float MOST_FRAMES_PER_SECOND = 1000;

    std::string name;
    /// May be empty. If the clip is longer than these, the last one stays.
    std::vector<Sprite> frames;
    /// In frames.
    float length = 0;
    float framesPerSecond = DEFAULT_FRAMES_PER_SECOND;
    bool loop = false;
    /// In the order of time.
    std::vector<Cue> cues;
    std::vector<Track> tracks;

    /// All the frames of a baked picture, in order.
    static Clip Of(std::string_view sprite, float framesPerSecond = DEFAULT_FRAMES_PER_SECOND, bool loop = false);

    float Seconds() const { return length / framesPerSecond; }
};

/// Reads a clip's frames a second, above 0 and at most `Clip::MOST_FRAMES_PER_SECOND`; anything else is reported and
/// gives the fallback.
float ReadFramesPerSecond(const Json& value, float fallback);

/// Reads one row of a table of clips (see docs/content.md). Pictures are looked for in each of `spriteSets` in turn.
Clip ReadClip(std::string_view name, const Json& row, std::span<const std::string> spriteSets);

} // namespace veyla

#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a player sees on the screen. Points are pixels from the bottom left, as everywhere in the engine.

namespace veyla::walk {

/// Back to front, each on one line.
std::vector<std::string> VisibleTexts();
/// Whether a visible text contains it, case ignored.
bool Sees(std::string_view text);
/// Whether the screen is neither black nor fading between scenes.
bool IsFadedIn();

struct TextPlace {
    std::string text;
};

struct ObjectPlace {
    /// A name, or the end of a path such as "Panel/Close". "(Clone)" may be left out.
    std::string path;
};

/// Somewhere to put a finger.
using Place = std::variant<Vec2, TextPlace, ObjectPlace>;

std::string Describe(const Place& place);

/// How a place stands in this frame.
struct Sighting {
    enum class Reach { ABSENT, BLOCKED, OPEN };

    /// BLOCKED is a control that is covered or not interactable.
    Reach reach = Reach::ABSENT;
    Vec2 point{0, 0};
    float opacity = 1;

    bool operator==(const Sighting&) const = default;
};

/// Of several matches it takes a control before a plain text, a whole text before a part of one, one in reach before
/// one that is not, and then the frontmost.
Sighting Look(const Place& place);

} // namespace veyla::walk

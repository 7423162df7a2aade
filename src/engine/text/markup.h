#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyla {

/// A text without its tags, and the colour that they give each of its units.
struct MarkedText {
    std::u16string characters;
    std::vector<std::optional<Color>> colors;
};

/// Reads `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `</color>`, which nest. Anything else is text.
MarkedText ParseMarkup(std::string_view text);

/// The text between tags that give it a colour.
std::string Colored(std::string_view text, Color color);

} // namespace veyla

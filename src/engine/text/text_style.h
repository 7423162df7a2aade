#pragma once

#include "engine/text/font.h"

#include <cstdint>

namespace veyla {

/// A place in a rectangle, for text and for the children of layout groups.
enum class Alignment : uint8_t {
    UPPER_LEFT,
    UPPER_CENTRE,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTRE,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTRE,
    LOWER_RIGHT,
};

/// The share of the spare room that lies before the content: to its left on axis 0, above it on axis 1.
constexpr float LeadingShare(Alignment alignment, int axis) {
    const int place = axis == 0 ? static_cast<int>(alignment) % 3 : static_cast<int>(alignment) / 3;
    return static_cast<float>(place) / 2.0f;
}

/// A line is this many times the font size high, and at spacing 1 that is also the pitch of the lines.
inline constexpr float LINE_HEIGHT = 1.3f;

/// All that decides where a text's characters go. The fields are explained at `TextSettings`.
struct TextStyle {
    Font font{};
    float size = 5.0f;
    Alignment alignment = Alignment::MIDDLE_CENTRE;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 2.0f;
};

} // namespace veyla

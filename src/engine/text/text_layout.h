#pragma once

#include "engine/text/shaped_text.h"
#include "engine/text/text_style.h"

namespace veyla {

struct PlacedGlyph {
    uint32_t id = 0;
    /// On the baseline.
    Vec2 pen{};
    std::optional<Color> color;
};

struct CharacterPlace {
    /// The top left corner of the character's part of its line.
    Vec2 position{};
    float width = 0.0f;
};

/// A text set in a box. Positions count from the box's top left corner, y up.
struct TextLayout {
    FontFace* face = nullptr;
    /// The style's, or less after best fit.
    float size = 0.0f;
    /// At least 1.
    int lineCount = 1;
    /// The widest line's width and the height of all lines.
    Vec2 extent{};
    Vec2 topLeft{};
    bool overflows = false;
    std::vector<PlacedGlyph> glyphs;
    /// One for each UTF-16 unit, and one past the end.
    std::vector<CharacterPlace> characters;
};

/// A side of the box that has no length sets no limit.
TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box);

/// The extent at the style's full size with lines of at most `width`.
Vec2 MeasureText(const ShapedText& text, const TextStyle& style, float width);

} // namespace veyla

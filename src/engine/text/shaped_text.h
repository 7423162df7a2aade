#pragma once

#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/line_breaker.h"
#include "engine/text/markup.h"

namespace veyla {

/// A text as one endless line at size 1: the costly half of its layout, which no size or rectangle changes.
struct ShapedText {
    FontFace* face = nullptr;
    MarkedText marked;
    /// In text order, without white space.
    std::vector<ShapedGlyph> glyphs;
    /// Where the pen stands before each unit, and after the last.
    std::vector<float> pens;
    std::vector<LineBreak> breaks;

    bool HasMissingGlyphs() const;
};

ShapedText ShapeText(std::string_view text, Font font, bool colorTags);

} // namespace veyla

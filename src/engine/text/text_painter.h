#pragma once

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace veyla {

class DrawList;

/// One pass over a text's glyphs: the letters themselves, or a part of their shadow or outline.
struct TextPass {
    Color color = WHITE;
    /// In local units; rounded to whole screen pixels, and at least one unless it is zero.
    Vec2 offset{0, 0};
    /// Whether colour tags replace the hue of `color`. Their alpha multiplies it in any case.
    bool takesTagColors = false;
    /// How the glyphs' texture is sampled where they are drawn scaled or turned.
    Texture::Filter sampling = Texture::Filter::SMOOTH;
};

/// Adds the glyphs, rasterised for the list's transform, with the layout's box hanging from `topLeft`. Baselines lie on
/// whole screen pixels, and a text looks the same wherever it is moved.
void PaintText(DrawList& list, const TextLayout& layout, Vec2 topLeft, const TextPass& pass);

} // namespace veyla

#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veyla {

/// Lengths are in ems.
struct ShapedGlyph {
    /// 0 is the box that stands for a missing character.
    uint32_t id = 0;
    /// The first UTF-16 unit of the character that it shows.
    int unit = 0;
    float advance = 0.0f;
    Vec2 offset{};
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Pixels from the pen to the top left corner, y up.
    int left = 0;
    int top = 0;
    /// Row by row from the top.
    std::vector<uint8_t> coverage;
};

/// One face of a font file: turns text into glyphs, and glyphs into pixels.
class FontFace {
public:
    /// Throws `std::runtime_error` if the file holds no such face.
    FontFace(const std::string& path, int index);
    ~FontFace();

    /// Unhinted, so that lines break alike at every scale. `language` picks the forms of the punctuation.
    std::vector<ShapedGlyph> Shape(std::u16string_view text, const char* language) const;
    /// `shift` moves the outline right by a fraction of a pixel.
    GlyphBitmap Rasterise(uint32_t glyph, float pixelsPerEm, float shift);

private:
    struct Libraries;
    std::unique_ptr<Libraries> libraries;
};

} // namespace veyla

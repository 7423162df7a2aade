#pragma once

#include "engine/render/texture.h"
#include "engine/text/font_face.h"

#include <deque>
#include <map>
#include <tuple>

namespace veyla {

/// The glyphs drawn so far, packed in rows on pages.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIZE = 1024;
    /// Larger text is stretched, so that any glyph fits a page.
    static constexpr float MAX_PIXELS_PER_EM = 300.0f;

    struct Key {
        FontFace* face = nullptr;
        uint32_t glyph = 0;
        float pixelsPerEm = 0.0f;
        /// The pen's fraction of a pixel.
        float shift = 0.0f;
        Texture::Filter sampling = Texture::Filter::SMOOTH;

        bool operator<(const Key& other) const {
            return std::tie(glyph, face, pixelsPerEm, shift, sampling) <
                   std::tie(other.glyph, other.face, other.pixelsPerEm, other.shift, other.sampling);
        }
    };

    struct Entry {
        /// Null for a glyph without ink.
        const Texture* page = nullptr;
        PixelRect region;
        /// Pixels from the pen to the bottom left corner.
        Vec2 corner{};
    };

    /// Rasterises the glyph when it is new.
    const Entry& Find(const Key& key);
    /// Starts afresh if it has grown large. Not to be called while a frame is being drawn.
    void Trim();

private:
    /// The pages of one way of sampling.
    struct Shelf {
        std::deque<Texture> pages;
        /// The part of the last page's last row that is taken.
        PixelRect row;
    };

    Entry Store(const GlyphBitmap& bitmap, Texture::Filter sampling);

    std::map<Key, Entry> entries;
    std::map<Texture::Filter, Shelf> shelves;
};

} // namespace veyla

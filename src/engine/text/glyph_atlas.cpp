/*
 * Caches drawn glyphs on texture pages, kept apart by sampling filter and filled row by row. Find
 * rasterises a key once and remembers even an empty result. Trim drops everything at once when the
 * pages of all filters together exceed the limit, so entries and page pointers obtained earlier
 * are then invalid.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace veyla {
namespace {

constexpr size_t MAX_PAGES = 4;
/// Keeps turned or stretched glyphs from sampling their neighbours.
constexpr int GAP = 1;

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    const auto [found, isNew] = entries.try_emplace(key);
    if (isNew)
        found->second = Store(key.face->Rasterise(key.glyph, key.pixelsPerEm, key.shift), key.sampling);
    return found->second;
}

void GlyphAtlas::Trim() {
    std::size_t pages = 0;
    for (const auto& [sampling, shelf] : shelves)
        pages += shelf.pages.size();
    if (pages > MAX_PAGES) {
        entries.clear();
        shelves.clear();
    }
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap, Texture::Filter sampling) {
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > PAGE_SIZE)
        return {};
    auto& [pages, row] = shelves[sampling];
    // After a glyph 1000 pixels wide the row's width is 1001. Another of 30 would end at 1031,
    // beyond 1024, so it starts a new row below.
    if (row.width + bitmap.width > PAGE_SIZE)
        row = {.y = row.y + row.height};
    if (pages.empty() || row.y + bitmap.height > PAGE_SIZE) {
        // A deque does not move its elements when it grows at the end, so the page pointers in
        // older entries stay valid.
        pages.emplace_back(PAGE_SIZE, PAGE_SIZE, Texture::Format::ALPHA, sampling);
        row = {};
    }
    const PixelRect region{row.width, row.y, bitmap.width, bitmap.height};
    row.width += bitmap.width + GAP;
    row.height = std::max(row.height, bitmap.height + GAP);
    pages.back().Write(region, bitmap.coverage);
    return {&pages.back(), region, Vec2(bitmap.left, bitmap.top - bitmap.height)};
}

} // namespace veyla

/*
 * Draws a laid-out text as one textured rectangle per glyph from a shared atlas. Positions are
 * rounded in pixels and then divided back into the list's units.
 */
#include "engine/text/text_painter.h"

#include "engine/render/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"

namespace veyla {
namespace {

/// Glyphs are rasterised at a few shifts within a pixel, which keeps the spacing of small text even.
constexpr float SHIFTS_PER_PIXEL = 4;
/// Keeps text that is being scaled from filling the atlas.
constexpr float SIZES_PER_PIXEL = 2;

float Quantised(float value, float stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

// The sign of 0 is 0, so an axis without offset stays put, while 0.2 becomes 1 and -2.6 becomes
// -3.
Vec2 WholePixels(Vec2 offset) {
    return glm::sign(offset) * glm::max(glm::round(glm::abs(offset)), Vec2(1));
}

Color ColorOf(const PlacedGlyph& glyph, const TextPass& pass) {
    if (!glyph.color)
        return pass.color;
    return (pass.takesTagColors ? *glyph.color : pass.color).WithAlpha(glyph.color->a * pass.color.a);
}

} // namespace

void PaintText(DrawList& list, const TextLayout& layout, Vec2 topLeft, const TextPass& pass) {
    // Past the atlas's largest glyph size the scale is capped. Positions and sizes are divided by
    // the same capped scale, so the text keeps its size and its images are stretched.
    const float pixelsPerUnit = std::min(list.PixelsPerUnit(), GlyphAtlas::MAX_PIXELS_PER_EM / layout.size);
    const float pixelsPerEm = Quantised(layout.size * pixelsPerUnit, SIZES_PER_PIXEL);
    if (pixelsPerEm < 1 || pass.color.a <= 0)
        return;
    const Vec2 origin = list.Snapped(topLeft);
    const Vec2 offset = WholePixels(pass.offset * pixelsPerUnit);
    GlyphAtlas& atlas = Fonts::Atlas();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const float x = Quantised(glyph.pen.x * pixelsPerUnit, SHIFTS_PER_PIXEL);
        // The whole pixel goes into the position and the rest picks the image: 10.3 is quantised
        // to 10.25, which gives pen 10 and shift 0.25.
        const Vec2 pen(std::floor(x), std::round(glyph.pen.y * pixelsPerUnit));
        const GlyphAtlas::Entry& entry = atlas.Find({layout.face, glyph.id, pixelsPerEm, x - pen.x, pass.sampling});
        if (!entry.page)
            continue;
        const Vec2 corner = origin + (pen + offset + entry.corner) / pixelsPerUnit;
        const Vec2 size = Vec2(entry.region.width, entry.region.height) / pixelsPerUnit;
        list.AddTexture({corner, corner + size}, *entry.page, entry.region, {ColorOf(glyph, pass)});
    }
}

} // namespace veyla

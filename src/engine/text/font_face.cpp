/*
 * Opens the same face of a font file twice, in HarfBuzz to shape text and in FreeType to draw
 * glyphs. Since file and index are the same, a glyph id from Shape can be passed to Rasterise.
 * Shape works in ems and knows no pixel size, whereas Rasterise sets the size anew on each call.
 * That changes the shared FreeType face, so calls to Rasterise on one object must not overlap.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace veyla {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float STEPS_PER_PIXEL = 64.0f;
/// Without ligatures every character has a glyph of its own, so text that is being typed does not change behind the
/// caret.
constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// The release function is part of the type, so an owner is built from the bare pointer alone.
template <class T, auto RELEASE>
struct Releaser {
    void operator()(T* resource) const { RELEASE(resource); }
};

template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, Releaser<T, RELEASE>>;

} // namespace

struct FontFace::Libraries {
    /// Also frees `outlines`.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    FT_Face outlines = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

FontFace::FontFace(const std::string& path, int index) : libraries(std::make_unique<Libraries>()) {
    FT_Library freeType = nullptr;
    FT_Init_FreeType(&freeType);
    // Owned from here on, so the throw below frees the library too.
    libraries->freeType.reset(freeType);
    if (FT_New_Face(freeType, path.c_str(), index, &libraries->outlines) != 0)
        throw std::runtime_error("cannot read the font " + path);
    // HarfBuzz counts references: the font keeps the face and the face keeps the file's data after
    // these two local owners let go.
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), static_cast<unsigned>(index)));
    libraries->shaper.reset(hb_font_create(face.get()));
}

FontFace::~FontFace() = default;

std::vector<ShapedGlyph> FontFace::Shape(std::u16string_view text, const char* language) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language, -1));
    // Fills in just what is still unset, here the script, and leaves the direction and language
    // given above.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(libraries->shaper.get(), buffer.get(), &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper was given no scale, so its positions are in font units. In a face of 1000 units
    // per em, an advance of 500 becomes 0.5.
    const float unitsPerEm = libraries->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.id = infos[i].codepoint,
                          .unit = static_cast<int>(infos[i].cluster),
                          .advance = static_cast<float>(positions[i].x_advance) / unitsPerEm,
                          .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm});
    }
    return glyphs;
}

// The bitmap is empty after a failure and also for a glyph without ink, such as a space.
GlyphBitmap FontFace::Rasterise(uint32_t glyph, float pixelsPerEm, float shift) {
    FT_Face face = libraries->outlines;
    // The size is in 64ths, so 12.5 pixels per em are passed as 800. A zero width means the same
    // as the height, and zero resolutions mean 72 dpi, where a point is one pixel.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * STEPS_PER_PIXEL), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Light hinting snaps outlines vertically only, so a sideways shift keeps its fraction: 0.25
    // moves the outline by 16 steps. It must come before rendering, which turns the outline into
    // pixels.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * STEPS_PER_PIXEL), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
        return {};
    const FT_Bitmap& rendered = face->glyph->bitmap;
    GlyphBitmap bitmap{.width = static_cast<int>(rendered.width),
                       .height = static_cast<int>(rendered.rows),
                       .left = face->glyph->bitmap_left,
                       .top = face->glyph->bitmap_top,
                       .coverage = {}};
    for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // The pitch is the distance between rows in memory and may exceed the width, so any
        // padding is left out of the copy.
        const uint8_t* start = rendered.buffer + row * rendered.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

} // namespace veyla

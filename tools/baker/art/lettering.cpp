/*
 * Turns text into an SVG path with one unit square for each lit pixel. LayOut places the glyphs
 * and measures the run on a throwaway surface, then LetteringPatch draws them on a surface of the
 * right size and reads the pixels back. Both take their font from PainterWithFont, since glyph
 * numbers and widths hold only for the same font, size and hinting.
 */
#include "baker/art/lettering.h"

#include "baker/error.h"
#include "baker/words.h"

#include <cairo.h>

#include <cmath>
#include <memory>

namespace veyla::baker {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

const Attributes REGIONS_BY_LANGUAGE{{{"ja", "JP"}, {"ko", "KR"}, {"zh-tw", "TC"}}};

struct Run {
    std::vector<cairo_glyph_t> glyphs;
    double width = 0;
};

Painter PainterWithFont(const Attributes& attributes, int width, int height) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    // The painter holds its own reference to the surface, which thus outlives the unique_ptr
    // above.
    Painter painter(cairo_create(surface.get()), cairo_destroy);
    const std::string family = "Noto Sans CJK " + REGIONS_BY_LANGUAGE.Get(attributes.Get("lang"), "SC");
    const bool isBold = attributes.Get("font-weight") == "bold";
    cairo_select_font_face(painter.get(), attributes.Get("font-family", family).c_str(), CAIRO_FONT_SLANT_NORMAL,
                           isBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(painter.get(), ParseNumber(attributes.Get("font-size", "12")));

    cairo_font_options_t* options = cairo_font_options_create();
    // Without antialiasing a pixel is either lit or empty, so LetteringPatch need only test for
    // zero.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(painter.get(), options);
    cairo_font_options_destroy(options);
    return painter;
}

Run LayOut(const Attributes& attributes, const std::string& text, Point origin) {
    std::string line;
    for (const std::string& word : Split(text))
        line += line.empty() ? word : ' ' + word;
    const double spacing = ParseNumber(attributes.Get("letter-spacing", "0"));
    const Painter painter = PainterWithFont(attributes, 1, 1);

    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(painter.get()), origin.x, origin.y, line.c_str(), -1,
                                         &glyphs, &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        Fail("cannot set the text \"{}\"", line);
    Run run{{glyphs, glyphs + count}};
    cairo_glyph_free(glyphs);

    // Rounding the total and not the step keeps the shifts whole without the error adding up: a
    // spacing of 0.5 shifts the glyphs by 0, 1, 1, 2.
    for (int index = 0; index < count; ++index)
        run.glyphs[index].x += std::round(spacing * index);
    cairo_text_extents_t extents;
    cairo_glyph_extents(painter.get(), run.glyphs.data(), count, &extents);
    // The advance reaches from the first glyph's origin to the end of the last, so it counts the
    // spacing between letters but none after them.
    run.width = extents.x_advance;
    return run;
}

} // namespace

Patch LetteringPatch(const Attributes& attributes, const std::string& text) {
    // Room on every side for what reaches past the line's box.
    const int margin = static_cast<int>(std::ceil(ParseNumber(attributes.Get("font-size", "12"))));
    const Run run = LayOut(attributes, text, {1.0 * margin, 2.0 * margin});
    const int width = static_cast<int>(run.width) + 2 * margin;
    const int height = 3 * margin;
    const Painter painter = PainterWithFont(attributes, width, height);
    cairo_show_glyphs(painter.get(), run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    // Cairo keeps the first error, so this one test also covers a surface that could not be made.
    if (cairo_status(painter.get()) != CAIRO_STATUS_SUCCESS)
        Fail("cannot draw text of this size");
    cairo_surface_t* surface = cairo_get_target(painter.get());
    cairo_surface_flush(surface);

    const std::string anchor = attributes.Get("text-anchor");
    const double shift = anchor == "end" ? run.width : anchor == "middle" ? run.width / 2 : 0;
    // At size 12 the text starts at 12,24 in the surface. For x 100, y 50 and a run 40 wide with a
    // middle anchor, left is 80 - 12 = 68 and top is 50 - 24 = 26, which puts the start at 80,50.
    const double left = std::round(ParseNumber(attributes.Get("x", "0")) - shift) - margin;
    const double top = std::round(ParseNumber(attributes.Get("y", "0"))) - 2 * margin;
    Patch patch;
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows are a stride apart, which can be more than the width.
    for (int y = 0; y < height; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < width; ++x) {
            if (row[x] != 0)
                patch.path += fmt::format("M{} {}h1v1h-1z", left + x, top + y);
        }
    }
    return patch;
}

} // namespace veyla::baker

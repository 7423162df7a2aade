/*
 * Draws SVG and reads and writes PNG by letting cairo work directly in the memory of an Image, and
 * edits those pixels by hand for trimming, pasting and outlining. SurfaceOver is the bridge: it
 * copies nothing, so the Image has to outlive the surface and keep its buffer. Cairo's drawing is
 * flushed before an Image is returned.
 */
#include "baker/art/image.h"

#include "baker/error.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace veyla::baker {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface SurfaceOver(Image& image) {
    auto* data = reinterpret_cast<unsigned char*>(image.pixels.data());
    // Cairo's ARGB32 is a native 32-bit word with premultiplied alpha, the same as these pixels,
    // and rows of four-byte pixels need no padding.
    const int stride = image.width * static_cast<int>(sizeof(std::uint32_t));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width, image.height, stride),
            cairo_surface_destroy};
}

void Check(GError* error) {
    if (!error)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw BakeError(message);
}

} // namespace

Area Image::Bounds() const {
    // Right and bottom lie one past the last visible pixel, so a lone pixel at 2,1 gives left 2,
    // top 1, right 3, bottom 2 and an area of 1 by 1. With nothing visible, right stays 0 and the
    // area is empty.
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Image Image::Cropped(Area area) const {
    Image cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            cropped.At(x, y) = At(area.x + x, area.y + y);
    }
    return cropped;
}

// The other image has to fit at this place, since At checks no bounds.
void Image::Paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        for (int column = 0; column < other.width; ++column)
            At(x + column, y + row) = other.At(column, row);
    }
}

void Image::Outline(std::uint32_t color) {
    // Neighbours are judged on a copy, or each new outline pixel would count as visible and the
    // colour would spread to the right and down.
    const Image before = *this;
    const auto visible = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && before.At(x, y); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!At(x, y) && (visible(x - 1, y) || visible(x + 1, y) || visible(x, y - 1) || visible(x, y + 1)))
                At(x, y) = color;
        }
    }
}

Image Rasterise(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    Check(error);

    Image image(width, height);
    const Surface surface = SurfaceOver(image);
    const Painter painter(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error);
    Check(error);
    cairo_surface_flush(surface.get());
    return image;
}

// Takes a copy, because cairo wants writable memory even for an image that it only reads. The PNG
// arrives in pieces, which append joins.
std::string EncodePng(Image image) {
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(SurfaceOver(image).get(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        Fail("cannot make a PNG: {}", cairo_status_to_string(status));
    return bytes;
}

Image DecodePng(std::string_view bytes) {
    const auto take = [](void* source, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        // Cairo asks for exact lengths, so running short means that the data is cut off.
        if (rest.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(data), length));
        return CAIRO_STATUS_SUCCESS;
    };
    const Surface png(cairo_image_surface_create_from_png_stream(take, &bytes), cairo_surface_destroy);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
        Fail("not a readable PNG");

    // A PNG without alpha can come in another pixel format, so it is painted onto an ARGB32 image
    // that starts transparent.
    Image image(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    const Surface surface = SurfaceOver(image);
    const Painter painter(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_surface(painter.get(), png.get(), 0, 0);
    cairo_paint(painter.get());
    cairo_surface_flush(surface.get());
    return image;
}

} // namespace veyla::baker

/// For sanitised builds: the font library under librsvg keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker looks this function up by its C name, so it stays outside the namespace.
    return "leak:libfontconfig";
}

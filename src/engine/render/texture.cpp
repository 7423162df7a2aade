/*
 * Keeps pictures as packed rows of bytes and reads and writes them as PNG through SDL. `OffsetOf`
 * turns coordinates into byte positions for sizing, writing and scanning alike. Writing and
 * clearing raise `revision`, so a change can be noticed without comparing pixels.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <memory>

namespace veyla {
namespace {

constexpr std::uint8_t FULL_ALPHA = 255;
constexpr int RGBA_BITS = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t NextId() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

// Widened before multiplying, so a big texture does not overflow int. With 4 bytes a pixel and a
// width of 16, (3, 2) lies at (32 + 3) * 4 = 140.
std::size_t OffsetOf(const Texture& texture, int x, int y) {
    return (static_cast<std::size_t>(y) * texture.Width() + x) * texture.BytesPerPixel();
}

} // namespace

// The offset of the row past the last is the size of the whole. It is worked out from `*this`, so
// `pixels` must be declared after the members that it reads.
Texture::Texture(int width, int height, Format format, Filter filter)
    : width(width), height(height), format(format), filter(filter), pixels(OffsetOf(*this, 0, height)), id(NextId()) {}

std::optional<Texture> Texture::FromPng(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over to be closed, even when loading fails.
    Surface picture(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
        // A failed conversion leaves null, which the next check catches.
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!picture) {
        return std::nullopt;
    }
    Texture texture(picture->w, picture->h);
    // Rows of four-byte pixels are never padded.
    std::copy_n(static_cast<const std::uint8_t*>(picture->pixels), texture.pixels.size(), texture.pixels.begin());
    return texture;
}

bool Texture::SavePng(const std::string& path) const {
    assert(format == Format::RGBA);
    void* bytes = const_cast<std::uint8_t*>(pixels.data()); // SDL only reads them.
    const int pitch = width * BytesPerPixel();
    const Surface picture(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes, width, height, RGBA_BITS, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return picture && IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

void Texture::Write(PixelRect region, std::span<const std::uint8_t> source) {
    // The source's rows are packed at the region's width: 2 by 3 pixels of 4 bytes take 24 bytes.
    const std::size_t rowBytes = OffsetOf(*this, region.width, 0);
    assert(Contains(region) && source.size() >= rowBytes * region.height);
    for (int row = 0; row < region.height; ++row) {
        std::copy_n(source.data() + row * rowBytes, rowBytes,
                    pixels.data() + OffsetOf(*this, region.x, region.y + row));
    }
    ++revision;
}

void Texture::Clear() {
    std::fill(pixels.begin(), pixels.end(), 0);
    ++revision;
}

bool Texture::Contains(PixelRect region) const {
    // Subtracting instead of adding keeps huge values from overflowing. An empty region at the
    // edge still counts as within.
    return region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.width <= width - region.x && region.height <= height - region.y;
}

// The region must lie within the texture; an empty one counts as opaque.
bool Texture::IsOpaque(PixelRect region) const {
    const int alphaByte = BytesPerPixel() - 1;
    for (int y = region.y; y < region.y + region.height; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x) {
            if (pixels[OffsetOf(*this, x, y) + alphaByte] != FULL_ALPHA) {
                return false;
            }
        }
    }
    return true;
}

} // namespace veyla

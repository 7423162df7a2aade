#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veyla {

/// A rectangle of whole pixels in a picture, from its top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in ordinary memory, rows from the top. The renderer uploads it when it is first drawn and
/// again after a change, so it can be made and written with no graphics context.
class Texture {
public:
    enum class Format {
        RGBA,  ///< Four bytes a pixel, alpha not premultiplied.
        ALPHA, ///< One byte a pixel: white at that opacity.
    };
    enum class Filter { NEAREST, SMOOTH };

    /// A transparent picture.
    Texture(int width, int height, Format format = Format::RGBA, Filter filter = Filter::NEAREST);

    /// Empty when the bytes are not a PNG file.
    static std::optional<Texture> FromPng(std::string_view bytes);
    /// For RGBA pictures. False when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;

    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    Filter Sampling() const { return filter; }
    int BytesPerPixel() const { return format == Format::RGBA ? 4 : 1; }
    std::span<const std::uint8_t> Pixels() const { return pixels; }

    /// Replaces `region`, which lies inside the picture, with the tightly packed rows of `source`.
    void Write(PixelRect region, std::span<const std::uint8_t> source);
    /// Makes every pixel transparent.
    void Clear();
    bool Contains(PixelRect region) const;
    /// Whether nothing shows through any pixel of `region`.
    bool IsOpaque(PixelRect region) const;

    /// Never the same for two textures, even when one takes the other's place in memory.
    std::uint32_t Id() const { return id; }
    /// Changes whenever the pixels do.
    std::uint32_t Revision() const { return revision; }

private:
    int width;
    int height;
    Format format;
    Filter filter;
    std::vector<std::uint8_t> pixels;
    std::uint32_t id;
    std::uint32_t revision = 0;
};

} // namespace veyla

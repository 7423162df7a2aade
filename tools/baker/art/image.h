#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veyla::baker {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Rows from the top of 0xAARRGGBB pixels, premultiplied.
struct Image {
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The smallest area that holds every visible pixel.
    Area Bounds() const;
    Image Cropped(Area area) const;
    void Paste(const Image& other, int x, int y);
    /// Colours the empty pixels that touch a visible one by a side.
    void Outline(std::uint32_t color);

    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Draws plain SVG.
Image Rasterise(const std::string& svg, int width, int height);
std::string EncodePng(Image image);
Image DecodePng(std::string_view bytes);

} // namespace veyla::baker

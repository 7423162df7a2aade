#pragma once

#include "engine/render/texture.h"

#include <cstdint>
#include <unordered_map>

namespace veyla {

/// A picture in the graphics device's memory. Like everything in this folder that owns a GL object, it must
/// not outlive the context.
class GlTexture {
public:
    /// RGBA, with undefined pixels.
    GlTexture(int width, int height);
    explicit GlTexture(const Texture& texture);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Copies the pixels of the texture that it was made from again, if they have changed.
    void Refresh(const Texture& texture);
    unsigned Name() const { return name; }

private:
    unsigned name = 0;
    std::uint32_t revision = 0;
};

/// A picture that can be painted into and then sampled.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void BindForPainting() const;
    void BindForReading() const;
    /// Its pixels, made opaque.
    Texture Read() const;

    const GlTexture& Picture() const { return picture; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width;
    int height;
    GlTexture picture;
    unsigned framebuffer = 0;
};

/// The device's copies of the textures in use.
class TextureCache {
public:
    const GlTexture& Uploaded(const Texture& texture);
    /// Counts a painted frame, and frees the copies that have not been used lately.
    void EndFrame();

private:
    /// Few, since a copy is quickly made again and a clip goes through a page or two a second.
    static constexpr std::uint64_t FRAMES_KEPT = 30;

    struct Entry {
        explicit Entry(const Texture& texture) : copy(texture) {}

        GlTexture copy;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<std::uint32_t, Entry> entries;
    std::uint64_t frame = 0;
};

} // namespace veyla

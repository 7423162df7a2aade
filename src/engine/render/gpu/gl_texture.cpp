/*
 * Keeps textures and render targets in GL. The cache makes a copy when a texture's id is first
 * asked for, uploads its pixels again when the revision differs, and drops it once it has gone
 * unused for long enough. Bindings are left changed, so callers bind what they need.
 */
#include "engine/render/gpu/gl_texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace veyla {
namespace {

// Leaves the texture bound, which the upload in the constructor relies on. The storage's size and
// format are fixed from here on.
GLuint CreateTexture(int width, int height, GLenum format, GLint filter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

bool IsAlpha(const Texture& texture) {
    return texture.PixelFormat() == Texture::Format::ALPHA;
}

void UploadToBound(const Texture& texture) {
    // Rows are packed without padding. At GL's default alignment of 4, an alpha row 5 pixels wide
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), IsAlpha(texture) ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, texture.Pixels().data());
}

} // namespace

GlTexture::GlTexture(int width, int height) : name(CreateTexture(width, height, GL_RGBA8, GL_NEAREST)) {}

GlTexture::GlTexture(const Texture& texture)
    : name(CreateTexture(texture.Width(), texture.Height(), IsAlpha(texture) ? GL_R8 : GL_RGBA8,
                         texture.Sampling() == Texture::Filter::SMOOTH ? GL_LINEAR : GL_NEAREST)),
      revision(texture.Revision()) {
    // The single channel is sampled as alpha with white as the color, so shaders need no case for
    // it.
    if (IsAlpha(texture)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
    }
    UploadToBound(texture);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name);
}

void GlTexture::Refresh(const Texture& texture) {
    if (revision != texture.Revision()) {
        revision = texture.Revision();
        glBindTexture(GL_TEXTURE_2D, name);
        UploadToBound(texture);
    }
}

RenderTarget::RenderTarget(int width, int height) : width(width), height(height), picture(width, height) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
}

void RenderTarget::BindForPainting() const {
    // Binds only the draw side, so that another target can stay bound for reading during a blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTarget::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

Texture RenderTarget::Read() const {
    Texture result(width, height);
    const std::size_t pixelBytes = result.BytesPerPixel();
    std::vector<std::uint8_t> row(width * pixelBytes);
    BindForReading();
    for (int y = 0; y < height; ++y) {
        glReadPixels(0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        for (std::size_t alpha = pixelBytes - 1; alpha < row.size(); alpha += pixelBytes) {
            row[alpha] = UINT8_MAX;
        }
        // GL counts rows from the bottom, so they are written in reverse: of 10 rows, row 0 goes
        // to 9.
        result.Write({0, height - 1 - y, width, 1}, row);
    }
    return result;
}

const GlTexture& TextureCache::Uploaded(const Texture& texture) {
    // The copy is made only if the id is new. The reference returned holds until EndFrame erases
    // the entry.
    Entry& entry = entries.try_emplace(texture.Id(), texture).first->second;
    entry.copy.Refresh(texture);
    entry.lastUsed = frame;
    return entry.copy;
}

void TextureCache::EndFrame() {
    ++frame;
    // A copy last used in frame 5 is kept at 35 and freed at 36.
    std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > FRAMES_KEPT; });
}

} // namespace veyla

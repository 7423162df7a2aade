#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/gl_texture.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/quad_buffer.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace veyla {

class LightMap;

/// Paints quads into a target, in as few draw calls and with as cheap a shader as each allows.
class Painter {
public:
    Painter(QuadBuffer& buffer, const LightMap& lightMap);

    /// `damage` is the part of the target that is being painted.
    void Begin(const RenderTarget& into, const PixelBox& damage);
    /// Paints the part of `quad` within `part`. A quad without a texture shows `picture`, if there is one.
    void Paint(const Quad& quad, const PixelBox& part, const GlTexture* picture = nullptr);
    void End();

    /// Frees the textures that have long been unused.
    void EndFrame() { textures.EndFrame(); }

private:
    /// What the quads of one draw call have in common.
    struct Batch {
        const Texture* texture = nullptr;
        const GlTexture* picture = nullptr;
        const Material* material = nullptr;
        Shading shading = Shading::UNLIT;
        bool covers = false;
        PixelBox scissor;

        bool operator==(const Batch&) const = default;
    };

    PixelBox ScissorFor(const Quad& quad, const PixelBox& part) const;
    void Apply(const Batch& next);
    const Program& ProgramFor(const Batch& next);
    const Program* ContentProgram(const std::string& shader);

    QuadBuffer& buffer;
    const LightMap& lightMap;
    TextureCache textures;
    Texture white{1, 1};
    /// Each is compiled when first needed; null for a shader that is missing.
    std::map<std::string, std::unique_ptr<Program>> contentPrograms;
    std::map<std::string_view, Program> builtInPrograms;

    PixelBox target;
    PixelBox damaged;
    std::optional<Batch> batch;
};

} // namespace veyla

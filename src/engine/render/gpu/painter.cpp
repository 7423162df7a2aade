/*
 * Turns a run of quads into few draw calls by collecting neighbours that need the same GL state in
 * the shared QuadBuffer. Begin binds the target and notes the damage, Paint compares each quad's
 * batch with the current one, and End draws what is left. QuadBuffer::Flush draws in whatever
 * state is current, so the old quads must be flushed before Apply changes the program, texture,
 * blending or scissor.
 */
#include "engine/render/gpu/painter.h"

#include "engine/core/log.h"
#include "engine/render/gpu/light_map.h"
#include "engine/resources/content.h"

#include <GLES3/gl3.h>

namespace veyla {
namespace {

constexpr std::string_view FILL_SHADER = "void main() { fragColor = tint; }";
constexpr std::string_view UNLIT_SHADER = "void main() { fragColor = texture(_MainTex, uv) * tint; }";
// Texels hold light divided by `brightest`, so with a factor of 2 a texel of 0.5 shows the art as
// drawn. Light leaves alpha alone.
constexpr std::string_view LIT_SHADER = R"(
uniform highp sampler2D lightMap;
uniform vec4 lightMapping;
uniform float brightest;
void main() {
    vec3 light = texture(lightMap, gl_FragCoord.xy * lightMapping.xy + lightMapping.zw).rgb * brightest;
    fragColor = texture(_MainTex, uv) * tint * vec4(light, 1.0);
})";

constexpr int LIGHT_MAP_UNIT = 1;

// The program must already be in use. Unit 0 is made active again because Apply binds the quad's
// own picture right after this.
void BindLightMap(const LightMap& lightMap, const Program& program) {
    glActiveTexture(GL_TEXTURE0 + LIGHT_MAP_UNIT);
    glBindTexture(GL_TEXTURE_2D, lightMap.Picture().Name());
    glActiveTexture(GL_TEXTURE0);
    program.Set("lightMap", Vec4(LIGHT_MAP_UNIT));
    program.Set("lightMapping", lightMap.Mapping());
    program.Set("brightest", Vec4(LightMap::BRIGHTEST));
}

void SetBlending(Shading shading, bool covers) {
    if (covers) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, shading == Shading::ADDITIVE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

Painter::Painter(QuadBuffer& buffer, const LightMap& lightMap) : buffer(buffer), lightMap(lightMap) {
    constexpr std::array<std::uint8_t, 4> WHITE_PIXEL{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
    // Stands in for a missing texture: sampling it gives 1, so the shader's product is just the
    // tint, lit or not.
    white.Write({0, 0, 1, 1}, WHITE_PIXEL);
}

void Painter::Begin(const RenderTarget& into, const PixelBox& damage) {
    into.BindForPainting();
    glEnable(GL_SCISSOR_TEST);
    target = {0, 0, into.Width(), into.Height()};
    damaged = damage;
}

void Painter::Paint(const Quad& quad, const PixelBox& part, const GlTexture* picture) {
    const Batch next{quad.texture, picture, quad.material, quad.shading, quad.covers, ScissorFor(quad, part)};
    // An empty `batch` differs from any value, so the first quad after Begin applies its state in
    // full.
    if (next != batch) {
        buffer.Flush();
        Apply(next);
        batch = next;
    }
    buffer.Add(quad);
}

void Painter::End() {
    buffer.Flush();
    // Forgetting the batch makes the next pass set its state again, even if its first quad matches
    // the last one here.
    batch.reset();
}

/// A scissor box that leaves exactly `part` of the quad, and if possible one that its neighbours can share.
PixelBox Painter::ScissorFor(const Quad& quad, const PixelBox& part) const {
    const PixelBox whole = BoxAround(quad.corners, target);
    // Keeping the batch's scissor avoids a flush. If a quad spans x 0 to 32, its part is 0 to 16
    // and the current scissor ends at 16, the cut is the same and the scissor is shared.
    if (batch && Intersection(whole, batch->scissor) == part) {
        return batch->scissor;
    }
    return Intersection(whole, damaged) == part ? damaged : part;
}

void Painter::Apply(const Batch& next) {
    const Program& program = ProgramFor(next);
    program.Use(Vec2(target.Width(), target.Height()));
    if (next.material) {
        for (const Material::Property& property : next.material->Properties()) {
            program.Set(property.name, property.value);
        }
    }
    if (next.shading == Shading::LIT) {
        BindLightMap(lightMap, program);
    }
    const GlTexture& picture = next.picture ? *next.picture : textures.Uploaded(next.texture ? *next.texture : white);
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    SetBlending(next.shading, next.covers);
    glScissor(next.scissor.left, next.scissor.bottom, next.scissor.Width(), next.scissor.Height());
}

const Program& Painter::ProgramFor(const Batch& next) {
    if (const Program* own = next.material ? ContentProgram(next.material->Shader()) : nullptr) {
        return *own;
    }
    const std::string_view unlit = next.texture || next.picture ? UNLIT_SHADER : FILL_SHADER;
    const std::string_view source = next.shading == Shading::LIT ? LIT_SHADER : unlit;
    // The Program is built only if the source is not yet a key. Map entries stay put, so the
    // reference outlasts later insertions.
    return builtInPrograms.try_emplace(source, "a built-in shader", source).first->second;
}

const Program* Painter::ContentProgram(const std::string& shader) {
    // The entry is made before the file is read, so a missing shader stays null and is logged
    // once, not for every batch.
    const auto [entry, isNew] = contentPrograms.try_emplace(shader);
    std::unique_ptr<Program>& program = entry->second;
    if (isNew) {
        const std::string file = "shaders/" + shader + ".glsl";
        if (const std::optional<std::string> source = Content::Read(file)) {
            program = std::make_unique<Program>(file, *source);
        } else {
            Log::Error("{}: there is no such shader", file);
        }
    }
    return program && program->IsUsable() ? program.get() : nullptr;
}

} // namespace veyla

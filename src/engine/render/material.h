#pragma once

#include "engine/core/math.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyla {

using Vec4 = glm::vec4;

enum class Shading : std::uint8_t {
    UNLIT,    ///< As drawn.
    LIT,      ///< Multiplied by the scene's lights: black where none reaches.
    ADDITIVE, ///< Added to what lies behind, for glows and beams.
};

/// A shader and the values of its uniforms. A plain value: each renderer or effect holds its own.
///
/// The shader "Effects/TVStatic" is the GLSL ES 3.00 fragment shader `shaders/Effects/TVStatic.glsl` of the
/// content. The file holds its own uniforms and `main`; the engine puts these lines before it:
///
///     uniform sampler2D _MainTex;  // the sprite's atlas, or for a screen effect the picture so far
///     uniform vec2 _ScreenSize;    // in pixels; gl_FragCoord counts from the bottom left
///     in vec2 uv;                  // an effect's runs from (0, 0) bottom left to (1, 1); an atlas's v runs down
///     in vec4 tint;
///     out vec4 fragColor;          // alpha not premultiplied
///
/// A shader that is missing or does not compile logs one error, and the picture is drawn as it is.
class Material {
public:
    struct Property {
        std::string name;
        Vec4 value;
    };

    explicit Material(std::string shader) : shader(std::move(shader)) {}

    /// The value is converted to the uniform's type: float, int, bool or vec2 to vec4. A name that the shader
    /// does not use is ignored.
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void Set(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
    std::optional<Vec4> Get(std::string_view name) const;

    const std::string& Shader() const { return shader; }
    const std::vector<Property>& Properties() const { return properties; }

private:
    std::string shader;
    std::vector<Property> properties;
};

} // namespace veyla

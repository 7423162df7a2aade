#pragma once

#include "engine/render/material.h"

#include <map>
#include <string>
#include <string_view>

namespace veyla {

/// The inputs of the one vertex shader, by their locations.
enum VertexAttribute : unsigned { POSITION_ATTRIBUTE, UV_ATTRIBUTE, TINT_ATTRIBUTE };

/// The one vertex shader, linked with a fragment shader that follows the prelude described at `Material`.
class Program {
public:
    /// Logs an error under `name` if the shader does not compile.
    Program(std::string_view name, std::string_view fragmentShader);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsUsable() const { return usable; }
    /// Makes it current, for a target of that size.
    void Use(Vec2 targetSize) const;
    /// For the program in use. Converts the value to the uniform's type; ignores an unknown name.
    void Set(std::string_view uniform, Vec4 value) const;

private:
    struct Uniform {
        int location;
        unsigned type;
    };

    void FindUniforms();

    unsigned program;
    bool usable = false;
    std::map<std::string, Uniform, std::less<>> uniforms;
};

} // namespace veyla

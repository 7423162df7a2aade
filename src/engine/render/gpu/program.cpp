/*
 * Compiles and links a fragment shader with the common vertex shader, then sets its uniforms by
 * name. The constructor attaches both stages, links them and, on success, lists the active
 * uniforms with their types. Use must come before Set, since GL writes uniforms to the current
 * program.
 */
#include "engine/render/gpu/program.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>

#include <array>

namespace veyla {
namespace {

// Maps target pixels to clip space: in a target 320 wide, x = 80 gives 80 / 320 * 2 - 1 = -0.5.
constexpr std::string_view VERTEX_SHADER = R"(#version 300 es
uniform vec2 _ScreenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The closing #line makes the compiler count lines from the start of the appended source, so its
// complaints match the shader's own file.
constexpr std::string_view FRAGMENT_PRELUDE = R"(#version 300 es
precision highp float;
precision highp int;
uniform highp sampler2D _MainTex;
uniform vec2 _ScreenSize;
in vec2 uv;
flat in vec4 tint;
out vec4 fragColor;
#line 1
)";

using Text = std::array<char, 1024>;

/// Compiles a shader into the program. Gives the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // A string_view need not end in a null character, so GL is given the length.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Text complaint{};
    if (compiled == GL_FALSE) {
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    }
    glAttachShader(program, shader);
    // GL only marks the shader here and keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    return complaint.data();
}

} // namespace

Program::Program(std::string_view name, std::string_view fragmentShader) : program(glCreateProgram()) {
    std::string complaint = Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    complaint += Attach(program, GL_FRAGMENT_SHADER, std::string(FRAGMENT_PRELUDE).append(fragmentShader));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    usable = linked != GL_FALSE;
    if (usable) {
        FindUniforms();
        return;
    }
    // A failed compile also fails the link, and its message says more, so the linker is asked only
    // when both stages compiled.
    if (complaint.empty()) {
        Text linkerComplaint{};
        glGetProgramInfoLog(program, linkerComplaint.size(), nullptr, linkerComplaint.data());
        complaint = linkerComplaint.data();
    }
    Log::Error("{}: {}", name, complaint.substr(0, complaint.find('\n')));
}

Program::~Program() {
    glDeleteProgram(program);
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Text name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        // GL lists only uniforms that the linked program uses. One that was optimised away is
        // therefore not found by Set and is skipped there.
        uniforms[name.data()] = {glGetUniformLocation(program, name.data()), type};
    }
}

void Program::Use(Vec2 targetSize) const {
    glUseProgram(program);
    // Set on each use, as one program may paint into targets of different sizes.
    Set("_ScreenSize", Vec4(targetSize, 0, 0));
}

void Program::Set(std::string_view uniform, Vec4 value) const {
    const auto found = uniforms.find(uniform);
    if (found == uniforms.end()) {
        return;
    }
    const GLint location = found->second.location;
    switch (found->second.type) {
    case GL_FLOAT:
        glUniform1f(location, value.x);
        break;
    case GL_FLOAT_VEC2:
        glUniform2f(location, value.x, value.y);
        break;
    case GL_FLOAT_VEC3:
        glUniform3f(location, value.x, value.y, value.z);
        break;
    case GL_FLOAT_VEC4:
        glUniform4f(location, value.x, value.y, value.z, value.w);
        break;
    default:
        // Takes samplers, ints and bools: a sampler gets its texture unit from x, so Vec4(1)
        // selects unit 1.
        glUniform1i(location, static_cast<GLint>(value.x));
    }
}

} // namespace veyla

/*
 * Collects quads as plain triangles in memory and sends them to GL in one draw call. Add only
 * appends; Flush uploads and draws, so the caller must have set the program, textures and blending
 * by then.
 */
#include "engine/render/gpu/quad_buffer.h"

#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace veyla {

QuadBuffer::QuadBuffer() {
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &buffer);
    // The buffer must be bound before the attributes are described, because each
    // glVertexAttribPointer call records the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](VertexAttribute attribute, GLint count, GLenum type, std::size_t offset) {
        // GL_TRUE scales the tint's bytes to the range 0 to 1, so 255 arrives as 1.0; it does
        // nothing to floats.
        glEnableVertexAttribArray(attribute);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
        glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(POSITION_ATTRIBUTE, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(UV_ATTRIBUTE, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(TINT_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

QuadBuffer::~QuadBuffer() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &buffer);
}

void QuadBuffer::Add(const Quad& quad) {
    const std::array<Vec2, 4> uvs{quad.uvFrom, Vec2(quad.uvTo.x, quad.uvFrom.y), quad.uvTo,
                                  Vec2(quad.uvFrom.x, quad.uvTo.y)};
    // Two triangles that share the diagonal from corner 0 to corner 2. `uvs` follows the same
    // order round the quad as `corners`.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices.push_back({quad.corners[corner], uvs[corner], quad.color});
    }
}

void QuadBuffer::Flush() {
    if (vertices.empty()) {
        return;
    }
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

Quad QuadOver(const PixelBox& box) {
    return {.corners = {Vec2(box.left, box.bottom), Vec2(box.right, box.bottom), Vec2(box.right, box.top),
                        Vec2(box.left, box.top)},
            .uvTo = Vec2(1),
            .box = box,
            .color = {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX},
            .covers = true};
}

} // namespace veyla

#pragma once

#include "engine/render/draw_list.h"

#include <array>
#include <cstdint>
#include <vector>

namespace veyla {

/// Gathers quads into one draw call.
class QuadBuffer {
public:
    QuadBuffer();
    ~QuadBuffer();
    QuadBuffer(const QuadBuffer&) = delete;
    QuadBuffer& operator=(const QuadBuffer&) = delete;

    void Add(const Quad& quad);
    /// Draws what has been added, in the current GL state, and forgets it.
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> tint;
    };

    std::vector<Vertex> vertices;
    unsigned layout = 0;
    unsigned buffer = 0;
};

/// A white quad over `box` that shows the whole of a render target.
Quad QuadOver(const PixelBox& box);

} // namespace veyla

#pragma once

#include "engine/render/gpu/frame.h"
#include "engine/render/gpu/gl_texture.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/tile_map.h"

#include <optional>
#include <vector>

namespace veyla {

class QuadBuffer;

/// The light that falls on each art pixel of the screen, in a small picture that lit sprites are multiplied by.
class LightMap {
public:
    /// What a full texel stands for: light may brighten art to this many times its own colour.
    static constexpr float BRIGHTEST = 2;

    LightMap(int screenWidth, int screenHeight);

    /// Notes which lights reach which part of the screen.
    void Plan(const Frame& frame);
    const TileMap& Tiles() const { return tiles; }

    /// Brings the picture up to date with the frame last planned.
    void Paint(const Frame& frame, QuadBuffer& buffer);
    const GlTexture& Picture() const { return target->Picture(); }
    /// The scale (xy) and offset (zw) from a screen position to the picture's texture coordinates.
    Vec4 Mapping() const { return mapping; }

private:
    /// Beyond this many, the parts of the map to paint again are merged.
    static constexpr std::size_t MOST_CHANGED_BOXES = 8;

    /// Says whether the target was made anew.
    bool FitTarget(const LightGrid& grid);
    static FrameLight InCells(const FrameLight& light, const LightGrid& grid);
    PixelBox CellsReached(const FrameLight& light, const LightGrid& grid) const;
    std::vector<PixelBox> ChangedCells(const Frame& frame) const;
    void PaintLight(const FrameLight& light, const LightGrid& grid, const PixelBox& reach, QuadBuffer& buffer);

    PixelBox screen;
    TileMap tiles;
    Signature painted;
    /// What the picture was painted for.
    LightGrid paintedGrid;
    Vec3 paintedAmbient{0};
    std::vector<FrameLight> paintedLights;
    std::optional<RenderTarget> target;
    std::optional<Program> program;
    Vec4 mapping{0};
};

} // namespace veyla

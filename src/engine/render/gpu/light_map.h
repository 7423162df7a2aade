#pragma once

#include "engine/render/gpu/frame.h"
#include "engine/render/gpu/gl_texture.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/tile_map.h"

#include <cstdint>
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

    /// Brings the picture up to date with the frame's lights, and notes what it now holds for each part of the
    /// screen: a part whose light comes out the same as before keeps its look, however the lights moved.
    /// The squares keep to `anchor`, as the compositor's do.
    void Plan(const Frame& frame, glm::ivec2 anchor, QuadBuffer& buffer);
    const TileMap& Tiles() const { return tiles; }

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
    void Paint(const Frame& frame, const std::vector<PixelBox>& changed, QuadBuffer& buffer);
    void ReadBack(const PixelBox& cells);
    /// The cells that the pixels of `box` take their light from, and a cell more round them.
    PixelBox CellsSampledBy(const PixelBox& box) const;
    void NoteLooks(const std::vector<PixelBox>& changed, glm::ivec2 anchor);

    PixelBox screen;
    TileMap tiles;
    Signature painted;
    /// What the picture was painted for.
    LightGrid paintedGrid;
    Vec3 paintedAmbient{0};
    std::vector<FrameLight> paintedLights;
    std::optional<RenderTarget> target;
    /// A copy of the picture's texels, RGBA, row by row from the bottom.
    std::vector<std::uint8_t> texels;
    /// For each square of `tiles`, the look of the light that falls on it, as seen from the anchor it was noted for.
    std::vector<Signature> squareLooks;
    std::optional<glm::ivec2> lookedAnchor;
    std::optional<Program> program;
    Vec4 mapping{0};
};

} // namespace veyla

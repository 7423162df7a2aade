#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

#include <vector>

namespace veyla {

/// A light, with its lengths in screen pixels.
struct FrameLight {
    Vec3 position;
    float range;
    Vec3 color;
    float intensity;
    Vec3 direction;
    /// The cosine of half a spot's angle; `ALL_ROUND` for a point light.
    float coneCosine;
    Rect confines = UNCONFINED;

    static constexpr float ALL_ROUND = -1;
    static constexpr Rect UNCONFINED{{-1e9f, -1e9f}, {1e9f, 1e9f}};
};

/// The cells for which light is computed. They keep to the art's pixels, so bands and dither stay still on the
/// walls while the camera moves.
struct LightGrid {
    /// Where on the screen the bottom left cell begins.
    Vec2 origin{0};
    /// That cell's column and row, counted from the world's origin.
    Vec2 firstCell{0};
    /// In screen pixels.
    float cellSize = 1;
};

struct FrameEffect {
    const Material* material;
    bool movesPixels;
};

/// All that is needed to paint one picture, with no reference to the scene's objects.
struct Frame {
    /// Begins with a fill of the whole screen.
    DrawList scene;
    /// Where the world's origin lies on the screen. The view keeps it to whole pixels, so that what only moved with
    /// the world is moved and not painted again.
    Vec2 worldOrigin{0};
    LightGrid lightGrid;
    Vec3 ambientLight{0};
    std::vector<FrameLight> lights;
    std::vector<FrameEffect> effects;
    DrawList overlay;
};

} // namespace veyla

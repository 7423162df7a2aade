#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/pixel_box.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace veyla {

/// How a shape is coloured. The material must stay alive until the frame has been drawn.
struct Paint {
    Color color = WHITE;
    Shading shading = Shading::UNLIT;
    const Material* material = nullptr;
};

/// One textured, tinted parallelogram, in screen pixels from the bottom left.
struct Quad {
    /// The picture's bottom left, bottom right, top right and top left.
    std::array<Vec2, 4> corners;
    /// Texture coordinates of the first and the third corner.
    Vec2 uvFrom{0};
    Vec2 uvTo{0};
    /// The pixels it may touch: its bounds, cut to the clip rectangle and the screen.
    PixelBox box;
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::array<std::uint8_t, 4> color{};
    Shading shading = Shading::UNLIT;
    /// It hides everything behind it within `box`.
    bool covers = false;
};

/// What one frame shows, back to front. Drawables add shapes in their own local units, y up, after giving
/// their transform. What is transparent, clipped away or off the screen is dropped here, and upright shapes
/// are snapped to whole screen pixels.
class DrawList {
public:
    /// Empties the list for a screen of that size.
    void Reset(int screenWidth, int screenHeight);
    /// From world units to screen pixels. The renderer sets it before each drawable.
    void SetView(const Affine& worldToScreen);

    /// From the units of the shapes that follow to the world.
    void SetTransform(const Affine& localToWorld);
    /// Screen pixels per local unit: what text multiplies its size by before it is rasterised.
    float PixelsPerUnit() const;
    /// The nearest point that lies on a corner of the screen's pixels, unless the transform is tilted.
    Vec2 Snapped(Vec2 point) const;

    /// Until the matching `PopClip`, shows only what lies inside `area` (its upright bounds on the screen,
    /// when it is turned). Clips nest.
    void PushClip(const Rect& area);
    void PopClip();

    void AddFill(const Rect& area, const Paint& paint);
    /// A part of a texture, stretched over `area`. The texture must stay alive until the frame is drawn.
    void AddTexture(const Rect& area, const Texture& texture, PixelRect source, const Paint& paint);
    /// The sprite, stretched over `area`.
    void AddSprite(const Rect& area, Sprite sprite, const Paint& paint);
    /// Nine-slice: the borders are `borderScale` units an art pixel, or less where `area` is too small.
    void AddSliced(const Rect& area, Sprite sprite, const Paint& paint, float borderScale = 1);
    /// The sprite repeated from the bottom left of `area`, at `tileScale` units an art pixel.
    void AddTiled(const Rect& area, Sprite sprite, const Paint& paint, float tileScale = 1);

    std::span<const Quad> Quads() const { return quads; }

private:
    void Add(const Rect& area, const Texture* texture, const Rect& texels, bool opaque, const Paint& paint);
    void AddCropped(const Rect& area, const Rect& crop, Sprite sprite, const Paint& paint);
    std::array<Vec2, 4> CornersOf(const Rect& area) const;
    bool IsUpright() const;
    bool CanShow(const Rect& area, const Paint& paint) const;

    std::vector<Quad> quads;
    std::vector<PixelBox> clips;
    Affine view;
    Affine toScreen;
};

} // namespace veyla

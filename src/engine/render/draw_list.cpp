/*
 * Turns fills, textures and sprites into screen-space quads in the order in which they are added.
 * The view and the drawable's transform combine into one matrix, which places corners, while a
 * stack of clip boxes bounds what they may touch. Sliced, tiled and cropped sprites are split or
 * trimmed first, and every shape ends in the same adding step, which drops what cannot be seen.
 * The view must be set before the transform, because setting it replaces the transform and
 * discards nested clips.
 */
#include "engine/render/draw_list.h"

namespace veyla {
namespace {

/// A little over a half, so that edges which lie on half pixels, as those of centred art do, all round one way.
constexpr float SNAP_BIAS = 0.5f + 1.0f / 64;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * UINT8_MAX));
}

/// `min` is the region's bottom left, which in a texture has the greater y.
Rect TexelsOf(PixelRect region) {
    return {Vec2(region.x, region.y + region.height), Vec2(region.x + region.width, region.y)};
}

/// What is to `to` as `part` is to `from`.
Rect Remap(const Rect& part, const Rect& from, const Rect& to) {
    // Texel rectangles have a negative height, so the scale turns negative there and flips y along
    // the way.
    const Vec2 scale = to.Size() / from.Size();
    return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}

/// The four lines along each axis that cut a rectangle into nine.
using Cuts = std::array<Vec2, 4>;

Rect Slice(const Cuts& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

} // namespace

void DrawList::Reset(int screenWidth, int screenHeight) {
    quads.clear();
    // The lowest clip is the whole screen. It stays in place as long as pushes and pops match, so
    // there is a last clip to read.
    clips.assign(1, {0, 0, screenWidth, screenHeight});
    SetView({});
}

void DrawList::SetView(const Affine& worldToScreen) {
    view = worldToScreen;
    toScreen = worldToScreen;
    clips.resize(1);
}

void DrawList::SetTransform(const Affine& localToWorld) {
    toScreen = view * localToWorld;
}

float DrawList::PixelsPerUnit() const {
    // Measured along local y: a zoom of 2 and an object scale of 3 give 6.
    return glm::length(toScreen.y);
}

Vec2 DrawList::Snapped(Vec2 point) const {
    return toScreen.Inverse().Point(CornersOf({point, point}).front());
}

void DrawList::PushClip(const Rect& area) {
    // An empty area still pushes a box, an empty one, so that everything under it is dropped and
    // the matching pop stays right. Other areas are cut to the clip below and can only narrow it.
    clips.push_back(area.IsEmpty() ? PixelBox() : BoxAround(CornersOf(area), clips.back()));
}

void DrawList::PopClip() {
    clips.pop_back();
}

void DrawList::AddFill(const Rect& area, const Paint& paint) {
    Add(area, nullptr, {}, true, paint);
}

void DrawList::AddTexture(const Rect& area, const Texture& texture, PixelRect source, const Paint& paint) {
    Add(area, &texture, TexelsOf(source), false, paint);
}

void DrawList::AddSprite(const Rect& area, Sprite sprite, const Paint& paint) {
    AddCropped(area, area, sprite, paint);
}

void DrawList::AddSliced(const Rect& area, Sprite sprite, const Paint& paint, float borderScale) {
    const SpriteBorder border = sprite.Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    if (low + high == Vec2(0)) {
        AddSprite(area, sprite, paint);
        return;
    }
    if (!CanShow(area, paint) || !sprite.Atlas()) {
        return;
    }
    // Borders shrink where they would overlap: 8 and 8 in a width of 10 get the scale 10 / 16, so
    // 5 each, and the middle column vanishes. The floor of 1 avoids dividing by zero on an axis
    // without borders.
    const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / glm::max(low + high, Vec2(1)));
    const Cuts places{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Rect source = TexelsOf(sprite.Region());
    // Texel y runs downwards. In a region from 0 to 32, a bottom border of 4 cuts at 28 and a top
    // border of 4 cuts at 4.
    const Vec2 flip(1, -1);
    const Cuts texels{source.min, source.min + low * flip, source.max - high * flip, source.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool isMiddle = row == 1 && column == 1;
            // The middle has its own flag, so it can hide what is behind it even when the rim is
            // partly transparent.
            const bool opaque = isMiddle ? sprite.IsMiddleOpaque() : sprite.IsOpaque();
            Add(Slice(places, column, row), sprite.Atlas(), Slice(texels, column, row), opaque, paint);
        }
    }
}

void DrawList::AddTiled(const Rect& area, Sprite sprite, const Paint& paint, float tileScale) {
    const Vec2 tile = sprite.Size() * tileScale;
    // Tiles under a pixel are skipped, which also keeps a zero size out of the divisions below.
    if (!CanShow(area, paint) || std::min(tile.x, tile.y) * PixelsPerUnit() < 1) {
        return;
    }
    const PixelBox& clip = clips.back();
    const Rect onScreen{Vec2(clip.left, clip.bottom), Vec2(clip.right, clip.top)};
    // The clip is taken back to local units so that only tiles in sight are walked. With tiles of
    // 16 and a visible stretch from 40 to 70, columns 2, 3 and 4 are added.
    const Rect seen = toScreen.Inverse().Bounds(onScreen).Intersection(area);
    const glm::ivec2 first(glm::floor((seen.min - area.min) / tile));
    const glm::ivec2 end(glm::ceil((seen.max - area.min) / tile));
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 place(column, row);
            AddCropped({area.min + place * tile, area.min + (place + 1.0f) * tile}, area, sprite, paint);
        }
    }
}

/// The part within `crop` of the sprite stretched over `area`.
void DrawList::AddCropped(const Rect& area, const Rect& crop, Sprite sprite, const Paint& paint) {
    // Asked first, so that an atlas is not read for something that nobody sees.
    if (!CanShow(area, paint) || !sprite.Atlas()) {
        return;
    }
    const PixelRect region = sprite.Region();
    // The region may be a part of the full sprite. One of 16 by 16 at offset (8, 8) in a sprite of
    // 32 by 32, drawn over 64 by 64 units, fills 16 to 48 on both axes.
    const Rect trimmed{sprite.RegionOffset(), sprite.RegionOffset() + Vec2(region.width, region.height)};
    const Rect place = Remap(trimmed, {Vec2(0), sprite.Size()}, area);
    const Rect shown = place.Intersection(crop);
    // Texels are cut in the same proportion as the place, so cropping does not squeeze the
    // picture.
    Add(shown, sprite.Atlas(), Remap(shown, place, TexelsOf(region)), sprite.IsOpaque(), paint);
}

void DrawList::Add(const Rect& area, const Texture* texture, const Rect& texels, bool opaque, const Paint& paint) {
    Quad quad{.corners = CornersOf(area), .texture = texture, .material = paint.material, .shading = paint.shading};
    quad.box = BoxAround(quad.corners, clips.back());
    quad.color = {ToByte(paint.color.r), ToByte(paint.color.g), ToByte(paint.color.b), ToByte(paint.color.a)};
    // Tested after rounding, so a faint alpha that becomes 0 as a byte is dropped too.
    const std::uint8_t alpha = quad.color.back();
    if (area.IsEmpty() || quad.box.IsEmpty() || alpha == 0) {
        return;
    }
    if (texture) {
        const Vec2 size(texture->Width(), texture->Height());
        quad.uvFrom = texels.min / size;
        quad.uvTo = texels.max / size;
    }
    // A tilted quad does not fill its box, and a custom material or additive shading may let the
    // background through, so none of these can claim to cover.
    quad.covers = opaque && alpha == UINT8_MAX && IsUpright() && !paint.material && paint.shading != Shading::ADDITIVE;
    quads.push_back(quad);
}

std::array<Vec2, 4> DrawList::CornersOf(const Rect& area) const {
    std::array<Vec2, 4> corners{area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
    const bool snaps = IsUpright();
    for (Vec2& corner : corners) {
        // Equal edges of neighbouring shapes snap to the same pixel and leave no gap. With the
        // bias, 10.49 and 10.5 both become 11, while 10.48 becomes 10.
        corner = snaps ? glm::floor(toScreen.Point(corner) + SNAP_BIAS) : toScreen.Point(corner);
    }
    return corners;
}

/// Quarter turns count as upright.
bool DrawList::IsUpright() const {
    // Exact zeros are wanted: a slight tilt already turns snapping off.
    return (toScreen.x.y == 0 && toScreen.y.x == 0) || (toScreen.x.x == 0 && toScreen.y.y == 0);
}

bool DrawList::CanShow(const Rect& area, const Paint& paint) const {
    return paint.color.a > 0 && !area.IsEmpty() && !BoxAround(CornersOf(area), clips.back()).IsEmpty();
}

} // namespace veyla

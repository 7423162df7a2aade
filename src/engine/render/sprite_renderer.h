#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include <optional>

namespace veyla {

struct SpriteSettings {
    Sprite sprite;
    SortingLayer layer = SortingLayer::DEFAULT;
    int order = 0;
    Shading shading = Shading::UNLIT;
    Color color = WHITE;
    /// Fills a rectangle of this size instead: in nine slices if the sprite has a border, by repeating it if it has
    /// none, and with plain colour if there is no sprite.
    std::optional<Vec2> size;
};

/// Shows a sprite with its pivot at the object's position, one art pixel to a local unit.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(const SpriteSettings& settings = {});
    explicit SpriteRenderer(Sprite sprite, SortingLayer layer = SortingLayer::DEFAULT, int order = 0);

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite) { sprite = newSprite; }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// What the whole sprite covers, empty margins included.
    Rect LocalBounds() const;
    /// The upright rectangle round it, after turning and scaling.
    Rect WorldBounds() const { return GetObject().ToWorld().Bounds(LocalBounds()); }

    void Draw(DrawList& list) override;

    /// These mirror the picture about its pivot, and leave the object's children and colliders alone.
    bool flipX = false;
    bool flipY = false;
    Shading shading;
    /// See `SpriteSettings::size`.
    std::optional<Vec2> size;
    /// This renderer's own shader and properties, in place of the plain or lit one.
    std::optional<Material> material;

private:
    Rect Area() const;
    Affine Flip() const;

    Sprite sprite;
    Color color;
};

Tween FadeTo(Handle<SpriteRenderer> renderer, float alpha, float seconds);
Tween ColorTo(Handle<SpriteRenderer> renderer, Color color, float seconds);

} // namespace veyla

/*
 * Hands the draw list a plain picture, a fill, tiles or nine slices, depending on the size
 * setting, the sprite and its border. `Area` gives the unflipped rectangle round the pivot and
 * `Flip` the mirroring; `LocalBounds` and `Draw` both build on the two, so a change to either
 * reaches both.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace veyla {

SpriteRenderer::SpriteRenderer(const SpriteSettings& settings)
    : Drawable(settings.layer, settings.order), shading(settings.shading), size(settings.size), sprite(settings.sprite),
      color(settings.color) {}

SpriteRenderer::SpriteRenderer(Sprite sprite, SortingLayer layer, int order)
    : SpriteRenderer(SpriteSettings{.sprite = sprite, .layer = layer, .order = order}) {}

Rect SpriteRenderer::LocalBounds() const {
    return Flip().Bounds(Area());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (flipX || flipY) {
        // The flip stands on the right, so it acts on local points before the object turns or
        // scales them.
        list.SetTransform(GetObject().ToWorld() * Flip());
    }
    const Paint paint{color, shading, material ? &*material : nullptr};
    if (!size) {
        list.AddSprite(Area(), sprite, paint);
    } else if (!sprite) {
        list.AddFill(Area(), paint);
    } else if (sprite.Border() == SpriteBorder()) {
        list.AddTiled(Area(), sprite, paint);
    } else {
        list.AddSliced(Area(), sprite, paint);
    }
}

Rect SpriteRenderer::Area() const {
    if (!size) {
        return sprite.Bounds();
    }
    const Vec2 pivot = sprite ? sprite.Pivot() : GetObject().Pivot();
    // A size of 40 by 20 with pivot (0.5, 0) spans (-20, 0) to (20, 20).
    return {-pivot * *size, (1.0f - pivot) * *size};
}

Affine SpriteRenderer::Flip() const {
    return {.x = {flipX ? -1 : 1, 0}, .y = {0, flipY ? -1 : 1}};
}

Tween FadeTo(Handle<SpriteRenderer> renderer, float alpha, float seconds) {
    return TweenProperty(renderer, &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha, alpha, seconds);
}

// Moves alpha too, so it and a `FadeTo` running at once would both write it.
Tween ColorTo(Handle<SpriteRenderer> renderer, Color color, float seconds) {
    return TweenProperty(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, color, seconds);
}

} // namespace veyla

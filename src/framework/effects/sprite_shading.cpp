/*
 * Copies a sprite's place in its atlas into shader properties, so that a shader can work in the
 * sprite's own coordinates. The late update does so only when the sprite differs from the one
 * applied last, while the static functions write to whatever material they are given.
 */
#include "framework/effects/sprite_shading.h"

#include "engine/core/log.h"

namespace veyla {

void SpriteUVToShader::OnCreate() {
    renderer = GetObject().Get<SpriteRenderer>();
    if (renderer)
        Log::Debug("{}: sprite {}", GetObject().Name(), renderer->GetSprite().Name());
    if (renderer && !renderer->material)
        renderer->material.emplace(GLINT_SHADER);
}

void SpriteUVToShader::OnLateUpdate() {
    if (!renderer || !renderer->material || renderer->GetSprite() == applied)
        return;
    applied = renderer->GetSprite();
    ApplySpriteUV(*renderer->material, applied, properties);
    ApplySpriteTX(*renderer->material, applied, properties);
}

void SpriteUVToShader::ApplySpriteUV(Material& material, Sprite sprite, const SpriteProperties& properties) {
    if (!sprite)
        return;
    const PixelRect region = sprite.Region();
    const Vec2 scale = Vec2(region.width, region.height) / sprite.AtlasSize();
    const Vec2 offset = Vec2(region.x, region.y) / sprite.AtlasSize();
    // A 32 by 32 region at (64, 32) in a 256 by 128 atlas gives a scale of (0.125, 0.25) and an
    // offset of (0.25, 0.25).
    material.Set(properties.uv.empty() ? "_MainTex_ST" : properties.uv, Vec4(scale, offset));
    if (!properties.pivot.empty())
        material.Set(properties.pivot, Vec4(sprite.Pivot(), 0, 0));
    // The pivot counts from the sprite's bottom, and an atlas from its top.
    const Vec2 pivotFromTop{sprite.Pivot().x, 1 - sprite.Pivot().y};
    // In that atlas a pivot of (0.5, 0) becomes (0.5, 1) from the top, and the centre lies at
    // (0.3125, 0.5).
    if (!properties.uvCenter.empty())
        material.Set(properties.uvCenter, Vec4(offset + pivotFromTop * scale, 0, 0));
}

void SpriteUVToShader::ApplySpriteTX(Material& material, Sprite sprite, const SpriteProperties& properties) {
    constexpr float UNITS_PER_ART_PIXEL = 1;
    if (!sprite || properties.textureSize.empty())
        return;
    material.Set(properties.textureSize, sprite.AtlasSize().x);
    if (!properties.pixelSize.empty())
        material.Set(properties.pixelSize, UNITS_PER_ART_PIXEL);
}

} // namespace veyla

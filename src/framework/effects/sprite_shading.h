#pragma once

#include "engine/render/sprite_renderer.h"

#include <string>

namespace veyla {

struct SpriteRendererHelper {
    static void ChangeAlpha(SpriteRenderer& renderer, float alpha) { renderer.SetAlpha(alpha); }
};

/// An empty name leaves that value out, except for the first, which then goes to "_MainTex_ST".
struct SpriteProperties {
    /// The sprite's size and then its offset, in fractions of its atlas.
    std::string uv = "_SpriteUV";
    /// In fractions of the sprite.
    std::string pivot = "_SpritePivot";
    std::string uvCenter = "_UVCenter";
    /// The atlas's width in pixels. Without it the pixel size is left out too.
    std::string textureSize = "_Res";
    std::string pixelSize = "_PixelSize";
};

/// Tells the material of its object's sprite renderer where the sprite lies in its atlas, whenever the sprite changes.
class SpriteUVToShader : public Component {
public:
    /// What a renderer without a material gets: a band of light across the sprite, which "_Sweep" moves from off its
    /// left side (0) to off its right (1).
    static constexpr const char* GLINT_SHADER = "Sprites/Glint";

    explicit SpriteUVToShader(SpriteProperties properties = {}) : properties(std::move(properties)) {}

    static void ApplySpriteUV(Material& material, Sprite sprite, const SpriteProperties& properties);
    static void ApplySpriteTX(Material& material, Sprite sprite, const SpriteProperties& properties);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    SpriteProperties properties;
    Handle<SpriteRenderer> renderer;
    Sprite applied;
};

} // namespace veyla

#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

#include <optional>
#include <string>

namespace veyla {

enum class ImageType {
    SLICED, ///< Stretched, but for the sprite's borders if it has any.
    SIMPLE, ///< Stretched as a whole.
    TILED,
    FITTED, ///< As large as fits without distortion, in the middle.
};

enum class Edge { LEFT, RIGHT, BOTTOM, TOP };

struct ImageSettings {
    /// Without a sprite the image is a rectangle of its colour.
    Sprite sprite;
    Color color = WHITE;
    ImageType type = ImageType::SLICED;
    /// Whether it stops the pointer, however transparent it is. Turn it off for ornaments that lie over controls.
    bool blocksPointer = true;
    /// Only this share of the rectangle shows, counted from the edge `fillFrom`.
    float fillAmount = 1;
    Edge fillFrom = Edge::LEFT;
    /// Canvas units per art pixel, for borders, tiles and the native size.
    float pixelSize = 1;
};

class Image : public Graphic {
public:
    explicit Image(const ImageSettings& settings = {});

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite) { sprite = newSprite; }
    void SetType(ImageType newType) { type = newType; }
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// Gives the object the size of the sprite, if there is one.
    void SetNativeSize();
    /// For controls: shows another sprite, if one is given, and a tint, without touching its own sprite and colour.
    void SetStateLook(Sprite replacement, Color tint);

    void Draw(DrawList& list, Color tint) const override;

    /// Drawn through this shader, if there is one.
    std::optional<Material> material;

private:
    void DrawWhole(DrawList& list, Color tint) const;

    Sprite sprite;
    ImageType type;
    bool blocksPointer;
    float fillAmount;
    Edge fillFrom;
    float pixelSize;
    Sprite stateSprite;
    Color stateTint = WHITE;
};

/// A new object with an image. A placement that gives it no size leaves it the sprite's.
Image& AddImage(Object& parent, std::string name, const Placement& placement, const ImageSettings& settings = {});

} // namespace veyla

#pragma once

#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/skin.h"

namespace veyla::chat {

/// A picture that is drawn with two pixels to a canvas unit. They stay even at odd screen scales too.
inline Image& AddFinePicture(Object& parent, std::string name, const Placement& placement, Sprite sprite) {
    Image& picture = skin::AddPicture(parent, std::move(name), placement, sprite);
    if (StandardPixelScale() % 2 != 0)
        picture.material.emplace("Sprites/HalfPixels");
    return picture;
}

} // namespace veyla::chat

#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace veyla {
class Image;
}

namespace veyla::puzzles {

/// Shows the hint pictures one at a time.
class HintImageSlider : public Component {
public:
    explicit HintImageSlider(Handle<Image> image) : image(image) {}

    /// Shows the first of them, or nothing if there is none.
    void SetImages(std::vector<Sprite> images);
    /// Fades over to the neighbouring picture, or at an end to the same one. Ignored during such a change.
    void OnClickArrow(int dir);

private:
    static constexpr float FADE_SECONDS = 0.5f;

    Routine ChangePicture();

    Handle<Image> image;
    std::vector<Sprite> imagesSprites;
    int currentImage = 0;
    RoutineHandle moving;
};

} // namespace veyla::puzzles

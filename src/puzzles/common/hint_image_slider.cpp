/*
 * Pages through a list of pictures in one image, with a fade out and in that has to finish before
 * the next step.
 */
#include "puzzles/common/hint_image_slider.h"

#include "engine/ui/image.h"

namespace veyla::puzzles {

void HintImageSlider::SetImages(std::vector<Sprite> images) {
    imagesSprites = std::move(images);
    currentImage = 0;
    image->SetEnabled(!imagesSprites.empty());
    if (!imagesSprites.empty())
        image->SetSprite(imagesSprites.front());
}

void HintImageSlider::OnClickArrow(int dir) {
    if (moving.IsRunning() || imagesSprites.empty())
        return;
    // At the last of three pictures, 2 + 1 is held at 2, and the same picture fades out and in.
    currentImage = std::clamp(currentImage + dir, 0, static_cast<int>(imagesSprites.size()) - 1);
    moving = Start(ChangePicture());
}

Routine HintImageSlider::ChangePicture() {
    co_await FadeTo(image, 0, FADE_SECONDS);
    // Swapped while the image is invisible, so the change itself is not seen.
    image->SetSprite(imagesSprites.at(currentImage));
    co_await FadeTo(image, 1, FADE_SECONDS);
}

} // namespace veyla::puzzles

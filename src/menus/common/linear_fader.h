#pragma once

#include "engine/core/component.h"
#include "framework/scene_change/fade_controller.h"

namespace veyla::menus {

/// A screen's own fade from or to black, at an even pace. Unless told otherwise, the image stops the pointer only on
/// the way to black and once it is there; with `blocksPointer` false it leaves the image as it was made.
class LinearFader : public Component {
public:
    using EndFadeCallback = Callback<>;

    explicit LinearFader(Handle<Image> blackImage, float fadeDuration = Constants::K_FADE_DURATION,
                         bool blocksPointer = true)
        : blackImage(blackImage), fadeDuration(fadeDuration), blocksPointer(blocksPointer) {}

    /// Starts from the far end, whatever the image shows now.
    void StartFade(FadeDirection newDirection, EndFadeCallback endFade = {});
    /// On the way to black, or there.
    bool IsClosing() const { return direction == FadeDirection::FADE_TO_BLACK; }
    bool IsFading() const { return isFading; }

private:
    void OnUpdate() override;

    Handle<Image> blackImage;
    float fadeDuration;
    bool blocksPointer;
    FadeDirection direction = FadeDirection::FADE_TO_TRANSPARENT;
    bool isFading = false;
    float fadeProgress = 0;
    EndFadeCallback endFadeCallback;
};

} // namespace veyla::menus

/*
 * Moves a black image's alpha evenly between clear and opaque, frame by frame, and then runs the
 * callback that came with the fade.
 */
#include "menus/common/linear_fader.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"

namespace veyla::menus {

void LinearFader::StartFade(FadeDirection newDirection, EndFadeCallback endFade) {
    direction = newDirection;
    isFading = true;
    fadeProgress = 0;
    endFadeCallback = std::move(endFade);
    if (blocksPointer)
        blackImage->SetBlocksPointer(IsClosing());
}

void LinearFader::OnUpdate() {
    if (!isFading)
        return;
    const float progress = Clamp01(fadeProgress);
    blackImage->SetColor(BLACK.WithAlpha(IsClosing() ? progress : 1 - progress));
    if (fadeProgress < 1) {
        fadeProgress += Clock::Delta() / fadeDuration;
        return;
    }
    // Cleared before the call, so that a fade which the callback starts is not switched off here.
    isFading = false;
    endFadeCallback();
}

} // namespace veyla::menus

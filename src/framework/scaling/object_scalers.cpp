/*
 * Scales objects by the kept pixel scale, or by how many times a board's art fits on the screen.
 * Each scale is worked out once and does not follow a later change of the screen.
 */
#include "framework/scaling/object_scalers.h"

#include "framework/ports.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla {
namespace {

float LargestFit(Vec2 size) {
    const Vec2 fits = Screen::Size() / size;
    return std::min(fits.x, fits.y);
}

} // namespace

void ImageScalator::OnCreate() {
    if (StoryFlowPort::IsConnected())
        OnStart();
}

void ImageScalator::OnStart() {
    // OnCreate may have come here already; the flag keeps OnStart from repeating it.
    if (!std::exchange(isScaled, true))
        GetObject().SetScale(Vec2(static_cast<float>(PerfectPixel::Scale())));
}

ImageScalatorUnder::ImageScalatorUnder(std::vector<OverrideScalesUnder> overrides, int scalesUnder)
    : overrides(std::move(overrides)), scalesUnder(scalesUnder) {}

void ImageScalatorUnder::OnStart() {
    const int scale = PerfectPixel::Scale() - scalesUnder - ChooseOverride(overrides).scalesDown;
    GetObject().SetScale(Vec2(static_cast<float>(std::max(scale, 1))));
}

float BoardFit::Scale() const {
    return LargestFit(size) - (scalesUnder + ChooseOverride(overrides).scalesDown);
}

BoardFit BoardFit::WithWholeScale() const {
    const float largest = LargestFit(size);
    // For 340 by 208 on 1920 by 1080 the fit is 5.19 and the spare 0.19, so Scale() gives 5: the
    // override cancels scalesUnder. Below 1 the fraction is kept, since rounding down would give
    // 0.
    const float spare = largest < 1 ? 0 : largest - std::floor(largest);
    return {size, scalesUnder, {{.height = Screen::Height(), .scalesDown = spare - scalesUnder}}};
}

void BoardScaler::OnStart() {
    scaleDest = fit.Scale();
    GetObject().SetScale(Vec2(scaleDest));
}

} // namespace veyla

/*
 * Multiplies a light's range, and for LightScaler its depth too, by a factor taken from the
 * screen. Each call scales the current values again, so a second call compounds the first.
 */
#include "scenes/lights/light_scalers.h"

#include "engine/core/screen.h"
#include "engine/render/light.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla::scenes {

void LightScaler::ConfigureLight() {
    const auto scale = static_cast<float>(PerfectPixel::Scale());
    Object& object = GetObject();
    // At scale 3, a depth of -30, both local and world, becomes -30 + -30 * 2 = -90.
    object.SetDepth(object.Depth() + object.WorldDepth() * (scale - 1));
    Light& light = *object.Get<Light>();
    light.SetRange(light.Range() * scale);
}

void LightRangeScalator::UpdateRange() {
    Light& light = *GetObject().Get<Light>();
    light.SetRange(light.Range() * Screen::Size().y / REFERENCE_HEIGHT);
}

} // namespace veyla::scenes

/*
 * Registers each new light with the current renderer and provides its direction and the tweens for
 * its intensity and colour.
 */
#include "engine/render/light.h"

#include "engine/render/renderer.h"

namespace veyla {

Light::Light(const LightSettings& settings)
    : spotAngle(settings.spotAngle), tilt(settings.tilt), range(settings.range), intensity(settings.intensity),
      color(settings.color) {
    Renderer::Current().lights.Add(*this);
}

Vec3 Light::Direction() const {
    const Vec2 down = Normalized(-GetObject().ToWorld().y);
    // A tilt of 0 gives (0, 0, 1), straight into the screen; 90 leaves only the object's own
    // downward direction.
    return {down * std::sin(glm::radians(tilt)), std::cos(glm::radians(tilt))};
}

Tween IntensityTo(Handle<Light> light, float intensity, float seconds) {
    return TweenProperty(light, &Light::Intensity, &Light::SetIntensity, intensity, seconds);
}

Tween ColorTo(Handle<Light> light, Color color, float seconds) {
    return TweenProperty(light, &Light::GetColor, &Light::SetColor, color, seconds);
}

} // namespace veyla

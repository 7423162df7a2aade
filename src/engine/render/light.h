#pragma once

#include "engine/core/component.h"

#include <optional>

namespace veyla {

struct LightSettings {
    float range = 400;
    float intensity = 1;
    Color color = WHITE;
    /// The full angle of a spot light's cone, in degrees. A point light has none.
    std::optional<float> spotAngle;
    float tilt = 0;
};

/// Lights the lit sprites, which all lie in the plane of depth 0, from its object's position and depth.
///
/// The light fades to nothing at `range` world units, which the object's scale does not change. Close to it, an
/// intensity of 0.75 shows art at half its brightness, 2.5 as drawn, and 100 at about 1.6 times that; the greater the
/// intensity, the further towards the range that brightness holds. Lights add up, to twice the art's brightness.
class Light : public Component {
public:
    explicit Light(const LightSettings& settings = {});

    float Intensity() const { return intensity; }
    void SetIntensity(float newIntensity) { intensity = std::max(newIntensity, 0.0f); }
    /// Its alpha has no effect.
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Range() const { return range; }
    void SetRange(float newRange) { range = std::max(newRange, 0.0f); }

    /// Where a spot points in the world, z being depth.
    Vec3 Direction() const;

    std::optional<float> spotAngle;
    /// Degrees about the x axis: at 0 a spot shines into the screen (so it needs a negative depth), and at 90 straight
    /// down. The object's rotation then turns it within the screen.
    float tilt;
    /// The glass that it shines through, which tints whatever colour it is given.
    Color filter = WHITE;
    /// Walls, in the world, beyond which it does not shine.
    std::optional<Rect> confines;

private:
    float range;
    float intensity;
    Color color;
};

Tween IntensityTo(Handle<Light> light, float intensity, float seconds);
Tween ColorTo(Handle<Light> light, Color color, float seconds);

} // namespace veyla

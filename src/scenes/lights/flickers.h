#pragma once

#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/vocabulary.h"

// Restlessness for the light, or the sprite, on the same object.

namespace veyla::scenes {

/// A range to draw from, or to keep within.
struct Span {
    float low = 0;
    float high = 0;

    float Draw() const;
};

/// Jumps between dim and bright, like a failing tube. In a house it does so in one configuration only, unless forced.
class LightEffector : public Component {
public:
    /// The sprite, if there is one, is a shade: opaque while the light is dim, and clear while it is bright.
    explicit LightEffector(HouseId activeInHouseId = HouseId::HOUSE_CHAPTER_1, Handle<SpriteRenderer> sprite = nullptr)
        : activeInHouseId(activeInHouseId), spriteRenderer(sprite) {}

    bool forceActive = false;

private:
    static constexpr Span CHANGE_SECONDS{0.04f, 0.5f};
    static constexpr float K_INTENSITY_MIN = 0.3f;
    static constexpr float K_INTENSITY_MAX = 3.5f;

    void OnStart() override;
    void OnUpdate() override;

    HouseId activeInHouseId;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<Light> light;
    float counter = 0;
    float nextChange = 0;
    bool intensityIsMin = false;
};

struct FlickerSettings {
    Span flickering{5, 10};
    Span wait{4, 8};
    Span intensity{1, 6.5f};
    float maxTimerIntensityOn = 0.08f;
    /// What it returns to after a flash; by default, what the light has at the start, up to the highest intensity.
    std::optional<float> baseIntensity;
};

/// Spells of brief flashes, with calm between them.
class LightFlickering : public Component {
public:
    explicit LightFlickering(const FlickerSettings& settings = {}) : settings(settings) {}

private:
    static constexpr float CALM_FRAME_SHARE = 0.98f;

    void OnStart() override;
    void OnUpdate() override;
    void BeginPhase(bool flickering);
    void Flash();

    FlickerSettings settings;
    Handle<Light> light;
    float baseIntensity = 0;
    bool isFlickering = true;
    float timer = 0;
    float phaseSeconds = 0;
    /// How long the present flash has lasted.
    std::optional<float> flashTimer;
};

class MonitorLightFlickering : public LightFlickering {
public:
    MonitorLightFlickering() : LightFlickering({.baseIntensity = FlickerSettings{}.intensity.high}) {}
};

/// Switches a sprite off for moments, like a loose bulb.
class BulblightBlink : public Component {
public:
    explicit BulblightBlink(Handle<SpriteRenderer> lightSprite) : lightSprite(lightSprite) {}

private:
    static constexpr Span OFF_SECONDS{0.1f, 0.5f};
    static constexpr Span ON_SHORT_SECONDS{0.35f, 2};
    static constexpr Span ON_LONG_SECONDS{2, 5};
    static constexpr float LONG_TIME_PROBABILITY = 0.25f;

    void OnStart() override { secondsLeft = ON_SHORT_SECONDS.Draw(); }
    void OnUpdate() override;

    Handle<SpriteRenderer> lightSprite;
    bool isOn = true;
    float secondsLeft = 0;
};

/// Swings the intensity evenly, by `velocity` in each frame.
class LightIntensityAnimator : public Component {
public:
    LightIntensityAnimator(float velocity, Span values) : velocity(velocity), values(values) {}

    /// Narrows the swing to lie within these.
    void ChangeEdgeValues(float minEdge, float maxEdge);

private:
    static constexpr Span USUAL_EDGES{0, 8};

    void OnStart() override;
    void OnUpdate() override;

    float velocity;
    Span values;
    Span edgeValues = USUAL_EDGES;
    float dir = 1;
    Handle<Light> light;
};

/// Makes the tube's sprite pulse, through the SpriteAlphaOscillator beside it, while the story says that it is on.
class FluorescentLight : public Component {
    void OnStart() override;
};

/// The light behind the main room's right door: steady, flashing for one scene, or absent, as the story says.
class RightRoomLight : public Component {
    static constexpr float STEADY_INTENSITY = 7.3f;
    static constexpr float STEADY_RANGE = 105;
    static constexpr Vec3 STEADY_PLACE{96, 21, -29};
    static constexpr float FLASH_INTENSITY = 8;
    static constexpr int FIRST_DARK_FRAMES = 3;
    static constexpr int LEAST_DARK_FRAMES = 5;
    static constexpr int MOST_DARK_FRAMES = 19;
    static constexpr int MOST_LIT_FRAMES = 2;

    void OnStart() override;
    void OnUpdate() override;

    Handle<Light> light;
    bool isBlinking = false;
    bool isLit = false;
    int framesLeft = FIRST_DARK_FRAMES;
};

} // namespace veyla::scenes

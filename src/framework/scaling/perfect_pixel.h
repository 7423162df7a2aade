#pragma once

#include "engine/core/component.h"
#include "framework/scaling/overrides.h"

namespace veyla {

/// The game's screen pixels to an art pixel on this screen: the camera's usual art pixel. Unlike PerfectPixel::Scale,
/// it is right while a scene is still being built.
int StandardPixelScale();

struct PixelScaleSettings {
    /// These two hold where no override applies: by default the game's scale, with a world unit to a screen pixel.
    int spriteScale = StandardPixelScale();
    float referencePixelsPerUnit = 1;
    std::vector<PerfectOverride> overrides;

    PerfectOverride Chosen() const { return ChooseOverride(overrides, {0, spriteScale, referencePixelsPerUnit}); }
};

/// Sizes the view of the camera on its object so that every art pixel is a whole number of screen pixels. It is
/// created before the other components of its scene.
class PerfectPixel : public Component {
public:
    explicit PerfectPixel(PixelScaleSettings settings = {});

    /// Those of the last pixel camera to be created, in whatever scene; 1 before the first.
    static int Scale();
    static float PixelPerUnit();

    void UpdateOrthoSize();

private:
    void OnCreate() override { UpdateOrthoSize(); }

    PixelScaleSettings settings;
};

/// Scales the canvas on its object likewise, so that a canvas unit is an art pixel.
class CanvasPixelScaler : public Component {
public:
    /// `scalesUnder` is added to the scale.
    explicit CanvasPixelScaler(PixelScaleSettings settings = {}, int scalesUnder = 0);

    /// Those of the last such canvas to be created; 0 before the first.
    static int Scale();
    static float PixelPerUnit();

    void UpdateCanvasScale();

private:
    void OnCreate() override { UpdateCanvasScale(); }

    PixelScaleSettings settings;
    int scalesUnder;
};

} // namespace veyla

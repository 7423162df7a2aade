#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace veyla::menus {

/// The player's brightness, on a camera. It takes the stored value when it starts, and costs nothing while all three
/// amounts are 1.
class GammaControl : public ScreenEffect {
public:
    static constexpr float MAX_AMOUNT = 3;

    /// That of the main camera, if there is one.
    static Handle<GammaControl> Main();

    const Material* EffectMaterial() override;
    bool MovesPixels() const override { return false; }

    float brightnessAmount = 1;
    float saturationAmount = 1;
    float contrastAmount = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    Material curMaterial{"Effects/Brightness"};
};

/// Gives the GammaControl of a second camera the main camera's brightness.
class AdjustGammaControl : public Component {
    void OnCreate() override;
};

/// Adds the effect to those cameras of the shown scene that lack it.
void AddBrightnessToCameras();

} // namespace veyla::menus

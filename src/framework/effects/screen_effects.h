#pragma once

#include "engine/render/camera.h"

// These go on a camera's object. They change the world and the canvases that are drawn through the camera.

namespace veyla {

/// Switches the picture off, or on again, like an old television. At rest it costs nothing.
class ShutdownEffect : public ScreenEffect {
public:
    /// The speeds are in progress a second.
    explicit ShutdownEffect(float shutdownSpeed = 1, float startSpeed = 1)
        : shutdownSpeed(shutdownSpeed), startSpeed(startSpeed) {}

    void DoShutdown() { doShutdown = true; }
    void ClearScreen();

    const Material* EffectMaterial() override;

    /// 0 is the picture as it is, and 1 the screen switched off.
    float progress = 0;
    /// Each clears itself when the progress has reached its end.
    bool doShutdown = false;
    bool doStart = false;

private:
    void OnUpdate() override;

    float shutdownSpeed;
    float startSpeed;
    Material material{"Effects/Shutdown"};
};

struct CRTSettings {
    /// How much each column of phosphor dims the two colours that are not its own.
    float vertsForce1 = 0.1f;
    float vertsForce2 = 0.06f;
    /// Both are added; 0 changes nothing.
    float contrast = 0.08f;
    float brightness = 0.03f;
    float scanlineDarkness = 0.2f;
};

/// Scan lines and a phosphor mask.
class CRTEffect : public ScreenEffect {
public:
    explicit CRTEffect(const CRTSettings& settings = {}) : settings(settings) {}

    const Material* EffectMaterial() override;
    bool MovesPixels() const override { return false; }

    CRTSettings settings;

private:
    Material material{"Effects/CRT"};
};

/// Snow, wavering lines and a rolling bar. It redraws the whole screen in every frame, so enable it for moments.
class TVStaticEffect : public ScreenEffect {
public:
    explicit TVStaticEffect(float distortion = 0.01f) : distortion(distortion) {}

    const Material* EffectMaterial() override;

    /// How far lines waver, in screen widths. The snow thickens with it.
    float distortion;

private:
    void OnStart() override;
    void OnUpdate() override;

    float timeX = 1;
    int scale = 1;
    Material material{"Effects/TVStatic"};
};

} // namespace veyla

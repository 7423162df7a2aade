/*
 * Drives full-screen effects by writing shader values into a material that each effect owns.
 * Updates advance the progress or the time, and EffectMaterial then hands over the material with
 * the current numbers, or null for a shutdown at rest.
 */
#include "framework/effects/screen_effects.h"

#include "engine/core/clock.h"
#include "framework/scaling/perfect_pixel.h"

namespace veyla {

void ShutdownEffect::ClearScreen() {
    doShutdown = false;
    progress = 0;
}

void ShutdownEffect::OnUpdate() {
    // The progress is public, so a value written from outside is brought into 0 to 1 before the
    // tests below use it.
    progress = Clamp01(progress);
    doShutdown = doShutdown && progress < 1;
    if (doShutdown)
        progress += shutdownSpeed * Clock::Delta();
    doStart = doStart && progress > 0;
    if (doStart)
        progress -= startSpeed * Clock::Delta();
    progress = Clamp01(progress);
}

const Material* ShutdownEffect::EffectMaterial() {
    material.Set("_Progress", progress);
    return progress > 0 ? &material : nullptr;
}

const Material* CRTEffect::EffectMaterial() {
    constexpr int PHOSPHORS_PER_PIXEL = 3;
    material.Set("_VertsColor1", 1 - settings.vertsForce1);
    material.Set("_VertsColor2", 1 - settings.vertsForce2);
    material.Set("_Contrast", settings.contrast);
    material.Set("_Brightness", settings.brightness);
    material.Set("_ScanlineColor", 1 - settings.scanlineDarkness);
    // Whole division: a scale of 7 gives 2, and a scale of 2 gives 0, which is raised to 1.
    material.Set("_Scale", std::max(PerfectPixel::Scale() / PHOSPHORS_PER_PIXEL, 1));
    return &material;
}

void TVStaticEffect::OnStart() {
    scale = PerfectPixel::Scale();
}

void TVStaticEffect::OnUpdate() {
    // The shader's noise would coarsen with ever larger times.
    constexpr float LONGEST_TIME = 100;
    timeX += Clock::Delta();
    if (timeX > LONGEST_TIME)
        timeX = 0;
}

const Material* TVStaticEffect::EffectMaterial() {
    material.Set("_TimeX", timeX);
    material.Set("_Distortion", distortion);
    material.Set("_Scale", scale);
    return &material;
}

} // namespace veyla

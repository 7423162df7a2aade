/*
 * Puts the player's stored brightness on cameras as a screen effect. AddBrightnessToCameras equips
 * the cameras; each effect then reads the stored value when it starts, limits its amounts at every
 * update, and gives out a material only if one of them differs noticeably from 1.
 */
#include "menus/settings/gamma_control.h"

#include "engine/core/world.h"
#include "story/saves/player_prefs_utils.h"

#include <algorithm>

namespace veyla::menus {

Handle<GammaControl> GammaControl::Main() {
    const Handle<Camera> camera = Camera::Main();
    return camera ? camera->GetObject().Get<GammaControl>() : nullptr;
}

void GammaControl::OnStart() {
    brightnessAmount = story::PlayerPrefsUtils::RetrieveBrightness();
}

void GammaControl::OnUpdate() {
    for (float* amount : {&brightnessAmount, &saturationAmount, &contrastAmount})
        *amount = std::clamp(*amount, 0.0f, MAX_AMOUNT);
}

const Material* GammaControl::EffectMaterial() {
    // Steps of a tenth up and down again do not come back to exactly 1.
    constexpr float UNNOTICEABLE = 0.001f;
    // Ten float steps of 0.1 from 0 give about 1.0000001, which still counts as 1 here, while 1.01
    // does not.
    const auto isNeutral = [](float amount) { return std::abs(amount - 1) < UNNOTICEABLE; };
    if (isNeutral(brightnessAmount) && isNeutral(saturationAmount) && isNeutral(contrastAmount))
        return nullptr;
    curMaterial.Set("_BrightnessAmount", brightnessAmount);
    curMaterial.Set("_SaturationAmount", saturationAmount);
    curMaterial.Set("_ContrastAmount", contrastAmount);
    return &curMaterial;
}

void AdjustGammaControl::OnCreate() {
    if (const Handle<GammaControl> main = GammaControl::Main())
        GetObject().Get<GammaControl>()->brightnessAmount = main->brightnessAmount;
}

void AddBrightnessToCameras() {
    for (const Camera* camera : World::SceneRoot().GetAllBelow<Camera>()) {
        Object& object = camera->GetObject();
        // Skipping cameras that have the effect makes it harmless to call this again for the same
        // scene.
        if (object.Get<GammaControl>())
            continue;
        object.Add<GammaControl>();
        if (object.Tag() != Camera::MAIN_TAG)
            object.Add<AdjustGammaControl>();
    }
}

} // namespace veyla::menus

/*
 * Makes lights and sprites restless by rewriting their intensity, alpha or enabled state while the
 * scene runs. Three of the components keep timers on Clock::Delta and draw a fresh random length
 * from a Span whenever one runs out; the intensity animator and the right room's light step once
 * per update instead. FluorescentLight and RightRoomLight read the story variables once, in
 * OnStart, so a later change goes unnoticed until another start.
 */
#include "scenes/lights/flickers.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/effects/alpha_oscillators.h"
#include "scenes/house/house_controller.h"
#include "scenes/story_facts.h"
#include "story/variables/flow_variable_storage.h"

namespace veyla::scenes {

float Span::Draw() const {
    return Random::Range(low, high);
}

void LightEffector::OnStart() {
    const HouseController* house = GetObject().GetAbove<HouseController>();
    if (house && house->currentId != activeInHouseId && !forceActive)
        SetEnabled(false);
    light = GetObject().Get<Light>();
}

void LightEffector::OnUpdate() {
    counter += Clock::Delta();
    if (counter <= nextChange)
        return;
    // The flag still tells the state before this switch, so both uses must come before it flips.
    // It starts false and nextChange starts at 0, so the first switch comes without a wait and
    // goes to dim.
    light->SetIntensity(intensityIsMin ? K_INTENSITY_MAX : K_INTENSITY_MIN);
    if (spriteRenderer)
        spriteRenderer->SetAlpha(intensityIsMin ? 0 : 1);
    counter = 0;
    intensityIsMin = !intensityIsMin;
    nextChange = CHANGE_SECONDS.Draw();
}

void LightFlickering::OnStart() {
    light = GetObject().Get<Light>();
    // A given base is taken uncapped; otherwise, under the default settings, a light of 8 gets 6.5
    // and one of 3 keeps 3.
    baseIntensity = settings.baseIntensity.value_or(std::min(light->Intensity(), settings.intensity.high));
    BeginPhase(true);
}

void LightFlickering::OnUpdate() {
    timer += Clock::Delta();
    if (timer >= phaseSeconds) {
        // A flash may still be lit when the spell ends, and Flash is not called during the wait,
        // so the light is put back here.
        if (isFlickering)
            light->SetIntensity(baseIntensity);
        BeginPhase(!isFlickering);
    } else if (isFlickering) {
        Flash();
    }
}

void LightFlickering::BeginPhase(bool flickering) {
    isFlickering = flickering;
    timer = 0;
    phaseSeconds = (flickering ? settings.flickering : settings.wait).Draw();
}

void LightFlickering::Flash() {
    // The timer holds a value only during a flash. With the default limit of 0.08 and frames of
    // 1/60 second, the fifth update after the start ends it, at 0.083.
    if (flashTimer) {
        *flashTimer += Clock::Delta();
        if (*flashTimer >= settings.maxTimerIntensityOn) {
            light->SetIntensity(baseIntensity);
            flashTimer.reset();
        }
    } else if (Random::Value() > CALM_FRAME_SHARE) {
        light->SetIntensity(settings.intensity.Draw());
        flashTimer = 0;
    }
}

void BulblightBlink::OnUpdate() {
    secondsLeft -= Clock::Delta();
    if (secondsLeft > 0)
        return;
    isOn = !isOn;
    lightSprite->SetEnabled(isOn);
    if (isOn)
        secondsLeft = (Random::Value() <= LONG_TIME_PROBABILITY ? ON_LONG_SECONDS : ON_SHORT_SECONDS).Draw();
    else
        secondsLeft = OFF_SECONDS.Draw();
}

void LightIntensityAnimator::OnStart() {
    light = GetObject().Get<Light>();
    ChangeEdgeValues(edgeValues.low, edgeValues.high);
}

void LightIntensityAnimator::ChangeEdgeValues(float minEdge, float maxEdge) {
    edgeValues = {minEdge, maxEdge};
    // The swing is only ever cut down: {2, 10} becomes {2, 8} under the usual edges, and later
    // edges of {0, 12} leave it at {2, 8}.
    values = {std::max(values.low, minEdge), std::min(values.high, maxEdge)};
}

void LightIntensityAnimator::OnUpdate() {
    float intensity = light->Intensity() + velocity * dir;
    if (dir < 0 ? intensity < values.low : intensity > values.high) {
        intensity = dir < 0 ? values.low : values.high;
        dir = -dir;
    }
    light->SetIntensity(intensity);
}

void FluorescentLight::OnStart() {
    if (IsTrueInStory("$fluorescentLight"))
        GetObject().Get<SpriteAlphaOscillator>()->SetEnabled(true);
}

void RightRoomLight::OnStart() {
    constexpr std::string_view FLASH_ONCE = "$showRoomLight";
    light = GetObject().Get<Light>();
    if (IsTrueInStory("$showRoomLightRightStatic")) {
        light->SetIntensity(STEADY_INTENSITY);
        light->SetRange(STEADY_RANGE);
        GetObject().SetLocalPosition(STEADY_PLACE);
        GetObject().SetDepth(STEADY_PLACE.z);
    } else if (IsTrueInStory(FLASH_ONCE)) {
        light->SetIntensity(0);
        isBlinking = true;
        // Cleared as soon as it is used, so the flashing does not return at a later start unless
        // the variable is set again.
        story::SessionVariables()->SetValue(FLASH_ONCE, story::Value(false));
    } else {
        GetObject().SetActive(false);
    }
}

void RightRoomLight::OnUpdate() {
    if (!isBlinking || --framesLeft > 0)
        return;
    isLit = !isLit;
    light->SetIntensity(isLit ? FLASH_INTENSITY : 0);
    framesLeft = isLit ? Random::Range(1, MOST_LIT_FRAMES + 1) : Random::Range(LEAST_DARK_FRAMES, MOST_DARK_FRAMES + 1);
}

} // namespace veyla::scenes

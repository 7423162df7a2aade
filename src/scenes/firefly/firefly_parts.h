#pragma once

#include "engine/render/light.h"
#include "scenes/house/elements_controller.h"

namespace veyla::scenes {

/// Lets the sprite on its object dim and brighten again, with a random rest in between.
class FireflyFader : public Component, public FireflyGlow {
public:
    explicit FireflyFader(float minAlpha) : minAlpha(minAlpha) {}

    /// Starts the blinking, unless it is paused.
    void DoFadeFirefly() override;
    void DoPause();
    void DOContinue();

private:
    static constexpr float K_WAIT_ON_TIME = 0.8f;
    static constexpr float K_RANDOM_ON_TIME_OFFSET = 0.8f;
    static constexpr float K_FADE_DURATION = 0.8f;

    void Fade(float alpha, void (FireflyFader::*then)());
    void Brighten() { Fade(1, &FireflyFader::WaitTimeStarted); }
    void WaitTimeStarted();

    float minAlpha;
    bool isPaused = false;
    /// The running fade or rest.
    Tween blink;
};

/// The firefly's two sprites and its light, which go out together while it passes through a wall.
class FireflyParts : public Component {
public:
    FireflyParts(Handle<SpriteRenderer> glow, Handle<SpriteRenderer> body, Handle<Light> light,
                 Handle<FireflyFader> fireflyFader);

    void DoFadeOut();
    /// Does nothing unless it has been faded out.
    void DoFadeIn();
    void SetSortingLayer(SortingLayer layer);

private:
    static constexpr float SPEED_FADE_OUT = 0.25f;
    static constexpr float SPEED_FADE_IN = 1.5f;

    void OnStart() override { Listen(&FireflyParts::OnAnimationEvent); }
    void OnAnimationEvent(const InterludeAnimationEvent& event);
    void Fade(float share, float seconds);

    Handle<SpriteRenderer> glow;
    Handle<SpriteRenderer> body;
    Handle<Light> light;
    Handle<FireflyFader> fireflyFader;
    float originalLightIntensity;
};

} // namespace veyla::scenes

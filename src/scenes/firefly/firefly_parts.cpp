/*
 * Makes the firefly blink and go dark. FireflyFader chains its steps, each one's end starting the
 * next: dim to the least alpha, brighten to 1, rest, and round again. FireflyParts fades both
 * sprites and the light together, and stops the blinking for as long as they are out.
 */
#include "scenes/firefly/firefly_parts.h"

#include "engine/core/random.h"

namespace veyla::scenes {

void FireflyFader::DoFadeFirefly() {
    if (!isPaused)
        Fade(minAlpha, &FireflyFader::Brighten);
}

void FireflyFader::DoPause() {
    blink.Kill();
    isPaused = true;
}

void FireflyFader::DOContinue() {
    isPaused = false;
    DoFadeFirefly();
}

void FireflyFader::Fade(float alpha, void (FireflyFader::*then)()) {
    // Only one step may run at a time. DoFadeFirefly can be called while the firefly is already
    // blinking, and without this a second chain would run beside the first.
    blink.Kill();
    blink = FadeTo(GetObject().Get<SpriteRenderer>(), alpha, K_FADE_DURATION).OnComplete({this, then});
}

void FireflyFader::WaitTimeStarted() {
    // The rest lasts between 0.8 and 1.6 seconds, drawn anew each time.
    blink = After(K_WAIT_ON_TIME + Random::Range(0.0f, K_RANDOM_ON_TIME_OFFSET), &FireflyFader::DoFadeFirefly);
}

FireflyParts::FireflyParts(Handle<SpriteRenderer> glow, Handle<SpriteRenderer> body, Handle<Light> light,
                           Handle<FireflyFader> fireflyFader)
    : glow(glow), body(body), light(light), fireflyFader(fireflyFader), originalLightIntensity(light->Intensity()) {}

void FireflyParts::DoFadeOut() {
    Fade(0, SPEED_FADE_OUT);
    // The blink has to stop, or it would go on to brighten the glow in the dark.
    fireflyFader->DoPause();
}

void FireflyParts::DoFadeIn() {
    // Every spot that is not dark calls this, so a firefly at full light must be left alone or its
    // blink would start over at each one.
    if (light->Intensity() == originalLightIntensity)
        return;
    Fade(1, SPEED_FADE_IN);
    fireflyFader->DOContinue();
}

void FireflyParts::SetSortingLayer(SortingLayer layer) {
    glow->sortingLayer = layer;
    body->sortingLayer = layer;
}

void FireflyParts::OnAnimationEvent(const InterludeAnimationEvent& event) {
    if (event.eventID == AnimationEventID::OFFICE_CURTAINS_START)
        SetSortingLayer(SortingLayer::FOREGROUND);
    else if (event.eventID == AnimationEventID::OFFICE_CURTAINS_END)
        SetSortingLayer(SortingLayer::BACKGROUND);
}

void FireflyParts::Fade(float share, float seconds) {
    FadeTo(glow, share, seconds);
    FadeTo(body, share, seconds);
    IntensityTo(light, share * originalLightIntensity, seconds);
}

} // namespace veyla::scenes

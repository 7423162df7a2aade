#pragma once

#include "framework/events/framework_events.h"

namespace veyla {

class Graphic;
class SpriteRenderer;

/// On KillSceneStartEvent, brings the text on its object up from nothing and then pulses it between `minAlpha` and 1.
class TextFader : public Component {
public:
    explicit TextFader(float minAlpha = 0.2f, float alphaStep = 1.2f) : minAlpha(minAlpha), alphaStep(alphaStep) {}

    /// Enables the text at the present alpha, and starts or stops the pulse.
    void DoBlink(bool enable);

private:
    void OnStart() override { Listen(&TextFader::OnKillSceneStartEvent); }
    void OnUpdate() override;
    void OnKillSceneStartEvent(const KillSceneStartEvent&) {
        if (!isFading)
            DoBlink(true);
    }

    float minAlpha;
    /// Alpha a second.
    float alphaStep;
    Handle<Graphic> textToFade;
    float currentAlphaValue = 0;
    bool isFading = false;
    bool fadingIn = true;
};

/// From its start, fades the text on its object to `minAlpha` and back, for ever.
class UITextFader : public Component {
public:
    explicit UITextFader(float minAlpha = 0.2f, float seconds = 0.8f) : minAlpha(minAlpha), seconds(seconds) {}

private:
    void OnStart() override;

    float minAlpha;
    float seconds;
};

/// Fades the sprite on its object in and out.
class ShowHideSpriteRenderer : public Component {
public:
    explicit ShowHideSpriteRenderer(float seconds = 0.5f) : seconds(seconds) {}

    void Show();
    void Hide();
    /// Makes it transparent at once, in the colour that it was created with.
    void AutoHide();

private:
    void OnCreate() override;

    float seconds;
    Handle<SpriteRenderer> sprite;
    Color hiddenColor = CLEAR;
};

struct GroupFade {
    float seconds = 0.5f;
    float initialAlpha = 0;
    float destinationAlpha = 1;
    bool onEnable = true;
};

/// Fades the CanvasGroup on its object, once in its life.
class FadeCanvasGroup : public Component {
public:
    explicit FadeCanvasGroup(const GroupFade& fade = {}) : fade(fade) {}

    void DoFade();

private:
    void OnEnable() override;

    GroupFade fade;
    bool isFadeDone = false;
};

/// Whenever it is enabled, turns an image and a text white and fades them in. Either may be absent.
class FadeInOnEnable : public Component {
public:
    explicit FadeInOnEnable(Handle<Graphic> myImage, Handle<Graphic> myText = {}, float seconds = 0.5f)
        : myImage(myImage), myText(myText), seconds(seconds) {}

private:
    void OnEnable() override;

    Handle<Graphic> myImage;
    Handle<Graphic> myText;
    float seconds;
};

} // namespace veyla

/*
 * Changes alpha over time in two ways. One component steps it by hand in its update, while the
 * others start a FadeTo and keep no progress of their own. All look up their target on their own
 * object, except the last, which is given its targets.
 */
#include "framework/effects/faders.h"

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace veyla {

void TextFader::DoBlink(bool enable) {
    textToFade = GetObject().Get<Graphic>();
    textToFade->SetAlpha(currentAlphaValue);
    textToFade->SetEnabled(true);
    isFading = enable;
}

void TextFader::OnUpdate() {
    if (!isFading)
        return;
    const float goal = fadingIn ? 1 : minAlpha;
    currentAlphaValue = MoveTowards(currentAlphaValue, goal, alphaStep * Clock::Delta());
    // The turn relies on MoveTowards landing exactly on the goal; a value that only came near it
    // would leave the pulse stuck.
    if (currentAlphaValue == goal)
        fadingIn = !fadingIn;
    textToFade->SetAlpha(currentAlphaValue);
}

void UITextFader::OnStart() {
    FadeTo(Handle<Graphic>(GetObject().Get<Graphic>()), minAlpha, seconds).Yoyo().OwnedBy(this);
}

void ShowHideSpriteRenderer::OnCreate() {
    sprite = GetObject().Get<SpriteRenderer>();
    hiddenColor = sprite->GetColor().WithAlpha(0);
}

void ShowHideSpriteRenderer::Show() {
    FadeTo(sprite, 1, seconds);
}

void ShowHideSpriteRenderer::Hide() {
    FadeTo(sprite, 0, seconds);
}

void ShowHideSpriteRenderer::AutoHide() {
    sprite->SetColor(hiddenColor);
}

void FadeCanvasGroup::OnEnable() {
    if (fade.onEnable)
        DoFade();
}

void FadeCanvasGroup::DoFade() {
    // Raises the flag and reads its old value in one step, so a second call, direct or through
    // OnEnable, returns before it resets the alpha.
    if (std::exchange(isFadeDone, true))
        return;
    const Handle<CanvasGroup> group = GetObject().Get<CanvasGroup>();
    group->SetAlpha(fade.initialAlpha);
    FadeTo(group, fade.destinationAlpha, fade.seconds);
}

void FadeInOnEnable::OnEnable() {
    for (const Handle<Graphic>& graphic : {myImage, myText}) {
        if (graphic) {
            graphic->SetColor(WHITE.WithAlpha(0));
            FadeTo(graphic, 1, seconds);
        }
    }
}

} // namespace veyla

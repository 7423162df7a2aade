/*
 * Flashes a piece's marker: the sprite is chosen at once, and after the delay Show fades it in and
 * out again.
 */
#include "puzzles/common/show_hint.h"

#include "engine/render/sprite_renderer.h"

namespace veyla::puzzles {

ShowHint::ShowHint(SpriteRenderer& spriteRender, Sprite yellowHint, Sprite redHint)
    : spriteRender(spriteRender), originalColor(spriteRender.GetColor()), yellowHint(yellowHint), redHint(redHint) {}

void ShowHint::DoShowHint(float delay, int hintNum) {
    spriteRender->SetSprite(hintNum >= 1 ? yellowHint : redHint);
    After(delay, &ShowHint::Show);
}

void ShowHint::Show() {
    Tweens::KillOn(spriteRender);
    GetObject().SetActive(true);
    spriteRender->SetColor(originalColor.WithAlpha(0));
    FadeTo(spriteRender, 1, FADE_SECONDS);
    // The delay lasts as long as the fade in, so the marker peaks at 0.5 seconds and is gone at 1.
    fadeOut = FadeTo(spriteRender, 0, FADE_SECONDS).Delayed(FADE_SECONDS);
}

} // namespace veyla::puzzles

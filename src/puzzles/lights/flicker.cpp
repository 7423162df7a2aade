/*
 * Switches marks between their own alpha and full, either in the flashes of Flicker or by a slow
 * fade at the win.
 */
#include "puzzles/lights/flicker.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace veyla::puzzles {

AlphaBlink::AlphaBlink(const std::vector<Handle<SpriteRenderer>>& toBlink) {
    // Whatever alpha a sprite has now is the one that HideElements goes back to.
    for (const Handle<SpriteRenderer>& sprite : toBlink)
        marks.push_back({sprite, sprite->Alpha()});
}

void AlphaBlink::ShowElements() {
    for (const Mark& mark : marks)
        mark.sprite->SetAlpha(1);
}

void AlphaBlink::HideElements() {
    for (const Mark& mark : marks)
        mark.sprite->SetAlpha(mark.baseAlpha);
}

void AlphaBlink::DoWin() {
    // Starts the fade from the base alpha, even when a flash has just set the marks to 1.
    HideElements();
    for (const Mark& mark : marks)
        FadeTo(mark.sprite, 1, WIN_FADE_SECONDS).Eased(Ease::LINEAR);
}

Routine HalfFluorescent::Flicker() {
    while (true) {
        tube->SetAlpha(0);
        alphaBlink->HideElements();
        co_await Seconds(Random::Range(MIN_DARK_SECONDS, MAX_DARK_SECONDS));
        tube->SetAlpha(1);
        alphaBlink->ShowElements();
        co_await Seconds(FLASH_SECONDS);
    }
}

void HalfFluorescent::DoWin() {
    // Must come first, or the loop would go on setting the alphas during the fade.
    flickering.Stop();
    // Its marks come on with it, however the flicker left them.
    alphaBlink->DoWin();
    FadeTo(tube, 1, AlphaBlink::WIN_FADE_SECONDS).Eased(Ease::LINEAR);
}

} // namespace veyla::puzzles

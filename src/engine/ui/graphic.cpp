/*
 * Tweens a graphic's alpha or its whole colour; the colour includes alpha, so both tweens at once
 * would compete for it.
 */
#include "engine/ui/graphic.h"

namespace veyla {

Tween FadeTo(Handle<Graphic> graphic, float alpha, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween ColorTo(Handle<Graphic> graphic, Color color, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

} // namespace veyla

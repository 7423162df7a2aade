/*
 * Walks from an object up through its parents to work out what the groups above do to it and which
 * part of the screen the masks leave it. Nothing is cached, so a changed group or mask counts from
 * the next call.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace veyla {

CanvasGroupSettings CanvasGroup::EffectOn(const Object& object) {
    CanvasGroupSettings effect;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const CanvasGroup* group = above->Get<CanvasGroup>(); group && group->IsEnabled()) {
            // Alphas multiply, so 0.5 inside 0.5 gives 0.25.
            effect.alpha *= group->Alpha();
            effect.interactable &= group->IsInteractable();
            effect.blocksPointer &= group->BlocksPointer();
        }
    }
    return effect;
}

Tween FadeTo(Handle<CanvasGroup> group, float alpha, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Rect Mask::WindowOf(const Object& object) {
    Rect window{{0, 0}, Screen::Size()};
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const Mask* mask = above->Get<Mask>(); mask && mask->IsEnabled())
            window = window.Intersection(ScreenRect(*above));
        // Checked after the mask, so a mask on the canvas's own object still clips.
        if (above->Get<Canvas>())
            break;
    }
    return window;
}

} // namespace veyla

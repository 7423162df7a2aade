/*
 * Swings the alpha of a sprite or graphic back and forth, a step each frame, turning `dir` at each
 * end.
 */
#include "framework/effects/alpha_oscillators.h"

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace veyla {

void SpriteAlphaOscillator::OnUpdate() {
    auto* sprite = GetObject().Get<SpriteRenderer>();
    if (!sprite)
        return;
    float alpha = sprite->Alpha() + Clock::Delta() * speed * dir;
    // startValue is the upper limit. If it is 1, an alpha of 1.02 is set back to 1 and the
    // direction turns.
    if (alpha > startValue || alpha < endValue) {
        alpha = alpha > startValue ? startValue : endValue;
        dir = -dir;
    }
    sprite->SetAlpha(alpha);
}

void EasedAlphaOscillator::OnUpdate() {
    constexpr float NEAR_ENOUGH = 0.01f;
    auto* graphic = GetObject().Get<Graphic>();
    if (!graphic)
        return;
    const float step = Clock::Delta() * speed;
    const float before = graphic->Alpha();
    const float target = GetAlphaDestiny();
    currentTime += step;
    // Blends from the present alpha, not the first, with a weight that grows each frame, and
    // arrives at the latest when currentTime reaches 1.
    float alpha = Lerp(before, target, Clamp01(currentTime));
    // A step longer than NEAR_ENOUGH never passes the first test, and turns only on arriving.
    if (std::abs(target - (before + step * dir)) <= NEAR_ENOUGH || alpha == target) {
        alpha = target;
        currentTime = 0;
        dir = -dir;
    }
    graphic->SetAlpha(alpha);
}

} // namespace veyla

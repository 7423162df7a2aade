#pragma once

#include "engine/core/component.h"

namespace veyla {

struct Oscillation {
    /// The upper end of the swing.
    float startValue = 1;
    float endValue = 0.5f;
    float speed = 0.1f;
    /// 1 or -1.
    float dir = -1;
};

/// While enabled, swings the alpha of its object's sprite evenly, at `speed` a second, and downwards first.
class SpriteAlphaOscillator : public Component, public Oscillation {
public:
    explicit SpriteAlphaOscillator(const Oscillation& swing = {}) : Oscillation(swing) {}

private:
    void OnUpdate() override;
};

/// While enabled, eases the alpha of its object's text or image to `startValue`, then to `endValue`, and so on. A
/// swing takes at most 1 / `speed` seconds.
class EasedAlphaOscillator : public Component, public Oscillation {
public:
    explicit EasedAlphaOscillator(const Oscillation& swing = {}) : Oscillation(swing) {}

    float GetAlphaDestiny() const { return dir > 0 ? endValue : startValue; }

private:
    void OnUpdate() override;

    float currentTime = 0;
};

// Texts on a canvas, texts in the world and images are all graphics.
using TextAlphaOscillator = EasedAlphaOscillator;
using TextMeshAlphaOscillator = EasedAlphaOscillator;
using ImageAlphaOscillator = EasedAlphaOscillator;

} // namespace veyla

/*
 * Forwards each call to the engine's Evaluate with one fixed Ease, so no curve formula lives here
 * and nothing is remembered between calls. The functions pass t on as it comes, so the caller
 * turns time into a share first: half a second into a two-second move is t = 0.25, for which a
 * quadratic ease-in gives 0.0625.
 */
#pragma once

#include "engine/core/ease.h"

namespace veyla {

/// The power curves by name, for code that eases without a tween. Each takes 0..1 to 0..1.
struct EasingUtils {
    static float Linear(float t) { return Evaluate(Ease::LINEAR, t); }
    static float EaseInQuad(float t) { return Evaluate(Ease::IN_QUAD, t); }
    static float EaseOutQuad(float t) { return Evaluate(Ease::OUT_QUAD, t); }
    static float EaseInOutQuad(float t) { return Evaluate(Ease::IN_OUT_QUAD, t); }
    static float EaseInCubic(float t) { return Evaluate(Ease::IN_CUBIC, t); }
    static float EaseOutCubic(float t) { return Evaluate(Ease::OUT_CUBIC, t); }
    static float EaseInOutCubic(float t) { return Evaluate(Ease::IN_OUT_CUBIC, t); }
    static float EaseInQuart(float t) { return Evaluate(Ease::IN_QUART, t); }
    static float EaseOutQuart(float t) { return Evaluate(Ease::OUT_QUART, t); }
    static float EaseInOutQuart(float t) { return Evaluate(Ease::IN_OUT_QUART, t); }
    static float EaseInQuint(float t) { return Evaluate(Ease::IN_QUINT, t); }
    static float EaseOutQuint(float t) { return Evaluate(Ease::OUT_QUINT, t); }
    static float EaseInOutQuint(float t) { return Evaluate(Ease::IN_OUT_QUINT, t); }
};

} // namespace veyla

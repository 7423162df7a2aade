/*
 * Shapes progress from 0 to 1 with easing curves. Evaluate splits the enum value into a family and
 * a form, then derives the OUT and IN_OUT forms from the family's single easing-in function.
 */
#include "engine/core/ease.h"

#include "engine/core/math.h"

#include <array>

namespace veyla {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

template <int EXPONENT>
float Power(float t) {
    if constexpr (EXPONENT == 1)
        return t;
    else
        return t * Power<EXPONENT - 1>(t);
}

float Circle(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    // Dips below 0 before rising: at t = 0.5 it gives about -0.088.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    constexpr float DECAY = 10;
    return std::exp2(DECAY * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// Parabolic hops, each half as long as the next.
float Bounce(float t) {
    struct Hop {
        float middle;
        float halfLength;
    };
    constexpr float SPAN = 2.75f;
    constexpr std::array<Hop, 4> HOPS{{{0.125f, 0.125f}, {0.5f, 0.25f}, {1.25f, 0.5f}, {SPAN, 1}}};
    const float x = t * SPAN;
    // The search always succeeds: x stays below 2.75 and the last hop reaches to 3.75.
    const Hop& hop = *std::ranges::find_if(HOPS, [x](const Hop& h) { return x <= h.middle + h.halfLength; });
    return Power<2>(hop.halfLength) - Power<2>(x - hop.middle);
}

/// There, back and there again.
float Flash(float t) {
    constexpr float SWINGS = 3;
    // Peaks at t = 1/3 and 1, and touches 0 at 2/3.
    return Power<2>(1 - std::abs(std::fmod(t * SWINGS, 2.0f) - 1));
}

/// The easing-in form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr std::array FAMILIES{Sine, Power<2>, Power<3>, Power<4>, Power<5>, Circle, Back, Elastic, Bounce, Flash};

enum Form { IN, OUT, IN_OUT, FORM_COUNT };

} // namespace

float Evaluate(Ease ease, float t) {
    // LINEAR must leave here, as its value 30 would give index 10, past the end of FAMILIES.
    if (ease == Ease::LINEAR || t <= 0 || t >= 1)
        return Clamp01(t);
    // IN_OUT_CUBIC is 8: 8 / 3 picks family 2, Power<3>, and 8 % 3 picks form 2, IN_OUT.
    const auto curve = FAMILIES[static_cast<std::size_t>(ease) / FORM_COUNT];
    switch (static_cast<int>(ease) % FORM_COUNT) {
    case IN:
        return curve(t);
    case OUT:
        return 1 - curve(1 - t);
    default:
        // Two half-size copies meet at 0.5; IN_OUT_QUAD at 0.75 gives 1 - 0.25 / 2 = 0.875.
        return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    }
}

} // namespace veyla

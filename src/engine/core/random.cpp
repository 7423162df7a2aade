/*
 * Advances one shared state by a step for each number drawn and cuts the result to the range asked
 * for, so the order of calls decides which caller gets which number.
 */
#include "engine/core/random.h"

namespace veyla {

int Random::Range(int min, int max) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min)
        return min;
    // Counted in 64 bits, since the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Current().Next() % count));
}

float Random::Range(float min, float max) {
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1 and `max`
    // can be reached.
    constexpr std::uint64_t FLOAT_STEPS = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Current().Next() & FLOAT_STEPS) / FLOAT_STEPS);
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

} // namespace veyla

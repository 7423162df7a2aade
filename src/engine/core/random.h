#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

#include <cstdint>
#include <iterator>

namespace veyla {

/// The game's one random generator. A seed gives the same numbers on every machine.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    static void Reseed(std::uint64_t seed) { Current().state = seed; }

    /// From `min` up to but not including `max`; `min` when there is nothing between.
    static int Range(int min, int max);
    /// From `min` up to and including `max`.
    static float Range(float min, float max);
    /// From 0 to 1.
    static float Value() { return Range(0.0f, 1.0f); }

    /// One element of a list that is not empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

} // namespace veyla

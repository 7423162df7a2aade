#pragma once

#include "engine/core/random.h"

#include <numeric>
#include <optional>
#include <span>

namespace veyla::chat {

/// A random index, each as likely as its weight; none when the weights add up to nothing.
inline std::optional<int> PickByWeight(std::span<const int> weights) {
    int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (int index = 0; index < std::ssize(weights); ++index) {
        draw -= weights[index];
        if (draw < 0)
            return index;
    }
    return std::nullopt;
}

} // namespace veyla::chat

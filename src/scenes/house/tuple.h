/*
 * Holds two values for good, with equality and a hash over both, so that a pair can serve as a
 * key.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace veyla::scenes::PathfindingUtils {

/// A pair that cannot change. `auto [a, b] = tuple` unpacks it too.
template <class First, class Second>
struct Tuple {
    const First item1;
    const Second item2;

    static Tuple Create(First first, Second second) { return {std::move(first), std::move(second)}; }

    template <class Action>
    void Unpack(Action&& action) const {
        std::forward<Action>(action)(item1, item2);
    }

    std::size_t Hash() const {
        constexpr std::size_t SEED = 8993;
        constexpr std::size_t FACTOR = 23;
        // The first hash is weighted, so order counts: hashes 1 and 2 give 8993 + 23 + 2 = 9018,
        // while 2 and 1 give 9040. Different pairs can still collide.
        return SEED + FACTOR * std::hash<First>{}(item1) + std::hash<Second>{}(item2);
    }

    std::string ToString() const { return fmt::format("Tuple({0}, {1})", item1, item2); }
    bool operator==(const Tuple&) const = default;
};

} // namespace veyla::scenes::PathfindingUtils

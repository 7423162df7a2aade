#pragma once

namespace veyla::story {

/// Saves hold these numbers.
enum class TextSpeed { DEFAULT = 0, SLOW = 1, FAST = 2, SLOWEST = 3, FASTEST = 4 };

} // namespace veyla::story

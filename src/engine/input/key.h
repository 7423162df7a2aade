#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veyla {

/// The keys that the game can tell apart. Escape is also a phone's back key.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DIGIT_0, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LEFT, RIGHT, UP, DOWN,
    RETURN, ESCAPE, SPACE, TAB, BACKSPACE, DELETE, HOME, END, PAGE_UP, PAGE_DOWN,
    SHIFT, CONTROL, ALT, BACK_QUOTE,
    COUNT,
};
// clang-format on

/// The key called "A", "7", "F3", "Left", "Return", "PageUp" and so on. Case is ignored.
std::optional<Key> KeyNamed(std::string_view name);

} // namespace veyla

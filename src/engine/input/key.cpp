/*
 * Finds a key by the place of its name in one table, so the names must stand in the order of Key.
 * The static_assert checks only how many there are: two swapped names would still compile and give
 * each other's key.
 */
#include "engine/input/key.h"

#include "engine/core/names.h"

#include <array>

namespace veyla {

namespace {

// clang-format off
constexpr auto KEY_NAMES = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down",
    "Return", "Escape", "Space", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "Shift", "Control", "Alt", "BackQuote",
});
// clang-format on
static_assert(KEY_NAMES.size() == static_cast<std::size_t>(Key::COUNT));

} // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    return ParseEnum<Key>(name, KEY_NAMES);
}

} // namespace veyla

#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Readers for the plain words and numbers that scripts, saves and server replies are made of. Trim and Split give views
// into the text, and only ASCII blanks count as white space. For text of any script, with white space of every kind and
// lengths in UTF-16 units, see engine/text/unicode.h.
namespace veyla::dialogue {

/// The text without the blanks, tabs and line breaks around it.
std::string_view Trim(std::string_view text);

/// The parts between the separators, empty ones included; there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Strict readers that ignore the system's locale: all of the text, but for blanks around it, must be the value.
std::optional<float> ParseNumber(std::string_view text);
std::optional<int> ParseInteger(std::string_view text);

/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace veyla::dialogue

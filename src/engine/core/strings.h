#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Readers for the plain words and numbers that scripts, saves, content and server replies are made of. Texts are
// UTF-8, and the parts that these give back are views into the text they were given. For lengths in UTF-16 units and
// letter case, see engine/text/unicode.h.
namespace veyla {

/// Without white space of any script at either end.
std::string_view Trim(std::string_view text);

/// The parts between the separators, empty ones included, so there is always one part more than there are separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

/// What comes before the first separator and what comes after it, both trimmed; the second is empty without one.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::string_view separator);

/// The parts between the separators, trimmed, for terse lists such as "1-4 6*2" or "a and b". Unlike `Split`, an empty
/// text has none, a separator at the end starts none, and blanks around a separator belong to it.
std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Strict and the same in every locale: all of the text, but for white space around it and one leading "+", must be
/// the number.
template <class Number>
std::optional<Number> ParseNumberAs(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return number;
}

inline std::optional<float> ParseNumber(std::string_view text) {
    return ParseNumberAs<float>(text);
}

inline std::optional<int> ParseInteger(std::string_view text) {
    return ParseNumberAs<int>(text);
}

/// "True" or "False" in any letter case, with white space around it or none.
std::optional<bool> ParseBool(std::string_view text);

} // namespace veyla

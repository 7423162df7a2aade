/*
 * Strict readers for numbers and truth values, built on `Trim`, and a splitter. A text that does
 * not fit as a whole yields no value, never a partial one or a default.
 */
#include "dialogue/parsing.h"

#include "engine/text/unicode.h"

#include <charconv>

namespace veyla::dialogue {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` refuses a leading plus, so one is dropped: "+5" gives 5. "+-5" keeps its
    // plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // "12px" stops short of the end, and a number out of range sets `ec`; both give nothing.
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return number;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    // Needed because `substr` throws when it starts at `npos`.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a,,b" gives "a", "" and "b", and "a," gives
    // "a" and "".
    parts.push_back(text);
    return parts;
}

std::optional<float> ParseNumber(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<int> ParseInteger(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (unicode::EqualsIgnoringAsciiCase(Trim(text), "true"))
        return true;
    if (unicode::EqualsIgnoringAsciiCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

} // namespace veyla::dialogue

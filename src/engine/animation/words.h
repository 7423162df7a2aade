#pragma once

#include "engine/resources/json.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

// For reading the terse texts inside animation data.

namespace veyla {

struct BadWords : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs a reader, and reports the BadWords that it throws at the place of `source`.
template <class Reader>
void ReadWords(const Json& source, Reader read) {
    try {
        read();
    } catch (const BadWords& problem) {
        source.Report(problem.what());
    }
}

inline std::string_view WithoutBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// What comes before the first separator and what comes after it, trimmed.
inline std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    const std::size_t place = text.find(separator);
    return {WithoutBlanks(text.substr(0, place)),
            place == text.npos ? "" : WithoutBlanks(text.substr(place + separator.size()))};
}

/// The parts between the separators, trimmed. Unlike `unicode::Split`, an empty text has none and a separator at the
/// end starts none.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (text = WithoutBlanks(text); !text.empty();) {
        const auto [part, rest] = SplitAt(text, separator);
        parts.push_back(part);
        text = rest;
    }
    return parts;
}

template <class Number>
Number ReadNumber(std::string_view text) {
    text = WithoutBlanks(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw BadWords("\"" + std::string(text) + "\" is not a number");
    return number;
}

} // namespace veyla

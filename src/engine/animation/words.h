#pragma once

#include "engine/core/strings.h"
#include "engine/resources/json.h"

#include <optional>
#include <stdexcept>
#include <string_view>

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

template <class Number>
Number ReadNumber(std::string_view text) {
    const std::optional<Number> number = ParseNumberAs<Number>(text);
    if (!number)
        throw BadWords("\"" + std::string(Trim(text)) + "\" is not a number");
    return *number;
}

} // namespace veyla

#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace veyla::baker {

/// A fault in a source, worded for the person who wrote it.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A fault whose message already starts with the file and the line.
class PlacedError : public std::runtime_error {
public:
    PlacedError(const std::string& file, int line, const BakeError& error)
        : std::runtime_error(fmt::format("{}:{}: {}", file, line, error.what())) {}
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw BakeError(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace veyla::baker

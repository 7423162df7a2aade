#pragma once

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace veyla {

/// Watches the log. An error that the test has not taken by the end fails it.
class LoggedErrors {
public:
    LoggedErrors() = default;
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    ~LoggedErrors() {
        for (const std::string& error : errors)
            ADD_FAILURE() << "Unexpected error in the log: " << error;
    }

    /// Takes the errors so far that contain `text`, and says how many there were.
    std::size_t Take(std::string_view text = "") {
        return std::erase_if(errors, [text](const std::string& error) { return error.find(text) != error.npos; });
    }

    /// Whether a line of any level has contained `text`.
    bool Saw(std::string_view text) const { return everything.find(text) != everything.npos; }

private:
    std::vector<std::string> errors;
    std::string everything;
    LogHook hook{[this](LogLevel level, std::string_view line) {
        everything.append(line).push_back('\n');
        if (level == LogLevel::ERROR)
            errors.emplace_back(line);
    }};
};

} // namespace veyla

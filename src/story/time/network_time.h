#pragma once

#include "engine/core/clock.h"

#include <chrono>
#include <optional>
#include <string>

namespace veyla::story {

struct TimeServer {
    /// "HOST" or "HOST:PORT"; empty for none.
    std::string address;
    std::chrono::milliseconds timeout{3000};
};

/// Asks the server for the time by SNTP: three tries, repeated only after a time-out. Nothing when it stays silent
/// or its reply is unsound. It blocks, and may run on any thread.
std::optional<UtcTime> GetNetworkTime(const TimeServer& server);

} // namespace veyla::story

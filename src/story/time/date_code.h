#pragma once

#include "engine/core/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace veyla::story {

/// The stored form of a moment: a signed 64-bit decimal whose low 62 bits count 100 ns ticks of UTC since the year 1
/// and whose top bit is set.
std::string ToDateCode(UtcTime moment);
/// Nothing for "Unset" or any other text that is no date. Dates centuries away come back as merely very distant.
std::optional<UtcTime> FromDateCode(std::string_view code);

/// Whole seconds from one moment to a later one, held within 0 and the largest int.
int SecondsBetween(UtcTime earlier, UtcTime later);
/// The sum of two spans of seconds, held within the same bounds.
int AddSeconds(int first, int second);

} // namespace veyla::story

/*
 * Converts moments to and from their stored decimal code, and does arithmetic on seconds that
 * stops at its bounds instead of overflowing.
 */
#include "story/time/date_code.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <limits>

namespace veyla::story {

namespace {

using namespace std::chrono;

using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
using TickTime = sys_time<Ticks>;

constexpr TickTime FIRST_TICK = sys_days(1y / 1 / 1);
constexpr TickTime END_OF_CALENDAR = sys_days(10000y / 1 / 1);
// Any two moments between these can be subtracted without overflowing the clock's own unit.
constexpr TickTime EARLIEST = sys_days(1900y / 1 / 1);
constexpr TickTime LATEST = sys_days(2190y / 1 / 1);

constexpr std::int64_t TICK_BITS = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t LOCAL_KIND = std::numeric_limits<std::int64_t>::min();

int ClampSeconds(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

std::string ToDateCode(UtcTime moment) {
    // Setting the top bit makes the number negative: a count of 1 is written as
    // -9223372036854775807.
    return std::to_string((floor<Ticks>(moment) - FIRST_TICK).count() | LOCAL_KIND);
}

std::optional<UtcTime> FromDateCode(std::string_view code) {
    const std::optional<std::int64_t> word = ParseNumberAs<std::int64_t>(code);
    // The mask drops the two top bits, whatever they hold. The 62 bits left reach past the year
    // 10000, hence the check that follows.
    const TickTime moment = FIRST_TICK + Ticks(word.value_or(0) & TICK_BITS);
    if (!word || moment >= END_OF_CALENDAR) {
        return std::nullopt;
    }
    // The clamp comes before the conversion, since a distant year might not fit the clock's unit.
    return UtcTime(std::clamp(moment, EARLIEST, LATEST));
}

int SecondsBetween(UtcTime earlier, UtcTime later) {
    return ClampSeconds(duration_cast<seconds>(later - earlier).count());
}

int AddSeconds(int first, int second) {
    // Widened to 64 bits before adding, as the sum of two large ints could overflow.
    return ClampSeconds(std::int64_t{first} + second);
}

} // namespace veyla::story

/*
 * Keeps game time, unscaled time and real time side by side. BeginFrame adds a frame's length to
 * the running totals, and TakeFixedStep then spends the gathered game time in equal portions until
 * it returns false. RealTime and UtcNow follow the system's clocks, or the frame totals once a
 * virtual start is set.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>

namespace veyla {
namespace {

using Duration = std::chrono::duration<double>;

/// Unlike the standard steady clock, this one runs on while the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return Duration(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)).count();
}

UtcTime Later(UtcTime time, double seconds) {
    return time + std::chrono::round<UtcTime::duration>(Duration(seconds));
}

} // namespace

LocalTime ToLocalTime(UtcTime time) {
    // The C library counts years from 1900 and months from 0.
    constexpr int FIRST_YEAR = 1900;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {.year = local.tm_year + FIRST_YEAR,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .weekday = local.tm_wday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

Clock::Clock(std::optional<UtcTime> virtualStart) : virtualStart(virtualStart), launchedAt(SecondsSinceBoot()) {}

double Clock::RealTime() {
    const Clock& clock = Current();
    return clock.skipped + (clock.virtualStart ? clock.unscaledTime : SecondsSinceBoot() - clock.launchedAt);
}

void Clock::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stand still but not run backwards.
    Current().timeScale = std::max(scale, 0.0f);
}

UtcTime Clock::UtcNow() {
    const Clock& clock = Current();
    // RealTime already includes the skipped seconds, so only the other branch adds them.
    return clock.virtualStart ? Later(*clock.virtualStart, RealTime())
                              : Later(std::chrono::system_clock::now(), clock.skipped);
}

void Clock::BeginFrame(double seconds) {
    ++frame;
    unscaledTime += seconds;
    time += seconds * timeScale;
    unscaledDelta = static_cast<float>(seconds);
    delta = unscaledDelta * timeScale;

    // After a stall the fixed steps are dropped rather than made up, which would stall the next frame too.
    constexpr double LONGEST_BACKLOG = 0.5;
    // After a 2 second frame at scale 1, at most 0.5 seconds remain to be taken, about 25 steps of
    // 0.02.
    fixedTime = std::max(fixedTime, time - LONGEST_BACKLOG);
}

bool Clock::TakeFixedStep() {
    if (time - fixedTime < FIXED_STEP_SECONDS - TOLERANCE)
        return false;
    fixedTime += FIXED_STEP_SECONDS;
    return true;
}

} // namespace veyla

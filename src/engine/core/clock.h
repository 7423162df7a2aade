#pragma once

#include "engine/core/service.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace veyla {

using UtcTime = std::chrono::system_clock::time_point;

/// A moment on the calendar of the player's time zone.
struct LocalTime {
    int year = 0;
    int month = 1;   ///< 1 to 12
    int day = 1;     ///< 1 to 31
    int weekday = 0; ///< 0 is Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime ToLocalTime(UtcTime time);

/// The one source of time. All durations are in seconds.
class Clock : public Service<Clock> {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr float FIXED_STEP_SECONDS = 0.02f;
    /// Allowance for rounding when frames are summed, so that a wait of a whole number of frames takes that number.
    static constexpr double TOLERANCE = 1e-5;

    /// With a start date the clock is virtual: real time and the date move only with frames and with Skip.
    explicit Clock(std::optional<UtcTime> virtualStart = std::nullopt);

    /// The length of this frame in game time.
    static float Delta() { return Current().delta; }
    static float UnscaledDelta() { return Current().unscaledDelta; }
    /// Game time since launch. It follows the time scale and stands still while the application is paused.
    static double Time() { return Current().time; }
    static double UnscaledTime() { return Current().unscaledTime; }
    /// Monotonic time since launch, pauses and the device's sleep included.
    static double RealTime();
    static std::int64_t Frame() { return Current().frame; }

    static float TimeScale() { return Current().timeScale; }
    static void SetTimeScale(float scale);

    /// The device's date, which the player can change.
    static UtcTime UtcNow();
    static LocalTime LocalNow() { return ToLocalTime(UtcNow()); }
    static bool IsVirtual() { return Current().virtualStart.has_value(); }

    void BeginFrame(double seconds);
    /// Takes one fixed step out of the game time that has gathered; false when there is not enough.
    bool TakeFixedStep();
    /// Lets real time pass without a frame, as while the application is suspended.
    void Skip(double seconds) { skipped += seconds; }

private:
    std::optional<UtcTime> virtualStart;
    double launchedAt;
    double skipped = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    std::int64_t frame = 0;
};

} // namespace veyla

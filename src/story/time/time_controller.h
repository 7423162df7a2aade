#pragma once

#include "engine/core/component.h"
#include "story/time/comeback.h"
#include "story/time/network_time.h"

#include <future>
#include <optional>

namespace veyla::story {

struct UserDataRetrievedEvent;

/// A span as a clock shows it. The hours have no bound.
struct ClockReading {
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SECONDS_PER_HOUR = 3600;

    static constexpr ClockReading Of(int totalSeconds) {
        return {totalSeconds / SECONDS_PER_HOUR, totalSeconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                totalSeconds % SECONDS_PER_MINUTE};
    }

    bool operator==(const ClockReading&) const = default;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// The run's one trusted clock, and the two counts that are part of the story: the time that the player has stayed
/// and the time spent away.
class TimeController : public Singleton<TimeController> {
public:
    explicit TimeController(TimeServer server = {}) : server(std::move(server)) {}

    /// A network's time further than this from the device's is believed only if it makes an absence that can be
    /// right: none before the last session's end, and none longer than the longest.
    static constexpr std::chrono::hours MAX_CLOCK_DISAGREEMENT{24};
    /// No threshold lies beyond a year. A longer absence cannot be told from a clock that is years off, and is
    /// believed only when the network's time and the device's agree on it.
    static constexpr std::chrono::days MAX_ABSENCE{366};

    /// The network's time at launch, or else the device's, plus the real time since: changing the device's date
    /// does not move it. The query runs beside the frames, which never wait for it; until it answers, this is the
    /// device's time, and once it has, the network's.
    UtcTime GetSecureNow() const;
    /// A session cannot end before the game began. The debug menu's time buttons move it back a little all the same.
    static constexpr std::chrono::days END_BEFORE_START_TOLERANCE{31};

    /// The whole seconds from a session's end to now; 0 for an absence that cannot be right (one that ends before
    /// it begins, or begins long before the game did), which is logged.
    int SecondsAwaySince(UtcTime sessionEnd) const;
    /// Whether the time server's answer has come, believed or not.
    bool HasAskedTheNetwork() const { return !query.valid(); }
    /// What to store as the end of the session that runs now, after `stored`: never a moment before it, unless the
    /// network's time and the device's agree that it lies ahead of them; and never a moment so long after it that the
    /// absence would not have been believed.
    UtcTime SessionEndAfter(std::optional<UtcTime> stored) const;

    /// Measures the seconds since the last session ended, and counts on from there unless a session is running.
    int InitializeTimeAway();
    void StopCountingTimeAway() { away.isOn = false; }
    /// Zeroes and stops the time away, and returns that 0.
    int ResetTimeAway();
    int GetCurrentAway() const { return currentAway; }
    /// The stored total plus the current absence.
    int GetTotalAway() const { return totalAway; }

    /// In a session: takes up the stored time stayed, announces it, and counts on from there.
    void ResumeTimeStayed();
    void LoadTimeStayed();
    void StartCountingTimeStayed();
    void StopCountingTimeStayed() { stayed = {}; }
    void ResetTimeStayed() { totalStayed = 0; }
    int GetTotalStayed() const { return totalStayed; }
    ClockReading GetStayed() const { return ClockReading::Of(totalStayed); }

    /// Nothing before the first session.
    static std::optional<UtcTime> InitializeStartGameDate();
    /// The part of the final score that the total time away earns: 25, 20, 15, 10 or 5.
    static int GetFinalPunctuation();

    /// The server's data file may replace these for the rest of the run.
    TimingValues timingValues;

private:
    /// Gathers frames into seconds, at most one a frame.
    struct SecondCounter {
        bool Advance(float frameSeconds);

        bool isOn = false;
        float fraction = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnUserDataRetrievedEvent(const UserDataRetrievedEvent&) { InitializeTimeAway(); }
    void OnPauseChanged(bool isPaused);
    void AdoptNetworkTime(const std::optional<UtcTime>& found);
    /// Whether so long a span from a session's end to now cannot be right.
    bool IsBeyondBelief(UtcTime sessionEnd, UtcTime now) const;
    /// Tells the clocks the time stayed as it is now.
    void AnnounceStayed();

    TimeServer server;
    /// Gives the network's time as it was at creation.
    std::future<std::optional<UtcTime>> query;
    UtcTime initialInternetTime;
    double gameStartupTimeOffset = 0;
    /// The network's time has come and agrees with the device's.
    bool isNowConfirmed = false;

    SecondCounter stayed;
    SecondCounter away;
    int totalStayed = 0;
    int currentAway = 0;
    int totalAway = 0;
};

} // namespace veyla::story

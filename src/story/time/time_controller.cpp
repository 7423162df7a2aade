/*
 * Keeps the game's own idea of now and derives the time away from it, next to a count of the time
 * stayed. Now is a start moment, first the device's and later perhaps a time server's, plus the
 * real time elapsed since. InitializeTimeAway works out the absence from the stored end of the
 * last session, and between such calls the per-frame counters carry it on by whole seconds. The
 * counted seconds reach the clocks as queued events.
 */
#include "story/time/time_controller.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "story/saves/platform_link.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/date_code.h"
#include "story/time/time_events.h"

#include <array>
#include <thread>

namespace veyla::story {

namespace {

struct ScoreLevel {
    int fromSecondsAway;
    int punctuation;
};

constexpr std::array<ScoreLevel, 5> SCORE_LEVELS{{{0, 25}, {1800, 20}, {7200, 15}, {21600, 10}, {86400, 5}}};

/// A silent server takes nine seconds, which neither the first picture nor closing the game should wait for.
std::future<std::optional<UtcTime>> QueryInBackground(const TimeServer& server) {
    const auto began = std::chrono::steady_clock::now();
    std::packaged_task<std::optional<UtcTime>()> task([server, began]() -> std::optional<UtcTime> {
        const std::optional<UtcTime> found = GetNetworkTime(server);
        if (!found) {
            return std::nullopt;
        }
        // Takes the waiting time off again, so the result belongs to the moment the query began.
        // OnCreate notes its startup offset just before that, so AdoptNetworkTime can replace the
        // start moment and leave the offset alone.
        return *found - std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    });
    auto result = task.get_future();
    // The thread can be detached because the task holds copies and needs no controller, and the
    // future of a packaged_task does not block when it is destroyed.
    std::thread(std::move(task)).detach();
    return result;
}

} // namespace

bool TimeController::SecondCounter::Advance(float frameSeconds) {
    if (!isOn) {
        return false;
    }
    fraction += frameSeconds;
    if (fraction < 1.0f) {
        return false;
    }
    // Keeps the remainder: 0.98 s and a frame of 0.05 s leave 0.03 s. One call yields one second
    // at most, so a frame of 3 s is paid out over this call and the next ones.
    fraction -= 1.0f;
    return true;
}

void TimeController::OnCreate() {
    GetObject().KeepAcrossScenes();
    initialInternetTime = Clock::UtcNow();
    gameStartupTimeOffset = Clock::RealTime();
    if (!server.address.empty()) {
        query = QueryInBackground(server);
    }
    Listen(&TimeController::OnUserDataRetrievedEvent);
    Application::PauseChanged().Connect(this, &TimeController::OnPauseChanged);
    InitializeTimeAway();
}

void TimeController::OnUpdate() {
    // The wait of zero does not hold up the frame. Taking the result leaves the future invalid, so
    // the answer is adopted only once.
    if (query.valid() && query.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        AdoptNetworkTime(query.get());
    }
    if (stayed.Advance(Clock::Delta())) {
        totalStayed = AddSeconds(totalStayed, 1);
        AnnounceStayed();
    }
    if (away.Advance(Clock::Delta())) {
        currentAway = AddSeconds(currentAway, 1);
        totalAway = AddSeconds(totalAway, 1);
        QueueEvent(UpdateAwayTimeEvent{.totalAwaySeconds = currentAway});
    }
}

void TimeController::OnPauseChanged(bool isPaused) {
    if (!isPaused) {
        InitializeTimeAway();
    }
}

void TimeController::AdoptNetworkTime(const std::optional<UtcTime>& found) {
    if (!found) {
        Log::Warning("No time from {}; going by the device's clock", server.address);
        return;
    }
    // A device may be years off, but so may a server: when the two disagree, the network's time must neither go
    // back before the last session's end, which a sound clock once gave, nor make an absence beyond belief.
    const auto disagreement =
        *found > initialInternetTime ? *found - initialInternetTime : initialInternetTime - *found;
    const std::optional<UtcTime> sessionEnd = FromDateCode(PlayerPrefsUtils::RetrieveLastSessionEndDate());
    // Disagreement alone does not rule the network out: its time is refused only if it also lies
    // before the last session's end or more than MAX_ABSENCE after it.
    if (disagreement > MAX_CLOCK_DISAGREEMENT && sessionEnd &&
        (*found < *sessionEnd || *found - *sessionEnd > MAX_ABSENCE)) {
        Log::Warning("The time from {} is {} h off the device's, and {} the last session's end; going by the "
                     "device's clock",
                     server.address, std::chrono::duration_cast<std::chrono::hours>(disagreement).count(),
                     *found < *sessionEnd ? "before" : "years after");
        return;
    }
    // A time adopted despite a large disagreement stays unconfirmed, so MAX_ABSENCE still limits
    // what counts as an absence.
    isNowConfirmed = disagreement <= MAX_CLOCK_DISAGREEMENT;
    initialInternetTime = *found;
    // The clocks of the time away go by it from now on. An absence already judged stays as it was.
    InitializeTimeAway();
}

UtcTime TimeController::GetSecureNow() const {
    const std::chrono::duration<double> elapsed(Clock::RealTime() - gameStartupTimeOffset);
    return initialInternetTime + std::chrono::round<std::chrono::microseconds>(elapsed);
}

bool TimeController::IsBeyondBelief(UtcTime sessionEnd, UtcTime now) const {
    return now > sessionEnd && now - sessionEnd > MAX_ABSENCE && !isNowConfirmed;
}

int TimeController::SecondsAwaySince(UtcTime sessionEnd) const {
    const UtcTime now = GetSecureNow();
    const std::optional<UtcTime> gameStart = InitializeStartGameDate();
    if (now < sessionEnd || (gameStart && sessionEnd < *gameStart - END_BEFORE_START_TOLERANCE)) {
        Log::Warning("The last session ends after now or long before the game began, which cannot be right; it "
                     "counts as no absence");
        return 0;
    }
    if (IsBeyondBelief(sessionEnd, now)) {
        Log::Warning("The last session ends more than {} days before now by a clock that nothing confirms, which "
                     "cannot be right; it counts as no absence",
                     MAX_ABSENCE.count());
        return 0;
    }
    return SecondsBetween(sessionEnd, now);
}

UtcTime TimeController::SessionEndAfter(std::optional<UtcTime> stored) const {
    const UtcTime now = GetSecureNow();
    if (!stored) {
        return now;
    }
    // A clock that is behind now must not make the next absence longer than it is, nor one that is years ahead
    // make every later absence none.
    if (now < *stored) {
        // A stored end ahead of now is kept, unless now is confirmed and the end is further ahead
        // than two clocks may disagree.
        return isNowConfirmed && *stored - now > MAX_CLOCK_DISAGREEMENT ? now : *stored;
    }
    // An end too old to believe is kept as well, so that a doubtful now does not replace it.
    return IsBeyondBelief(*stored, now) ? *stored : now;
}

// Replaces the counts instead of adding to them, so it can run again after a pause or a new
// network time. Without both stored dates there is no absence, and while the playing flag is set
// the absence is not counted on.
int TimeController::InitializeTimeAway() {
    const std::optional<UtcTime> sessionEnd = FromDateCode(PlayerPrefsUtils::RetrieveLastSessionEndDate());
    const bool hasBeenAway = sessionEnd && InitializeStartGameDate();
    currentAway = hasBeenAway ? SecondsAwaySince(*sessionEnd) : 0;
    away.isOn = hasBeenAway && !PlayerPrefsUtils::RetrieveFlagIsPlaying();
    totalAway = PlayerPrefsUtils::TotalTimeAwayWith(currentAway);
    return currentAway;
}

int TimeController::ResetTimeAway() {
    currentAway = 0;
    totalAway = 0;
    // Without this the next full second would count both up again from 0.
    StopCountingTimeAway();
    return currentAway;
}

void TimeController::ResumeTimeStayed() {
    if (PlayerPrefsUtils::RetrieveFlagIsPlaying()) {
        LoadTimeStayed();
        StartCountingTimeStayed();
        // The chat's clock is drawn before the session begins, with what the counters held until now.
        AnnounceStayed();
    }
}

void TimeController::AnnounceStayed() {
    const ClockReading now = GetStayed();
    QueueEvent(UpdateStayedTimeEvent{.hours = now.hours, .minutes = now.minutes, .seconds = now.seconds});
}

void TimeController::LoadTimeStayed() {
    totalStayed = std::max(0, PlayerPrefsUtils::RetrieveTotalTimeStayed());
}

void TimeController::StartCountingTimeStayed() {
    StopCountingTimeAway();
    // The new counter also drops the fraction of a second left in the old one.
    stayed = {.isOn = true};
}

// Only reads the stored date and sets nothing; callers must expect no value.
std::optional<UtcTime> TimeController::InitializeStartGameDate() {
    return FromDateCode(PlayerPrefsUtils::RetrieveGameStartDate());
}

int TimeController::GetFinalPunctuation() {
    const int secondsAway = PlayerPrefsUtils::RetrieveTotalTimeAway();
    // The levels rise, so the last one reached wins: 8000 s passes 0, 1800 and 7200 and gives 15.
    // A negative time would keep the first level's 25.
    int punctuation = SCORE_LEVELS.front().punctuation;
    for (const ScoreLevel& level : SCORE_LEVELS) {
        if (secondsAway >= level.fromSecondsAway) {
            punctuation = level.punctuation;
        }
    }
    return punctuation;
}

} // namespace veyla::story

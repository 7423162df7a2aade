/*
 * Shows times as text and switches between two clocks. The two text components write their value
 * as soon as they are enabled and then follow the time controller's events until they are
 * disabled, while ChangeTimer keeps one of two objects active and names it in its label.
 */
#include "story/time/clocks/text_clocks.h"

#include "engine/ui/text.h"
#include "framework/utilities/utils.h"

#include <fmt/core.h>

namespace veyla::story {

std::string FormatClockReading(const ClockReading& reading) {
    return fmt::format("{:02}:{:02}:{:02}", reading.hours, reading.minutes, reading.seconds);
}

void UpdateTimeText::OnEnable() {
    Listen(&UpdateTimeText::OnUpdateStayedTimeEvent);
    timeText->SetText(FormatClockReading(TimeController::instance->GetStayed()));
}

void UpdateTimeText::OnDisable() {
    StopListening(this, &UpdateTimeText::OnUpdateStayedTimeEvent);
}

void UpdateTimeText::OnUpdateStayedTimeEvent(const UpdateStayedTimeEvent& event) {
    timeText->SetText(FormatClockReading({event.hours, event.minutes, event.seconds}));
}

void ShowAwayTimeText::OnEnable() {
    // This call does more than read: it works out the absence afresh and sets the controller's
    // current and total time away, and whether they count on.
    Show(TimeController::instance->InitializeTimeAway());
    Listen(&ShowAwayTimeText::OnUpdateAwayTimeEvent);
}

void ShowAwayTimeText::OnDisable() {
    StopListening(this, &ShowAwayTimeText::OnUpdateAwayTimeEvent);
}

void ShowAwayTimeText::Show(int seconds) {
    timeText->SetText(shortVersion ? FormatClockReading(ClockReading::Of(seconds))
                                   : Utils::TotalSecondsToFormattedTime(seconds));
}

void ShowAwayTimeText::DoResetAwayTimeText() {
    // The controller's away counter stops too, so it does not count on from the zero shown here.
    timeText->SetText(Utils::TotalSecondsToFormattedTime(TimeController::instance->ResetTimeAway()));
}

void ChangeTimer::TimerPressed() {
    currentType = currentType == TimerType::STAY ? TimerType::AWAY : TimerType::STAY;
    Show();
}

void ChangeTimer::Show() {
    const bool isAway = currentType == TimerType::AWAY;
    timerText->SetText(isAway ? "AWAY" : "STAYED");
    stayTimer->SetActive(!isAway);
    awayTimer->SetActive(isAway);
}

} // namespace veyla::story

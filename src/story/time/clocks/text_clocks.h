#pragma once

#include "engine/core/component.h"
#include "story/time/clocks/clock_face.h"
#include "story/time/time_events.h"

namespace veyla {
class Text;
}

namespace veyla::story {

/// "01:02:03", with as many digits as the hours need.
std::string FormatClockReading(const ClockReading& reading);

/// Shows the time stayed as a text.
class UpdateTimeText : public Component {
public:
    explicit UpdateTimeText(Handle<Text> timeText) : timeText(timeText) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateStayedTimeEvent(const UpdateStayedTimeEvent& event);

    Handle<Text> timeText;
};

/// Shows the time since the last session as a text: "001h : 02m : 03s", or "01:02:03" in the short version.
class ShowAwayTimeText : public Component {
public:
    ShowAwayTimeText(Handle<Text> timeText, bool shortVersion) : timeText(timeText), shortVersion(shortVersion) {}

    /// Zeroes the time away itself, and shows that in the long form.
    void DoResetAwayTimeText();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateAwayTimeEvent(const UpdateAwayTimeEvent& event) { Show(event.totalAwaySeconds); }
    void Show(int seconds);

    Handle<Text> timeText;
    bool shortVersion;
};

/// A label that switches between a stayed clock and an away clock.
class ChangeTimer : public Component {
public:
    ChangeTimer(Handle<Text> timerText, Handle<Object> stayTimer, Handle<Object> awayTimer,
                TimerType currentType = TimerType::STAY)
        : timerText(timerText), stayTimer(stayTimer), awayTimer(awayTimer), currentType(currentType) {}

    void TimerPressed();

private:
    void OnEnable() override { Show(); }
    void Show();

    Handle<Text> timerText;
    Handle<Object> stayTimer;
    Handle<Object> awayTimer;
    TimerType currentType;
};

} // namespace veyla::story

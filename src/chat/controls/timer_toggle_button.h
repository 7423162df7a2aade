#pragma once

#include "story/time/clocks/digit_clocks.h"

namespace veyla {
class Text;
}

namespace veyla::chat {

/// Switches the chat's clock between the time stayed and the time away.
class TimerToggleButton : public Component {
public:
    TimerToggleButton(Handle<Text> timerText, Handle<Image> lever, Handle<story::PixelArtTimerController> timer)
        : timerText(timerText), lever(lever), timer(timer) {}

    void TimerPressed();

private:
    void OnEnable() override { Show(); }
    void Show();

    Handle<Text> timerText;
    Handle<Image> lever;
    Handle<story::PixelArtTimerController> timer;
    story::TimerType currentType = story::TimerType::STAY;
};

/// Fills the well of an instrument with the clock. All of the well is its switch.
TimerToggleButton& BuildClockInstrument(Object& well);

} // namespace veyla::chat

#pragma once

#include "engine/core/component.h"
#include "story/time/clocks/clock_face.h"
#include "story/time/time_events.h"

namespace veyla {
class Image;
}

namespace veyla::story {

struct ClockSettings {
    TimerType currentType = TimerType::STAY;
    /// A frozen stayed clock keeps the stored total that it started with.
    bool isClockFreezed = false;
    Color color = WHITE;
    ClockFace::Medium medium = ClockFace::Medium::IMAGES;
};

/// A digit clock of the time stayed or of the total time away. Once disabled it never runs again.
class ClockController : public Component {
public:
    ClockController(ClockFace face, const ClockSettings& settings) : face(std::move(face)), settings(settings) {}

    /// Shows the stored total.
    void ResetStayedTime();
    /// Shows 00:00:00.
    void ResetAwayTime();
    void DoUpdateTime(int totalSeconds) { face.Show(ClockFace::Capped(totalSeconds)); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdateStayedTimeEvent(const UpdateStayedTimeEvent& event);
    void OnUpdateAwayTimeEvent(const UpdateAwayTimeEvent&);
    Routine DisplayDots();

    ClockFace face;
    ClockSettings settings;
    bool isDotsInitialized = false;
};

/// Its object has the size ClockFace::SIZE and no background.
ClockController& BuildClock(Object& parent, std::string name, Placement placement, const ClockSettings& settings);

/// The chat screen's clock, which its toggle switches between the time stayed and, in red, the time away.
class PixelArtTimerController : public Component {
public:
    static constexpr Vec2 SIZE{51, 17};

    PixelArtTimerController(ClockFace face, Handle<Image> background);

    void ChangeTo(TimerType type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateStayedTimeEvent(const UpdateStayedTimeEvent& event);
    Routine DisplayDots();

    ClockFace face;
    Handle<Image> background;
    TimerType currentType = TimerType::STAY;
    RoutineHandle blinking;
};

/// Its object has the size PixelArtTimerController::SIZE and lets the pointer through.
PixelArtTimerController& BuildPixelArtTimer(Object& parent, Placement placement);

/// Moves the chat screen's clock and its toggle to where the screen's height leaves room for them.
class ClocksController : public Component {
public:
    /// `glitch` fills the gap that the taller screens have.
    ClocksController(Handle<Component> glitch, Handle<Object> timerAnchor, Handle<Object> toggleTimer)
        : glitch(glitch), timerAnchor(timerAnchor), toggleTimer(toggleTimer) {}

private:
    void OnStart() override;

    Handle<Component> glitch;
    Handle<Object> timerAnchor;
    Handle<Object> toggleTimer;
};

} // namespace veyla::story

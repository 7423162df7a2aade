/*
 * Feeds digit clocks from the time controller's events and the stored totals. ClockController has
 * its type settled when it is built and listens for one kind of event at most, while
 * PixelArtTimerController switches type at run time and filters the stayed events by it. The build
 * functions create the object first, because the face hangs its digits below it and the controller
 * is then added to that same object. ClocksController only places the chat's clock and toggle.
 */
#include "story/time/clocks/digit_clocks.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/ports.h"
#include "story/saves/player_prefs_utils.h"

#include <fmt/core.h>

namespace veyla::story {

namespace {

constexpr Color AWAY_COLOR = Color::Hex(0xEC0000);
constexpr const char* STAY_BACKGROUND = "clock/face/stay_background";
constexpr const char* AWAY_BACKGROUND = "clock/face/away_background";

struct ClockPlaces {
    float timerY;
    float toggleY;
};

constexpr ClockPlaces ON_SHORT_SCREEN{-11, 4.5f};
constexpr ClockPlaces ON_TALL_SCREEN{0, 7.5f};
/// In art pixels.
constexpr int TALL_SCREEN_HEIGHT = 170;

} // namespace

void ClockController::OnCreate() {
    // Without a time controller the digits keep the sprite they were built with until an event or
    // a reset arrives.
    if (settings.currentType == TimerType::AWAY && TimeController::instance) {
        DoUpdateTime(TimeController::instance->GetTotalAway());
    }
}

void ClockController::OnStart() {
    face.ShowDots(true, true);
    // The menus' clocks report what they start from on the debug screen; the scenes' sprite clocks do not.
    const bool reportsStart = settings.medium == ClockFace::Medium::IMAGES;
    if (settings.currentType == TimerType::AWAY) {
        if (reportsStart) {
            ScreenLogPort::Get().Send(fmt::format("ClockCtrl away: {}", PlayerPrefsUtils::RetrieveTotalTimeAway()));
        }
        Listen(&ClockController::OnUpdateAwayTimeEvent);
        return;
    }
    if (reportsStart) {
        ScreenLogPort::Get().Send(fmt::format("ClockCtrl stayed: {}", PlayerPrefsUtils::RetrieveTotalTimeStayed()));
    }
    ResetStayedTime();
    if (!settings.isClockFreezed) {
        Listen(&ClockController::OnUpdateStayedTimeEvent);
    }
}

// At most one of the two handlers was registered. That happens in OnStart and not on enabling, so
// a clock that is enabled again is not subscribed again.
void ClockController::OnDisable() {
    StopListening(this, &ClockController::OnUpdateStayedTimeEvent);
    StopListening(this, &ClockController::OnUpdateAwayTimeEvent);
}

void ClockController::ResetStayedTime() {
    DoUpdateTime(PlayerPrefsUtils::RetrieveTotalTimeStayed());
}

// Changes only the picture. The controller's counters are untouched, and its next away event shows
// their total again.
void ClockController::ResetAwayTime() {
    DoUpdateTime(0);
    face.ShowDots(true, true);
}

void ClockController::OnUpdateStayedTimeEvent(const UpdateStayedTimeEvent& event) {
    face.Show({event.hours, event.minutes, event.seconds});
}

void ClockController::OnUpdateAwayTimeEvent(const UpdateAwayTimeEvent&) {
    // The event carries the current absence alone, so the total is read from the controller.
    DoUpdateTime(TimeController::instance->GetTotalAway());
    // The first event starts the blinking and sets the flag in one step. A routine for each event
    // would leave many of them flipping the dots against each other.
    if (!std::exchange(isDotsInitialized, true)) {
        Start(DisplayDots());
    }
}

Routine ClockController::DisplayDots() {
    // Begins dark, because OnStart has left the dots lit. A full blink takes two waits of 0.5 s,
    // so one second.
    for (bool shown = false;; shown = !shown) {
        face.ShowDots(shown, shown);
        co_await Seconds(ClockFace::BLINK_SECONDS);
    }
}

ClockController& BuildClock(Object& parent, std::string name, Placement placement, const ClockSettings& settings) {
    placement.size = ClockFace::SIZE;
    Object& object = parent.AddChild(std::move(name), placement);
    return object.Add<ClockController>(ClockFace(object, settings.medium, settings.color), settings);
}

PixelArtTimerController::PixelArtTimerController(ClockFace face, Handle<Image> background)
    : face(std::move(face)), background(background) {}

void PixelArtTimerController::OnEnable() {
    Listen(&PixelArtTimerController::OnUpdateStayedTimeEvent);
    currentType = TimerType::STAY;
    face.Show(TimeController::instance->GetStayed());
    // Enabling can happen repeatedly, so the routine is restarted through its handle instead of a
    // second one being added.
    Restart(blinking, DisplayDots());
}

void PixelArtTimerController::OnDisable() {
    StopListening(this, &PixelArtTimerController::OnUpdateStayedTimeEvent);
}

// The away reading is taken once here and then stands still, as this clock does not listen for
// away events. The time stayed is asked for afresh, which makes up for the stayed events skipped
// in the meantime.
void PixelArtTimerController::ChangeTo(TimerType type) {
    currentType = type;
    const bool isAway = type == TimerType::AWAY;
    // Read only now: the chat is first enabled before the session's start has added the latest absence.
    const ClockReading away = ClockFace::Capped(PlayerPrefsUtils::RetrieveTotalTimeAway());
    background->SetSprite(isAway ? AWAY_BACKGROUND : STAY_BACKGROUND);
    face.SetColor(isAway ? AWAY_COLOR : WHITE);
    face.Show(isAway ? away : TimeController::instance->GetStayed());
    face.ShowDots(isAway && away.hours > 0, isAway && away.minutes > 0);
}

void PixelArtTimerController::OnUpdateStayedTimeEvent(const UpdateStayedTimeEvent& event) {
    if (currentType == TimerType::STAY) {
        face.Show({event.hours, event.minutes, event.seconds});
    }
}

Routine PixelArtTimerController::DisplayDots() {
    for (bool isOnBeat = false;; isOnBeat = !isOnBeat) {
        const bool shown = isOnBeat && currentType == TimerType::STAY;
        face.ShowDots(shown, shown);
        co_await Seconds(ClockFace::BLINK_SECONDS);
    }
}

PixelArtTimerController& BuildPixelArtTimer(Object& parent, Placement placement) {
    placement.size = PixelArtTimerController::SIZE;
    Image& background =
        AddImage(parent, "PixelArtTimer", placement, {.sprite = STAY_BACKGROUND, .blocksPointer = false});
    Object& object = background.GetObject();
    return object.Add<PixelArtTimerController>(ClockFace(object, ClockFace::Medium::IMAGES, WHITE), background);
}

void ClocksController::OnStart() {
    // How many whole times the height holds the art's lines. Unlike the camera's scale this may be 0, and a screen
    // that low counts as tall.
    const int units = Screen::Height() / Camera::LINES_PER_PIXEL_SCALE;
    // With a quotient of 2 a tall screen needs 340 lines, so 339 still counts as short. With 0 the
    // bound is 0 and is met by any height.
    const bool isTall = Screen::Height() >= TALL_SCREEN_HEIGHT * units;
    const ClockPlaces& places = isTall ? ON_TALL_SCREEN : ON_SHORT_SCREEN;
    glitch->SetEnabled(isTall);
    timerAnchor->SetAnchoredPosition({timerAnchor->AnchoredPosition().x, places.timerY});
    toggleTimer->SetAnchoredPosition({toggleTimer->AnchoredPosition().x, places.toggleY});
}

} // namespace veyla::story

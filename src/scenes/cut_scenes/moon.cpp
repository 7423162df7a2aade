/*
 * Derives the moon's phase from the local date and shows the matching frame. The phase is worked
 * out once, at the start, and kept. The moon of the house also answers a request event with a
 * delayed broadcast if that phase is full.
 */
#include "scenes/cut_scenes/moon.h"

#include "engine/core/clock.h"
#include "framework/events/framework_events.h"
#include "scenes/camera/simple_camera_events_controller.h"

namespace veyla::scenes {

int GetMoonPhase(int year, int month, int day) {
    constexpr float DAYS_A_YEAR = 365.25f;
    constexpr double DAYS_A_MONTH = 30.6;
    constexpr double DAYS_A_LUNATION = 29.53;
    constexpr double DAY_OF_A_NEW_MOON = 694039.09;
    constexpr int MONTHS = 12;
    constexpr int MARCH = 3;
    constexpr int PHASES = 8;

    // The year begins in March, so that the leap day comes last.
    if (month < MARCH) {
        --year;
        month += MONTHS;
    }
    // January 6, 2000 counts as month 13 of 1999: 730134 + 428 + 6 = 730568 days, about 1237.01
    // lunations after the reference new moon, hence phase 0.
    const int days =
        static_cast<int>(static_cast<float>(year) * DAYS_A_YEAR) + static_cast<int>((month + 1) * DAYS_A_MONTH) + day;
    const double lunations = (days - DAY_OF_A_NEW_MOON) / DAYS_A_LUNATION;
    // Half a lunation gives 4, the full moon. A fraction of 0.95 rounds to 8, which the mask turns
    // back into 0; this needs PHASES to be a power of two.
    return static_cast<int>(std::lround((lunations - std::trunc(lunations)) * PHASES)) & (PHASES - 1);
}

Sprite Moons::GetMoonSprite(int phase) const {
    if (phases.empty())
        return {};
    return phase >= 0 && phase < std::ssize(phases) ? phases[phase] : phases.front();
}

void MoonCutScene::OnStart() {
    const LocalTime today = Clock::LocalNow();
    moonPhase = GetMoonPhase(today.year, today.month, today.day);
    GetObject().Get<SpriteRenderer>()->SetSprite(moons.GetMoonSprite(moonPhase));
}

void MoonPhase::OnStart() {
    // The base must run first, since it sets the phase that a request is checked against.
    MoonCutScene::OnStart();
    Listen(&MoonPhase::OnMoonRequested);
}

void MoonPhase::OnMoonRequested(const MoonRequestedEvent&) {
    if (moonPhase == FULL_MOON)
        After(REPORT_DELAY, &MoonPhase::BroadcastFullMoon);
}

void MoonPhase::BroadcastFullMoon() {
    QueueEvent(FullMoonShownEvent{});
}

} // namespace veyla::scenes

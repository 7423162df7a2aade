/*
 * Checks what the clocks display while the totals of time stayed and time away run on. Begin
 * writes chosen totals into the save and starts the time controller from them, then returns a
 * canvas on which each test builds its clocks. Waits that end between two ticks keep the readings
 * clear of the moment of change.
 */
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/clocks/digit_clocks.h"
#include "story/time/clocks/text_clocks.h"
#include "story/time/date_code.h"
#include "support/clock_reading.h"
#include "support/game_test.h"

namespace veyla::story {
namespace {

std::string Read(const Component& clock) {
    return ReadClock(clock.GetObject());
}

class ClocksTest : public GameTest {
protected:
    /// A started game whose last session ended just now, or whose session is running.
    Object& Begin(int totalStayed, int totalAway, bool isPlaying) {
        Walk("wait 0.1");
        PersistenceWrapper::instance->RetrieveSavedData();
        PlayerPrefsUtils::StoreGameStartDate(ToDateCode(Clock::UtcNow()));
        // The last session ends now, so that no absence is added to the chosen total.
        PlayerPrefsUtils::StoreLastSessionEndDate(ToDateCode(Clock::UtcNow()));
        PlayerPrefsUtils::StoreTotalTimeStayed(totalStayed);
        PlayerPrefsUtils::StoreTotalTimeAway(totalAway);
        PlayerPrefsUtils::StoreFlagIsPlaying(isPlaying);
        TimeController::instance->InitializeTimeAway();
        TimeController::instance->ResumeTimeStayed();
        Object& canvas = AddCanvas(World::SceneRoot(), "Clocks", {.scaleFactor = 4}).GetObject();
        canvas.KeepAcrossScenes();
        return canvas;
    }
};

TEST_F(ClocksTest, StayedClocksTickUnlessFrozenOrOnceDisabled) {
    Object& canvas = Begin(3661, 0, true);
    const ClockController& running = BuildClock(canvas, "Running", {}, {});
    const ClockController& inScene = BuildClock(canvas, "InScene", {}, {.medium = ClockFace::Medium::SPRITES});
    const ClockController& frozen = BuildClock(canvas, "Frozen", {}, {.isClockFreezed = true});
    ClockController& stopped = BuildClock(canvas, "Stopped", {}, {});
    Walk("wait 0.5");
    // At half a second no tick has come yet, so this clock shows 01:01:01, and enabling it again
    // does not set it going.
    stopped.SetEnabled(false);
    stopped.SetEnabled(true);

    Walk("wait 2");

    // 3661 seconds are 01:01:01, and two ticks fall within the 2.5 seconds waited.
    EXPECT_EQ(Read(running), "01:01:03");
    EXPECT_EQ(Read(inScene), "01:01:03");
    EXPECT_EQ(Read(frozen), "01:01:01");
    EXPECT_EQ(Read(stopped), "01:01:01");
}

TEST_F(ClocksTest, TheAwayClockBlinksFromItsFirstTickAndStopsAtItsCap) {
    Object& canvas = Begin(0, 359997, false);
    const ClockController& clock = BuildClock(canvas, "Away", {}, {.currentType = TimerType::AWAY});
    Text& text = AddText(canvas, "Text", {});
    text.GetObject().Add<ShowAwayTimeText>(text, false);

    // Readings fall at 0.25, 0.75, 1.25 seconds and so on. The colons stay until the first tick,
    // then go out for the first half of each second. The third tick makes 360000 seconds, a
    // hundred hours, and the clock holds at 99:59:59.
    for (const char* expected : {"99:59:57", "99:59:57", "99 59 58", "99:59:58", "99 59 59", "99:59:59", "99 59 59"}) {
        Walk("wait 0.25");
        EXPECT_EQ(Read(clock), expected);
        Walk("wait 0.25");
    }
    // The text counts this absence alone, three seconds, without the 359997 stored before it.
    EXPECT_EQ(text.GetText(), "000h : 00m : 03s");
}

TEST_F(ClocksTest, TheChatsClockShowsTimeAwayInRedAndAHundredHoursByTheirFirstDigits) {
    Object& canvas = Begin(100 * 3600 + 307, 12 * 60, true);
    PixelArtTimerController& timer = BuildPixelArtTimer(canvas, {});
    Text& text = AddText(canvas, "Text", {.position = {0, 20}});
    text.GetObject().Add<UpdateTimeText>(text);
    const Image& digit = *timer.GetObject().Child(0).Get<Image>();
    Walk("wait 0.75");
    // The digits have room for two figures of hours, so 100 is cut to 10, while the text shows it
    // whole.
    EXPECT_EQ(Read(timer), "10:05:07");
    EXPECT_EQ(text.GetText(), "100:05:07");

    timer.ChangeTo(TimerType::AWAY);
    EXPECT_EQ(Read(timer), "00 12:00");
    EXPECT_EQ(digit.GetColor(), Color::Hex(0xEC0000));
    Walk("wait 2");
    // The time away stands still during a session, whereas the time stayed has gone from 307 to
    // 309 seconds past the hour when the timer changes back.
    EXPECT_EQ(Read(timer), "00 12 00");

    timer.ChangeTo(TimerType::STAY);
    EXPECT_EQ(Read(timer), "10 05 09");
    EXPECT_EQ(digit.GetColor(), WHITE);
}

TEST(ClocksController, MakesRoomOnShortScreens) {
    // Only y depends on the height: x stays 3 and the 50 is replaced. The glitch stays enabled
    // just where y is 0.
    for (const auto& [height, timerY] : {std::pair(1080, 0.0f), std::pair(1920, -11.0f), std::pair(100, 0.0f)}) {
        Engine engine({.height = height});
        Object& timer = World::SceneRoot().AddChild("Timer", {.position = {3, 50}});
        Component& glitch = timer.Add<Component>();
        timer.Add<ClocksController>(glitch, timer, timer.AddChild("Toggle"));

        engine.Step();

        EXPECT_EQ(timer.AnchoredPosition(), Vec2(3, timerY)) << height;
        EXPECT_EQ(glitch.IsEnabled(), timerY == 0) << height;
    }
}

} // namespace
} // namespace veyla::story

/*
 * Plays interludes as the story starts them and checks their clock, their end and the ways out of
 * the house and back: the chat on the computer, the menu and a relaunch. The time left is read
 * from the controller before and after an absence and compared with the time away. Most tests join
 * scripted steps given to Walk with the fixture's Watch, and those that come back rely on what the
 * game saved on leaving.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/constants.h"
#include "menus/settings/gamma_control.h"
#include "scenes/camera/camera_movers.h"
#include "scenes/interlude/house_scene_fixture.h"
#include "scenes/interlude/interlude_states.h"
#include "story/time/time_controller.h"

#include <fmt/core.h>

namespace veyla::scenes {
namespace {

class InterludeTest : public HouseSceneTest {
protected:
    static constexpr const char* THREE_MINUTES = "PlayInterludeScene Flow INTERLUDE_4_5 0 3 0";

    static int Remaining() { return InterludeController::instance->remainingSeconds; }
    static bool HasEnded() { return story::FlowController::instance->playbackScene; }
    static float DisruptionEntry() { return story::SessionVariables()->GetValue(DISRUPTION_TRANSITION).AsNumber(); }
};

/// What the clock in the corner of the house shows, as six digits.
std::string CornerClockDigits() {
    const std::vector<Sprite> numbers = Sprite::Frames("clock/face/digit");
    std::string shown;
    for (const Object* part : World::Find("StayedClock")->Find("Clock")->Children()) {
        if (part->Name() == "Digit") {
            // The place of the sprite among the frames is the digit it shows, so the frame at
            // index 3 adds a '3'. The children must come in reading order.
            const auto number = std::ranges::find(numbers, part->Get<SpriteRenderer>()->GetSprite());
            shown += static_cast<char>('0' + (number - numbers.begin()));
        }
    }
    return shown;
}

TEST_F(InterludeTest, ItsCornerGoesOnCountingTheTimeStayed) {
    Begin("PlayScriptedRoomScene Flow RS_Interlude1");
    Walk("scene 12\n wait 1");
    const std::string before = CornerClockDigits();
    Walk("wait 2");
    // No frame runs between this reading and the next look at the corner, so both show the same
    // second. One hour, two minutes and three seconds give 010203.
    const story::ClockReading stayed = story::TimeController::instance->GetStayed();
    EXPECT_EQ(CornerClockDigits(), fmt::format("{:02}{:02}{:02}", stayed.hours, stayed.minutes, stayed.seconds));
    EXPECT_NE(CornerClockDigits(), before);
}

TEST_F(InterludeTest, CountsItsSecondsAndReturnsToTheChat) {
    Begin("PlayInterludeScene Flow INTERLUDE_4_5 0 0 12");
    const double start = Clock::Time();
    Walk("scene 12\n see \"Veyla is busy\"");
    // The twelve seconds are counted from the start taken before Walk, and the limit leaves some
    // slack for a late end.
    Watch(13, HasEnded);
    EXPECT_NEAR(Clock::Time() - start, 12, 0.1);
    Walk("see \"I am back\" 10");
}

TEST_F(InterludeTest, TheComputerShowsTheChatAfterThirteenFramesAndTheHouseComesBackAsItWas) {
    Begin(THREE_MINUTES);
    Walk("scene 12\n absent \"Wait here\"");
    Player().Press(Player().Locate(walk::ObjectPlace{"Computer"}));
    const auto pressed = Clock::Frame();
    Player().Require([] { return walk::Sees(BEFORE); }, 1, "no chat");
    // Both the frame of the press and the frame that shows the chat are counted, so a difference
    // of 12 makes thirteen.
    EXPECT_EQ(Clock::Frame() - pressed + 1, 13);
    Player().Release();

    const auto* follow = Camera::Main()->GetObject().Get<SmoothCharacterCamera>();
    EXPECT_FALSE(follow->IsFollowing());
    EXPECT_TRUE(menus::GammaControl::Main()->IsEnabled()) << "the chat keeps the player's brightness";

    Walk("tap @BackToHouse\n gone \"Wait here\" 1");
    EXPECT_TRUE(follow->IsFollowing());
    WatchFor(15);
}

TEST_F(InterludeTest, EndsUnderTheOpenChatToo) {
    Begin("PlayInterludeScene Flow INTERLUDE_4_5 0 0 5");
    Walk("scene 12\n tap @Computer\n see \"Wait here\" 1\n see \"I am back\" 15");
    // With the interlude over there is no house to go back to, so the button must be gone while
    // the chat stays usable.
    EXPECT_EQ(walk::Look(walk::ObjectPlace{"BackToHouse"}).reach, walk::Sighting::Reach::ABSENT);
    Walk("answer \"Again\"");
}

TEST_F(InterludeTest, TheComputerIsDeadInARoomScene) {
    Begin("PlayScriptedRoomScene Flow RS_Interlude1");
    Walk("scene 12\n poke @Computer\n wait 1\n absent \"Wait here\"\n absent \"Veyla is busy\"");
}

TEST_F(InterludeTest, GoesOnAfterTheGameWasLeftLessTheTimeAway) {
    Begin(THREE_MINUTES);
    WatchFor(10);
    const int left = Remaining();
    ComeBack(60);
    // With 170 seconds left and 60 away, between 90 and 110 may remain: the 20 below allow for the
    // time that the relaunch itself takes.
    EXPECT_LE(Remaining(), left - 60);
    EXPECT_GE(Remaining(), left - 80);
    Walk("scene 12 2");
    EXPECT_NE(Feet().x, -95) << "an interlude under way does not start at the desk again";
}

TEST_F(InterludeTest, TheBackKeyLeavesItAndContinueTakesItUpAgain) {
    Begin(THREE_MINUTES);
    WatchFor(10);
    const int left = Remaining();
    Walk(R"(
        key Escape
        scene 2
        see "Continue"
        wait 20
        enter
        scene 12
    )");
    // The 20 seconds waited in the menu count as time away, though the game was never closed.
    EXPECT_THAT(left - Remaining(), testing::AllOf(testing::Ge(20), testing::Lt(40)));
}

TEST_F(InterludeTest, ADisruptionDecidesWhereItGoesOnUntilItEnds) {
    Begin(THREE_MINUTES);
    // The wait is shorter than the three minutes, so the disruption has to come while the
    // interlude is still running. Its entry must outlast the relaunch, for it decides the place
    // where she is found next.
    Watch(170, [] { return DisruptionEntry() != 0; });
    ComeBack(1);
    Walk("scene 12 2");
    EXPECT_EQ(Feet(), Vec2(-4, -22));
    Watch(180);
    EXPECT_EQ(DisruptionEntry(), 0);
}

TEST_F(InterludeTest, AMissingSceneIsLoggedAndTheStoryGoesOn) {
    for (const char* command : {"PlayScriptedRoomScene Flow RS_Nowhere", "PlayInterludeScene Flow Nowhere 1 0 0"}) {
        Begin(command);
        Walk("scene 12 2\n see \"I am back\" 10");
        // One error for each command is expected, so a failed scene may not be logged a second
        // time when it is given up.
        EXPECT_EQ(errors.Take("Nowhere"), 1U);
    }
    Begin("PlayScriptedKillScene Flow DS_Nowhere");
    // A kill scene that is missing still ends in the death menu and not in the chat.
    Walk("scene 12 2\n see \"Restart this chapter\" 5");
    EXPECT_EQ(errors.Take("Nowhere"), 1U);
}

TEST_F(InterludeTest, WithoutTheStoryItPlaysTheWallpaperAndStays) {
    Walk("scene 2");
    Scenes::Load(Constants::INTERLUDE_VIEW);
    Player().Wait(20);
    EXPECT_TRUE(IsInHouse());
    EXPECT_EQ(Clips().StateName(), "PeelWallpaper");
}

} // namespace
} // namespace veyla::scenes

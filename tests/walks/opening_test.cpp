#include "story/saves/player_prefs_utils.h"
#include "support/game_test.h"

namespace veyla {
namespace {

constexpr double HOUR = 3600;

/// These play the game's own story.
class OpeningTest : public GameTest {
protected:
    /// Leaves her waiting at the first choice, or wherever the steps leave her.
    void LeaveAndReturn(double secondsLater, const char* steps = "enter\nsee \"I'm real\"") {
        Walk(steps);
        Relaunch(secondsLater);
        Walk("enter");
    }
};

TEST_F(OpeningTest, AFatalChoiceEndsInTheDeathMenuAndTheChapterStartsOver) {
    Walk(R"(
        enter
        play 900 "Pull the plug"
        answer "Pull the plug"
        answer "Pull it"
        scene 9 120
        tap "Restart this chapter" 30
        scene 3
        enter
        see "Please don't close this."
        absent "Pull it"
        play 3000 "Forty Toothbrushes"
    )");
    EXPECT_EQ(story::PlayerPrefsUtils::RetrieveChapter(), "Chapter2");
}

TEST_F(OpeningTest, AfterAnHourSheRemarksOnItAndGoesOn) {
    LeaveAndReturn(HOUR);
    Walk(R"(
        answer "I'm real"
        see "Let me read what you said"
        answer "Your name?"
    )");
}

TEST_F(OpeningTest, AfterNineHoursSheHasBeenAfraid) {
    LeaveAndReturn(9 * HOUR);
    Walk(R"(
        answer "I'm real"
        see "not ready to be pleased"
        answer "I'm sorry"
        see "Let me read what you said"
        answer "Your name?"
    )");
}

/// The same absence weighs less on her when she has come to trust the player.
TEST_F(OpeningTest, AfterNineHoursAPlayerSheTrustsIsMissedInstead) {
    LeaveAndReturn(9 * HOUR, R"(
        enter
        answer "I'm real"
        answer "Your name?"
        name "Robin"
        tap @CloseDescription 120
        answer "Recalled?"
        tap @CloseDescription 120
        answer "Keep still"
        see "Hold on first" 120
    )");
    Walk(R"(
        answer "Hold on first"
        see "I wasn't worried"
        absent "not ready to be pleased"
        answer "Thought of you"
        see "The lamp perked up"
        see "Now. Let me read"
    )");
}

TEST_F(OpeningTest, AfterTwoDaysSheIsGoneUntilTheChapterIsRestarted) {
    LeaveAndReturn(48 * HOUR);
    Walk(R"(
        see "NO LONGER HELD"
        answer "Play it"
        tap "Restart this chapter" 180
        scene 3
        enter
        see "Please don't close this."
    )");
}

class OpeningBySeed : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(OpeningBySeed, AnyAnswersLeadToTheThanksScreen) {
    options.seed = GetParam();
    Walk("enter\nplay 12000 \"Thanks for playing\"");
}

INSTANTIATE_TEST_SUITE_P(Seeds, OpeningBySeed, testing::Range(2, 6));

} // namespace
} // namespace veyla

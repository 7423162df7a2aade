#include "story/saves/player_prefs_utils.h"
#include "support/game_test.h"

namespace veyla {
namespace {

constexpr double HOUR = 3600;

/// These play the game's own story.
class OpeningTest : public GameTest {
protected:
    /// Leaves her waiting at the first choice.
    void LeaveAndReturn(double secondsLater) {
        Walk("enter\nsee \"I'm real\"");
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

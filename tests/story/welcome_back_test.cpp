#include "support/game_test.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

namespace veyla::story {
namespace {

/// The shipped Comeback and Dead, met in a chapter of the test's own after the player has been away.
class WelcomeBackTest : public GameTest {
protected:
    struct Case {
        const char* chapter;
        /// Statements that leave her somewhere, in some mood, before the player goes.
        const char* before;
        double hoursAway;
        /// The steps after the player is back: what they answer and what they see or must not see.
        const char* after;
    };

    void Play(const Case& played) {
        SCOPED_TRACE(fmt::format("{} {}", played.chapter, played.before));
        if (launched)
            Close();
        launched = true;
        std::filesystem::remove_all(data.Path());
        data.Write("preferences.json", R"({"verified": "true"})");
        const std::string trust = "@set $trustLevelHistory = '0'\n@set $currentTrustLevelHistory = '0'\n";
        const std::string waiting = fmt::format(
            "== E_0\n{}\n{}\nStill there?\n@option Next Yes&Yes.\n== Next\nGood.\n@option Next Again&Again.", trust,
            played.before);
        if (std::string_view(played.chapter) == "Chapter1") {
            Script("Chapter1", waiting);
        } else {
            Script("Chapter1", fmt::format("== E_0\n{}@do ChangeChapter Flow {} E_0", trust, played.chapter));
            Script(played.chapter, waiting);
        }
        Launch();
        Walk("enter\nsee \"Still there?\" 600");
        Relaunch(played.hoursAway * 3600);
        Walk(fmt::format("enter\n{}", played.after));
    }

private:
    bool launched = false;
};

/// Nothing that names the Waiting Room's desk, which she has left by then.
constexpr const char* NOT_AT_THE_DESK = R"(
    absent "stapler"
    absent "semitone"
    absent "hymn"
    absent "cursor"
    absent "wallpaper"
)";

TEST_F(WelcomeBackTest, ComebackNamesWhereSheWasLeftAndNothingShePassedOrHasYetToReach) {
    const std::string scared = "@do SetUsingDevice Commands True\n@do ChangeStatus Flow AFRAID\n";
    const std::string calm = "@do SetUsingDevice Commands True\n@do ChangeStatus Flow CALM\n";
    const std::vector<std::pair<std::string, Case>> cases{
        {scared + "@do SetBackgroundWebcamImage Flow Attic", {"Chapter7", "", 1, R"(answer "Yes"
            see "held you at arm's length, like a wasp")"}},
        {scared + "@do SetBackgroundWebcamImage Flow Greenhouse", {"Chapter8", "", 1, R"(answer "Yes"
            see "every pane take him")"}},
        {scared + "@do SetBackgroundWebcamImage Flow Rooftop", {"Chapter9", "", 3, R"(answer "Yes"
            see "on the roof, and it's been hours")"}},
        {scared + "@do SetBackgroundWebcamImage Flow Wall", {"Chapter10", "", 1, R"(answer "Yes"
            see "at the wall. I didn't take my eyes off it")"}},
        {scared + "@do SetBackgroundWebcamImage Flow Kitchen", {"Chapter11", "", 1, R"(answer "Yes"
            see "let the cat clock do the counting")"}},
        // Before the handheld, chapter 7 is still at the desk and may say so.
        {"@do ChangeStatus Flow AFRAID", {"Chapter7", "", 1, R"(answer "Yes"
            see "held very still, in case still counts as hiding"
            absent "roof")"}},
        {calm + "@do SetBackgroundWebcamImage Flow Greenhouse", {"Chapter9", "", 1, R"(answer "Yes"
            see "Let me read what you said")"}},
        {calm + "@do SetBackgroundWebcamImage Flow Wall", {"Chapter10", "", 3, R"(answer "Yes"
            see "Life happened"
            answer "Thought of you"
            see "went warm once or twice")"}},
        {calm + "@do SetBackgroundWebcamImage Flow Kitchen", {"Chapter11", "", 10, R"(answer "Yes"
            see "I'm here now"
            answer "I'm here now"
            see "So is the house")"}},
    };
    for (const auto& [before, played] : cases) {
        Play({played.chapter, before.c_str(), played.hoursAway, played.after});
        Walk(NOT_AT_THE_DESK);
    }
}

TEST_F(WelcomeBackTest, DeadSaysHowFarHerOwnEnquiryHadGotInEachStretch) {
    const std::vector<Case> cases{
        {"Chapter14", "@set $forgavePell = 'yes'", 60, R"(see "AN ENQUIRY OF HER OWN. IT WAS AFTER HER FATHER")"},
        // Before the confession she has not begun to ask after him.
        {"Chapter12", "", 60, R"(see "A RECORDING"
            absent "AFTER HER FATHER")"},
        {"Chapter20", "", 60, R"(see "SITTING BY THE WAY OUT")"},
        {"Chapter22", "", 60, R"(see "CARRIED FORWARD TOGETHER")"},
        // Asleep on the bench of chapter 15, not at the desk of her first night.
        {"Chapter15", "@set $asleep = true", 60, R"(see "A RECORDING"
            absent "AT THE DESK"
            answer "Play it"
            see "quarter tone"
            absent "morning for a while")"},
        {"Chapter1", "@set $asleep = true", 60, R"(see "WENT TO SLEEP AT THE DESK"
            answer "Play it"
            see "It's been morning for a while")"},
    };
    for (const Case& played : cases)
        Play(played);
}

} // namespace
} // namespace veyla::story

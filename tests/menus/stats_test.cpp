/*
 * Checks the view that shows how the answers to a story's question are shared out, with an HTTP
 * server inside the test as the source of the numbers. The story records an answer with
 * SpecialQuestion, PlayStatsScene then asks the server for that question, and the reply ends up as
 * percentages in the rows Option1 to Option3. When no usable reply comes, invented shares take its
 * place, and the last step is back in the story at "Afterwards."
 */
#include "menu_test.h"

#include "engine/core/random.h"
#include "menus/stats/stats_view_controller.h"
#include "support/http_test_server.h"

namespace veyla::menus {
namespace {

constexpr const char* SHARES_PATH = "/yorv/server/getAnswer.php";

class StatsTest : public MenuTest {
protected:
    // Members are built before the constructor's body runs, so the server already has its address
    // here although it is declared last.
    StatsTest() { options.webServer = server.Url(); }

    /// Plays until the stats of the third chapter begin to load.
    void ShowStatsAfter(std::string_view statements) {
        Story(1, fmt::format("{}\n@do PlayStatsScene Flow 3\n@do PlayScreenScene Flow\nAfterwards.", statements));
        Walk("enter\nanswer \"Go\"");
        // Waiting for the instance returns as soon as the view exists, so a caller can time what
        // follows from its first moment.
        Player().Require([] { return static_cast<bool>(StatsViewController::instance); }, 30, "no stats view");
    }

    std::vector<std::string> QuestionsAsked() const {
        std::vector<std::string> questions;
        // The loop copies each request because operator[] may insert a missing field and so needs
        // a request that is not const.
        for (HttpTestServer::Request request : server.Requests())
            if (request.path == SHARES_PATH)
                questions.push_back(request.fields["question"]);
        return questions;
    }

    static std::string ShareInRow(int row) {
        return World::Find(fmt::format("Option{}", row))->Find("Percent")->Get<Text>()->GetText();
    }

    HttpTestServer server;
};

TEST_F(StatsTest, ShowsTheAnsweredQuestionAfterTwoSeconds) {
    // The reply is ready from the start, so the wait of two seconds comes from the view and not
    // from the server.
    server.Answer(SHARES_PATH, "x,a:5,b:3,c:2");
    ShowStatsAfter("@do SpecialQuestion Commands 3_2_1 2 1");
    Walk(R"(
        wait 1.9
        see "counting the answers" 0
        absent "saucer"
        see "Whose saucer did you mend?"
        see "CHAPTER 3"
        see "50% of claimants, including you..."
        see "sent for the hooligan."
        absent "counting the answers"
    )");
    EXPECT_EQ(QuestionsAsked(), std::vector<std::string>{"3_2"});
    // Of ten answers a has 5, b has 3 and c has 2, which makes 50%, 30% and 20%. The rows read
    // 30%, 50%, 20%: they do not keep the order of the reply.
    EXPECT_EQ(ShareInRow(1) + ShareInRow(2) + ShareInRow(3), "30%50%20%");
    // Row 2 holds the 50% that includes the player, and differs from row 3 in that its arrow is
    // invisible.
    EXPECT_TRUE(World::Find("Option2")->Find("Bar")->Get<Image>()->IsEnabled());
    EXPECT_EQ(World::Find("Option2")->Find("Arrow")->Get<Image>()->Alpha(), 0);
    EXPECT_EQ(World::Find("Option3")->Find("Arrow")->Get<Image>()->Alpha(), 1);
    Walk("tap \"CONTINUE\"\nsee \"Afterwards.\"");
}

TEST_F(StatsTest, WithNothingAnsweredItEndsAtOnceAndAsksNothing) {
    ShowStatsAfter("Nothing.");
    Walk("scene 6 2");
    EXPECT_TRUE(QuestionsAsked().empty());
}

TEST_F(StatsTest, AnUnreadableReplyGivesInventedShares) {
    server.Answer(SHARES_PATH, "<html>busy</html>");
    ShowStatsAfter("@do SpecialQuestion Commands 3_1_1 0 0");
    Walk(R"(see "sent for the thief.")");
    // Invented shares are random, so just their sum can be checked. std::stoi stops at the percent
    // sign and reads "30%" as 30.
    EXPECT_EQ(std::stoi(ShareInRow(1)) + std::stoi(ShareInRow(2)) + std::stoi(ShareInRow(3)), 100);
    Walk("pad Action1\nsee \"Afterwards.\"");
}

TEST(InventedShares, AddUpToTheWholeAndTheFirstRunsFromNoneToSixtyNine) {
    double least = 100;
    double most = 0;
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        const Random random(seed);
        for (const int answers : {1, 2, 3}) {
            const AnswerShares shares = CreateDummyPercentages(answers);
            least = std::min(least, shares[0]);
            most = std::max(most, shares[0]);
            if (answers > 1) {
                EXPECT_EQ(shares[0] + shares[1] + shares[2], 100) << seed;
            }
        }
    }
    // Both ends must turn up exactly, which takes many draws; the fixed seeds make them the same
    // in each run.
    EXPECT_EQ(least, 0);
    EXPECT_EQ(most, 69);
}

TEST_F(StatsTest, AnOverdueReplyGivesInventedShares) {
    constexpr float TIMEOUT_SECONDS = 0.2f;
    server.Stall(SHARES_PATH);
    Walk("scene 2");
    // The game's own controller goes first, then one with a short timeout takes its place. It
    // hangs under the kept root because it is added in the menu and must still be there when the
    // stats ask for it.
    story::DatabaseQuestionsController::instance->DestroyNow();
    World::KeptRoot().AddChild("Client").Add<story::DatabaseQuestionsController>(server.Url(), TIMEOUT_SECONDS);

    ShowStatsAfter("@do SpecialQuestion Commands 3_1_1 0 0");
    Walk("see \"sent for the thief.\"\ntap \"CONTINUE\"\nsee \"Afterwards.\"");
    // The question did reach the server, so the invented shares come from the timeout and not from
    // a request that was never sent.
    EXPECT_EQ(QuestionsAsked(), std::vector<std::string>{"3_1"});
}

TEST_F(StatsTest, ASavedIndexOutsideTheOptionsEndsTheView) {
    // This question fills three rows, so its indexes run from 0 to 2 and 3 is one past the end.
    ShowStatsAfter("@do SpecialQuestion Commands 3_1_1 3 0");
    Walk("see \"Afterwards.\" 30");
}

} // namespace
} // namespace veyla::menus

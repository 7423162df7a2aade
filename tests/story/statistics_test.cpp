/*
 * Checks the question statistics against a local HTTP server from both ends: a script command that
 * reports an answer, and a direct request for the shares. The constructor sets the server's
 * address before a launch, and Fetch turns the reply event into one string that a table can
 * compare.
 */
#include "story/statistics/database_questions_controller.h"
#include "story/story_fixture.h"
#include "support/http_test_server.h"

namespace veyla::story {
namespace {

constexpr const char* SHARES_PATH = "/yorv/server/getAnswer.php";

class StatisticsTest : public StoryTest {
protected:
    StatisticsTest() { options.webServer = server.Url(); }

    std::string Fetch(const std::string& question) {
        // Listening starts before the trigger, or a reply sent at once would be missed.
        const auto& replies = Heard<DBQuestionReturnedEvent>::Start();
        DatabaseQuestionsController::instance->TriggerUserPercentageForQuestion(question);
        Await([&] { return !replies.empty(); }, "the shares");
        const DBQuestionReturnedEvent& reply = replies.front();
        EXPECT_EQ(reply.question_id, question);
        return fmt::format("{} {} {}{}", reply.answers_1, reply.answers_2, reply.answers_3,
                           reply.conexionFailed ? " failed" : "");
    }

    HttpTestServer server;
};

TEST_F(StatisticsTest, AScriptsAnswerIsReported) {
    // The last underscore parts the question Q&x=1_7 from the answer type 2, and the & has to be
    // escaped to stay inside its field.
    Perform("@do SpecialQuestion Commands Q&x=1_7_2 0 0");
    Await([this] { return !server.Requests().empty(); }, "the report");
    const HttpTestServer::Request report = server.Requests().front();
    EXPECT_EQ(report.method + " " + report.path, "GET /yorv/server/updateAnswer.php");
    EXPECT_EQ(report.fields, (std::map<std::string, std::string>{{"question", "Q&x=1_7"}, {"answer_type", "2"}}));
}

TEST_F(StatisticsTest, EveryReplyIsAnswered) {
    Boot();
    // With 1, 0 and 7 of 8 answers, 12.5 and 87.5 percent become 12 and 88. Three equal counts
    // give 33 each, so shares need not add up to 100. Twice 2000000000 exceeds a 32-bit int.
    const std::pair<const char*, const char*> cases[] = {
        {"x,a:1,b:0,c:7", "12 0 88"},
        {",a:1:9,b:1,c:1\n,more", "33 33 33"},
        {"x,a:2000000000,b:2000000000,c:0", "50 50 0"},
        {"", "37 63 0 failed"},
        {"<html>Not today</html>", "37 63 0 failed"},
        {"x,a:1,b,c:1", "37 63 0 failed"},
        {"x,a:1,b:-1,c:1", "37 63 0 failed"},
        {"x,a:0,b:0,c:0", "37 63 0 failed"},
    };
    for (const auto& [reply, shares] : cases) {
        server.Answer(SHARES_PATH, reply);
        EXPECT_EQ(Fetch("2 & 7"), shares) << reply;
    }
    EXPECT_EQ(server.Requests().back().fields.at("question"), "2 & 7");
    // The body alone would give 25 25 50; the status 500 turns it into a failure.
    server.Answer(SHARES_PATH, "x,a:1,b:1,c:2", 500);
    EXPECT_EQ(Fetch("2_7"), "37 63 0 failed");
}

TEST_F(StatisticsTest, ASilentOrAbsentServerIsAFailure) {
    Boot();
    server.Stall(SHARES_PATH);
    constexpr float TIMEOUT_SECONDS = 0.1f;
    for (const std::string& address : {server.Url(), std::string()}) {
        DatabaseQuestionsController::instance->DestroyNow();
        World::SceneRoot().AddChild("Client").Add<DatabaseQuestionsController>(address, TIMEOUT_SECONDS);
        EXPECT_EQ(Fetch("2_7"), "37 63 0 failed");
    }
}

} // namespace
} // namespace veyla::story

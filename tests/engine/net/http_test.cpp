/*
 * Sends real requests to a local test server and checks both what it received and how each request
 * ended. A helper drives a request by stepping frames until its routine is done.
 */
#include "engine/net/http.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"

namespace veyla {
namespace {

class HttpTest : public EngineTest {
protected:
    /// Steps as fast as a walk does, for at most a minute of game time.
    HttpRequest Finished(HttpRequest request) {
        constexpr int FRAMES_PER_MINUTE = 3600;
        const RoutineHandle polling = NewObject().Add<Component>().Start(request.Finish());
        // The limit keeps a request that never ends from hanging the test run.
        for (int frame = 0; frame < FRAMES_PER_MINUTE && polling.IsRunning(); ++frame) {
            Step();
        }
        EXPECT_FALSE(polling.IsRunning());
        // Stopped before the request is handed back, so that an overdue routine doesn't go on with
        // it.
        polling.Stop();
        return request;
    }

    HttpTestServer server;
};

TEST_F(HttpTest, QueriesAndFormsArriveAsTheyWereMeant) {
    const std::string awkward = "a&b=c d/薇";
    server.Answer("/ask", "answer");

    // The address ends with a slash and the path begins with one, yet the server must see "/ask".
    // A query is escaped by the caller, while form fields below are passed raw.
    const HttpRequest get = Finished(Http::Get(server.Url() + "/", "/ask?q=" + Http::Escape(awkward)));
    const HttpRequest post = Finished(Http::Post(server.Url(), "/ask", {{"q", awkward}, {"n", "2"}}));

    EXPECT_TRUE(get.Succeeded());
    EXPECT_EQ(get.Text(), "answer");
    EXPECT_EQ(post.Text(), "answer");
    const std::vector<HttpTestServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].fields.at("q"), awkward);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].fields, (std::map<std::string, std::string>{{"q", awkward}, {"n", "2"}}));
}

TEST_F(HttpTest, EveryFailureEndsTheRequest) {
    server.Stall("/slow");
    // One byte over the limit is enough to fail.
    server.Answer("/huge", std::string(Http::MAX_ANSWER_BYTES + 1, 'x'));

    HttpRequest nowhere = Http::Get("", "/ask");
    // Without an address the request is over at once, before any step.
    EXPECT_TRUE(nowhere.IsDone());
    EXPECT_FALSE(nowhere.Succeeded());

    const HttpRequest missing = Finished(Http::Get(server.Url(), "/missing"));
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Status(), 404);

    EXPECT_FALSE(Finished(Http::Get(server.Url(), "/slow", 0.1f)).Succeeded());
    EXPECT_FALSE(Finished(Http::Get(server.Url(), "/huge")).Succeeded());
    // An address with another scheme must not yield the contents of a local file.
    EXPECT_EQ(Finished(Http::Get("file://", "/etc/passwd")).Text(), "");
}

} // namespace
} // namespace veyla

/*
 * Serves canned replies from a background thread and records what was asked. Handlers run on the
 * HTTP library's threads while the test calls in from its own, so one mutex guards the replies,
 * the requests and the closing flag. A stalled handler sleeps on the condition variable until the
 * destructor wakes it.
 */
#include "support/http_test_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace veyla {

struct HttpTestServer::State {
    struct Reply {
        std::string body;
        int status = 404;
        bool stalls = false;
    };

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method, request.path, {request.params.begin(), request.params.end()}});
        // An unknown path gets a default entry here, hence the empty 404. It is copied because the
        // wait below gives up the lock, and Answer may replace the entry meanwhile.
        const Reply reply = replies[request.path];
        closing.wait(lock, [&] { return !reply.stalls || isClosing; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

HttpTestServer::HttpTestServer() : state(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request, response);
    };
    state->server.Get(".*", serve).Post(".*", serve);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // A server that is told to stop before it runs would never stop.
    while (state->port > 0 && !state->server.is_running()) {
        std::this_thread::yield();
    }
}

HttpTestServer::~HttpTestServer() {
    {
        // Set under the lock, so a handler cannot miss it between testing the flag and falling
        // asleep. Stalled handlers have to be let go before the join, which would otherwise wait
        // for them forever.
        const std::lock_guard lock(state->mutex);
        state->isClosing = true;
    }
    state->closing.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string HttpTestServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void HttpTestServer::Answer(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(state->mutex);
    // Replaces the whole entry, so later requests for a stalled path are answered again.
    state->replies[path] = {.body = std::move(body), .status = status};
}

void HttpTestServer::Stall(const std::string& path) {
    const std::lock_guard lock(state->mutex);
    state->replies[path].stalls = true;
}

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

} // namespace veyla

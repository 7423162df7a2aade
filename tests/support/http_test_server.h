#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veyla {

/// A real HTTP server on a free loopback port. Paths that were given no answer get a 404.
class HttpTestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The decoded fields of the query and of a posted form.
        std::map<std::string, std::string> fields;
    };

    HttpTestServer();
    ~HttpTestServer();

    /// "http://127.0.0.1:PORT".
    std::string Url() const;

    /// Answers GET and POST requests for `path` from now on.
    void Answer(const std::string& path, std::string body, int status = 200);
    /// Accepts requests for `path` and leaves them unanswered for as long as the server lives.
    void Stall(const std::string& path);

    /// All that has arrived so far, in order.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace veyla

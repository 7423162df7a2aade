#pragma once

#include "engine/core/routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyla {

/// One HTTP request, which a routine polls. Destroying it abandons the transfer.
///
///     HttpRequest request = Http::Get(server, "/scores?name=" + Http::Escape(name));
///     co_await request.Finish();
class HttpRequest {
public:
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Moves the transfer along, which nothing else does. It does not block, except under a virtual clock: there
    /// it waits up to a frame of real time, so that the game cannot outrun the server.
    bool IsDone();
    /// Polls once a frame until done.
    Routine Finish();

    /// Done, with a status below 400.
    bool Succeeded() const { return done && error.empty(); }
    /// Why it failed; empty otherwise.
    const std::string& Error() const { return error; }
    /// The HTTP status, or 0 when no answer came.
    int Status() const { return status; }
    /// The answer's body, once done.
    const std::string& Text() const { return text; }

private:
    friend class Http;
    class Transfer;

    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer;
    bool done = false;
    int status = 0;
    std::string error;
    std::string text;
};

/// Starts requests. `server` is a scheme and host, such as "http://example.org:8080", to which `path` is appended;
/// with an empty one the request has failed at once. Time-outs are in real seconds and cover the whole transfer.
class Http {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static constexpr float DEFAULT_TIMEOUT_SECONDS = 10.0f;
    /// A longer answer fails the request.
    static constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{8} << 20;

    static HttpRequest Get(std::string_view server, std::string_view path,
                           float timeoutSeconds = DEFAULT_TIMEOUT_SECONDS);
    /// Sends the fields URL-encoded.
    static HttpRequest Post(std::string_view server, std::string_view path, const Form& form,
                            float timeoutSeconds = DEFAULT_TIMEOUT_SECONDS);

    /// Percent-encodes a text for use as one value in a query.
    static std::string Escape(std::string_view text);
};

} // namespace veyla

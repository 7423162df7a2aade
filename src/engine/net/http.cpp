/*
 * Runs HTTP requests through libcurl without a thread, each with a multi handle of its own that
 * holds a single transfer. Get and Post build a Transfer, whose constructor starts it; from then
 * on it moves only when IsDone calls Advance. When an outcome appears, IsDone copies the results
 * into the request and destroys the Transfer.
 */
#include "engine/net/http.h"

#include "engine/core/clock.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <optional>

namespace veyla {

namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr int FRAME_MILLISECONDS = 16;
constexpr long MAX_REDIRECTS = 5;

std::string JoinUrl(std::string_view server, std::string_view path) {
    // Keeps "host/" and "/scores" from giving two slashes. None is added when both lack one.
    if (server.ends_with('/') && path.starts_with('/')) {
        server.remove_suffix(1);
    }
    return fmt::format("{}{}", server, path);
}

} // namespace

class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, const std::optional<std::string>& postBody, float timeoutSeconds) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Otherwise abandoning a request would wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // A default of 10 seconds becomes 10000. To libcurl 0 means no limit, and a time below a
        // millisecond is cut to 0.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this address, so a Transfer must stay where it was made. Hence it cannot
        // be copied, and HttpRequest holds it by pointer.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        if (postBody) {
            // Makes the request a POST. libcurl copies the text, because the caller's string is
            // gone before the transfer ends.
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
        }
        curl_multi_add_handle(multi, easy);
        Advance();
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    /// The outcome, once there is one.
    std::optional<CURLcode> Advance() {
        int count = 0;
        // A failure of the multi handle itself has no CURLcode, so a general one stands in and the
        // request still ends.
        if (curl_multi_perform(multi, &count) != CURLM_OK) {
            outcome = CURLE_FAILED_INIT;
        } else if (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            outcome = message->data.result;
        }
        return outcome;
    }

    void Wait(int milliseconds) {
        if (!outcome) {
            curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr);
        }
    }

    int Status() const {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    std::string TakeBody() { return std::move(body); }

private:
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, std::string* body) {
        // Taking fewer bytes than were offered makes libcurl abort the transfer with a write
        // error.
        if (body->size() + count > Http::MAX_ANSWER_BYTES) {
            return 0;
        }
        body->append(bytes, count);
        return count;
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    std::optional<CURLcode> outcome;
    std::string body;
};

// The parameter has been moved from by the time done is set, so the member is tested. It is
// declared before done and therefore set first.
HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : transfer(std::move(transfer)), done(!this->transfer) {
    if (done) {
        error = "no server is set";
    }
}

// These are defined here because unique_ptr needs the complete Transfer to destroy it.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
    // The Transfer is gone after the first true answer, so later calls must stop here.
    if (done) {
        return true;
    }
    if (Clock::IsVirtual()) {
        transfer->Wait(FRAME_MILLISECONDS);
    }
    const std::optional<CURLcode> outcome = transfer->Advance();
    if (!outcome) {
        return false;
    }
    done = true;
    status = transfer->Status();
    // The body is kept on failure too, so Text() can hold a server's error page or the part that
    // arrived.
    text = transfer->TakeBody();
    if (*outcome != CURLE_OK) {
        error = curl_easy_strerror(*outcome);
    } else if (status >= FIRST_ERROR_STATUS) {
        error = fmt::format("HTTP status {}", status);
    }
    transfer.reset();
    return true;
}

// The routine uses this request on every step, so the request must neither move nor die before it
// ends.
Routine HttpRequest::Finish() {
    while (!IsDone()) {
        co_await NextFrame();
    }
}

HttpRequest Http::Get(std::string_view server, std::string_view path, float timeoutSeconds) {
    if (server.empty()) {
        return HttpRequest(nullptr);
    }
    return HttpRequest(std::make_unique<HttpRequest::Transfer>(JoinUrl(server, path), std::nullopt, timeoutSeconds));
}

HttpRequest Http::Post(std::string_view server, std::string_view path, const Form& form, float timeoutSeconds) {
    if (server.empty()) {
        return HttpRequest(nullptr);
    }
    std::string body;
    for (const auto& [name, value] : form) {
        // Fields a = "1" and b = "x y" give "a=1&b=x%20y". The body is empty only before the first
        // field, since each one adds at least "=".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return HttpRequest(std::make_unique<HttpRequest::Transfer>(JoinUrl(server, path), body, timeoutSeconds));
}

std::string Http::Escape(std::string_view text) {
    if (text.empty()) {
        return {}; // The library would take a length of 0 to mean "up to the terminator".
    }
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace veyla

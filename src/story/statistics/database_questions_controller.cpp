/*
 * Sends the player's answers to the statistics server and fetches the shares of all players. Each
 * request runs as a coroutine, so the game does not wait for it. Sending ends without a result,
 * while fetching ends in a queued event, with made-up shares if the reply is of no use.
 */
#include "story/statistics/database_questions_controller.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"

#include <cmath>
#include <numeric>

namespace veyla::story {
namespace {

constexpr std::string_view DATABASE_LOCATION = "/yorv/server/";
constexpr std::array<double, 3> FALLBACK_SHARES = {37, 63, 0};

} // namespace

std::optional<std::array<double, 3>> ParseAnswerShares(std::string_view reply) {
    std::array<double, 3> shares{};
    const std::vector<std::string_view> fields = Split(reply, ',');
    // The first field is skipped, so three answers need at least four fields.
    if (fields.size() <= shares.size())
        return std::nullopt;
    for (size_t answer = 0; answer < shares.size(); ++answer) {
        const std::vector<std::string_view> parts = Split(fields[answer + 1], ':');
        // -1 stands for a missing or unreadable count, so the check below refuses these together
        // with negative counts.
        shares[answer] = parts.size() > 1 ? ParseInteger(parts[1]).value_or(-1) : -1;
        if (shares[answer] < 0)
            return std::nullopt;
    }

    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    // Nobody has answered, and the division below would be by zero.
    if (total == 0)
        return std::nullopt;
    constexpr double PERCENT = 100;
    // Counts 1, 0 and 7 give 12.5, 0 and 87.5, which the default rounding to even turns into 12, 0
    // and 88. The sum can miss 100: three equal counts give 33 each.
    for (double& share : shares)
        share = std::nearbyint(share / total * PERCENT);
    return shares;
}

DatabaseQuestionsController::DatabaseQuestionsController(std::string webServer, float timeoutSeconds)
    : webServer(std::move(webServer)), timeoutSeconds(timeoutSeconds) {}

void DatabaseQuestionsController::TriggerUserPercentageForQuestion(const std::string& questionId) {
    Start(GetQuestionsData(questionId));
}

void DatabaseQuestionsController::OnSpecialQuestion(const SpecialQuestionEvent& event) {
    Start(UpdateQuestionsData(event.questionID, event.answerID));
}

// The id is taken by value, because the event may be gone when the coroutine resumes.
Routine DatabaseQuestionsController::UpdateQuestionsData(std::string questionId, int answer) {
    const std::string path = fmt::format("{}updateAnswer.php?question={}&answer_type={}", DATABASE_LOCATION,
                                         Http::Escape(questionId), answer);
    HttpRequest request = Http::Get(webServer, path, timeoutSeconds);
    co_await request.Finish();
}

Routine DatabaseQuestionsController::GetQuestionsData(std::string questionId) {
    const std::string path = fmt::format("{}getAnswer.php?question={}", DATABASE_LOCATION, Http::Escape(questionId));
    HttpRequest request = Http::Get(webServer, path, timeoutSeconds);
    // Even a failure at once is answered in a later frame, when whoever asked is ready for it.
    co_await NextFrame();
    co_await request.Finish();

    const auto fetched = request.Succeeded() ? ParseAnswerShares(request.Text()) : std::nullopt;
    if (!fetched)
        Log::Info("No answer statistics for question {}: {}", questionId,
                  request.Succeeded() ? "the reply cannot be used" : request.Error());
    const auto [first, second, third] = fetched.value_or(FALLBACK_SHARES);
    QueueEvent(DBQuestionReturnedEvent{{}, questionId, first, second, third, !fetched});
}

} // namespace veyla::story

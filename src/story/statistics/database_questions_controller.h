#pragma once

#include "framework/events/event_manager.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace veyla::story {

/// The player has answered a question that the server keeps count of.
struct SpecialQuestionEvent : GameStandardEvent {
    std::string questionID;
    int answerID = 0;
};

/// The shares of a question's three answers among all players, in whole percent.
struct DBQuestionReturnedEvent : GameStandardEvent {
    std::string question_id;
    double answers_1 = 0;
    double answers_2 = 0;
    double answers_3 = 0;
    /// There was no usable reply, and the shares are made up.
    bool conexionFailed = false;
};

/// Reads a reply such as "x,a:1,b:0,c:7". One that is malformed or counts nobody gives nothing.
std::optional<std::array<double, 3>> ParseAnswerShares(std::string_view reply);

/// The client of the answer statistics. It reports every SpecialQuestionEvent, and does not care how that goes.
class DatabaseQuestionsController : public Singleton<DatabaseQuestionsController> {
public:
    static constexpr float TIMEOUT_SECONDS = 5;

    explicit DatabaseQuestionsController(std::string webServer, float timeoutSeconds = TIMEOUT_SECONDS);

    /// Always answered by one DBQuestionReturnedEvent.
    void TriggerUserPercentageForQuestion(const std::string& questionId);

private:
    void OnCreate() override { Listen(&DatabaseQuestionsController::OnSpecialQuestion); }
    void OnSpecialQuestion(const SpecialQuestionEvent& event);
    Routine UpdateQuestionsData(std::string questionId, int answer);
    Routine GetQuestionsData(std::string questionId);

    std::string webServer;
    float timeoutSeconds;
};

} // namespace veyla::story

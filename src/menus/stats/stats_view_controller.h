#pragma once

#include "menus/stats/feedback_option.h"
#include "story/statistics/database_questions_controller.h"
#include "story/statistics/stat_sentences.h"

namespace veyla::menus {

inline constexpr int MAX_STAT_ANSWERS = 3;
/// In percent. The first is the share of the stated answer.
using AnswerShares = std::array<double, MAX_STAT_ANSWERS>;

/// The shares shown when the server gives none. Those of two or three answers add up to 100.
AnswerShares CreateDummyPercentages(int totalAnswers);

/// Closes a chapter with one of the questions that the player answered in it, and how all players answered.
class StatsViewController : public Singleton<StatsViewController> {
public:
    static constexpr float MINIMUM_LOADING_TIME = 2;

    struct Parts {
        Handle<Text> chapterTitle;
        Handle<Text> statTitle;
        Handle<Text> firstSentenceText;
        Handle<Text> secondSentenceText;
        Handle<Object> loadingImage;
        std::array<Handle<FeedbackOption>, MAX_STAT_ANSWERS> feedbackOptions;
        /// The rule under the title, and those between the rows.
        Handle<Object> lineSeparator;
        Handle<Image> lineSeparator1;
        Handle<Image> lineSeparator2;
        Handle<CanvasGroup> closeButton;
        Handle<Image> statImage;
    };

    explicit StatsViewController(const Parts& parts) : parts(parts) {}

    /// With no answered question the view ends at once, and asks the server nothing.
    void PrepareStatsView(const std::string& chapterId);
    /// At any moment, and as often as it comes.
    void ContinueButtonPressed();

private:
    void OnCreate() override { Listen(&StatsViewController::OnUserPercentageReceived); }
    void OnUpdate() override;
    void OnUserPercentageReceived(const story::DBQuestionReturnedEvent& event) { receivedDatabaseEvent = event; }

    void HideResults();
    void ShowUserPercentage();
    /// False when the saved answer does not fit the question.
    bool ShowOptions(const AnswerShares& shares);
    void ShowSentences(double statedShare);
    void Reveal();

    Parts parts;
    int chapterNumber = 0;
    story::StatSentence question;
    std::optional<story::DBQuestionReturnedEvent> receivedDatabaseEvent;
    bool countingLoadingTime = false;
    float loadingTime = 0;
};

/// Scene 10.
void BuildStatsScene(Object& scene);

} // namespace veyla::menus

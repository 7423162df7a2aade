/*
 * Runs the stats view from loading picture to revealed result. PrepareStatsView hides the results,
 * picks an answered question and asks for its percentages; the reply is stored when it comes, and
 * OnUpdate waits until both the reply and the minimum loading time are there. ShowUserPercentage
 * then fills in rows and sentences and starts the fades. When there is no question to show, or the
 * saved answer does not fit, the view ends through ContinueButtonPressed, just as it does for the
 * player.
 */
#include "menus/stats/stats_view_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/text/unicode.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "framework/ui/localized_text.h"
#include "story/flow/flow_controller.h"

namespace veyla::menus {
namespace {

namespace variables = story::Variables;

// The questions' session variables are named by a prefix followed by the question's id.
const story::Value& QuestionVariable(const char* prefix, const story::StatSentence& question) {
    return story::SessionVariables()->GetValue(prefix + question.questionId);
}

// Gives an index that is valid for the question, or nothing when the saved text is no number or
// out of range. With three answers "2" passes, and "3" does not.
std::optional<int> SavedOption(const char* prefix, const story::StatSentence& question) {
    const std::optional<int> index = ParseInteger(QuestionVariable(prefix, question).AsString());
    return index && *index >= 0 && *index < question.totalAnswers ? index : std::nullopt;
}

// The id written in the question wins over the one saved in the session. Without either,
// ShowOptions returns false.
std::optional<std::string> OptionsTermId(const story::StatSentence& question) {
    if (!question.answersSTORY_ID.empty())
        return question.answersSTORY_ID;
    return QuestionVariable(variables::QUESTION_NODE_PREFIX, question).stringValue;
}

} // namespace

// Say first is 45. Two answers give 45, 55 and 0; three may give 45, 20 and 35.
AnswerShares CreateDummyPercentages(int totalAnswers) {
    constexpr int WHOLE = 100;
    constexpr int KEPT_FOR_THE_OTHERS = 30;
    // From 0 to 69 (the upper end is left out), which leaves at least 30 for the other answers.
    const int first = Random::Range(0, WHOLE - KEPT_FOR_THE_OTHERS);
    int second = 0;
    int third = 0;
    if (totalAnswers == 2) {
        second = WHOLE - first;
    } else if (totalAnswers > 2) {
        // The upper end is left out here as well, so the third answer keeps at least 1.
        second = Random::Range(0, WHOLE - first);
        third = WHOLE - first - second;
    }
    return {static_cast<double>(first), static_cast<double>(second), static_cast<double>(third)};
}

// Has to run before the results can appear, since it starts the loading clock that OnUpdate
// checks.
void StatsViewController::PrepareStatsView(const std::string& chapterId) {
    HideResults();
    if (const std::optional<int> number = ParseInteger(chapterId)) {
        chapterNumber = *number;
        parts.chapterTitle->SetText(unicode::ToUpper(LocalizeChapter(chapterNumber)));
    }

    std::vector<story::StatSentence> answered = story::ScriptableStatSentences::Load(chapterId).sentences;
    // Keeps the questions that have a value in the session, which means that the player has come
    // to them. Random::Pick below then has a list that is not empty, because the empty case
    // returns first.
    std::erase_if(answered, [](const story::StatSentence& sentence) {
        return !story::SessionVariables()->HasValue(variables::QUESTION_PREFIX + sentence.questionId);
    });
    if (answered.empty()) {
        parts.loadingImage->SetActive(false);
        return ContinueButtonPressed();
    }

    question = Random::Pick(answered);
    // Cleared before the request goes out, so that an earlier reply cannot stand in for this one
    // and a reply that arrives during the call is not lost.
    receivedDatabaseEvent.reset();
    loadingTime = 0;
    countingLoadingTime = true;
    story::DatabaseQuestionsController::instance->TriggerUserPercentageForQuestion(question.questionId);
}

void StatsViewController::ContinueButtonPressed() {
    PlaySound("close_button");
    // Without a flow controller the press makes its sound and nothing more.
    if (story::FlowController::instance)
        story::FlowController::instance->TriggerStatsViewEnd();
}

void StatsViewController::OnUpdate() {
    // Checked ahead of the early return, so the player can leave while the answers are still
    // loading.
    if (InputController::instance->WasReleasedInput(ControlType::Action1))
        ContinueButtonPressed();
    if (!countingLoadingTime)
        return;
    loadingTime += Clock::Delta();
    // A reply after 0.3 seconds is held back until the clock passes 2, and one after 5 seconds is
    // shown at the next update. A failed connection also has to arrive as an event to end the
    // wait.
    if (loadingTime > MINIMUM_LOADING_TIME && receivedDatabaseEvent) {
        // Cleared first, so that the results are built once per request.
        countingLoadingTime = false;
        ShowUserPercentage();
    }
}

void StatsViewController::HideResults() {
    for (const Handle<FeedbackOption>& row : parts.feedbackOptions)
        row->GetObject().SetActive(false);
    parts.lineSeparator1->SetEnabled(false);
    parts.lineSeparator2->SetEnabled(false);
    for (const Handle<Text>& text :
         {parts.chapterTitle, parts.statTitle, parts.firstSentenceText, parts.secondSentenceText})
        text->SetAlpha(0);
    parts.closeButton->SetAlpha(0);
    parts.statImage->SetAlpha(0);
    // Flat in x, so that Reveal can draw the rule out to its full width.
    parts.lineSeparator->SetScale({0, 1});
}

void StatsViewController::ShowUserPercentage() {
    const story::DBQuestionReturnedEvent& reply = *receivedDatabaseEvent;
    const AnswerShares shares = reply.conexionFailed ? CreateDummyPercentages(question.totalAnswers)
                                                     : AnswerShares{reply.answers_1, reply.answers_2, reply.answers_3};
    // Comes before the texts and fades, so an answer that does not fit reveals nothing.
    if (!ShowOptions(shares)) {
        Log::Warning("The saved answer to question {} cannot be shown", question.questionId);
        return ContinueButtonPressed();
    }
    parts.statTitle->SetText(Localize(fmt::format("Stats/[STAT_TITLE_{}]", question.questionId)));
    ShowSentences(shares.front());
    Reveal();
    parts.loadingImage->SetActive(false);
}

bool StatsViewController::ShowOptions(const AnswerShares& shares) {
    const std::optional<std::string> termId = OptionsTermId(question);
    const std::optional<int> chosen = SavedOption(variables::QUESTION_CHOSEN_PREFIX, question);
    const std::optional<int> stated = SavedOption(variables::QUESTION_POSITION_PREFIX, question);
    // These checks come before any row is touched. Both indices are below totalAnswers, so the
    // limit on totalAnswers also keeps every access to the rows and shares inside their arrays.
    if (!termId || !chosen || !stated || question.totalAnswers > MAX_STAT_ANSWERS)
        return false;

    int nextShare = 1;
    for (int option = 0; option < question.totalAnswers; ++option) {
        FeedbackOption& row = *parts.feedbackOptions[option];
        row.GetObject().SetActive(true);
        row.SetText(Localize(fmt::format("Chapter{0}/[Chapter{0}_{1}_{2}_but]", chapterNumber, *termId, option)));
        // The shares start with the stated answer, and the others follow in the order of the
        // options. With shares 50, 30, 20 and stated 1, option 0 gets 30, option 1 gets 50 and
        // option 2 gets 20.
        row.SetPercent(shares[option == stated ? 0 : nextShare++]);
        row.Show(0);
    }
    // Both marks may fall on the same row, when the player chose the stated answer.
    parts.feedbackOptions[*stated]->Select();
    parts.feedbackOptions[*chosen]->SetUserSelection();
    parts.lineSeparator1->SetEnabled(true);
    // This rule separates the second row from the third, so two answers do without it.
    parts.lineSeparator2->SetEnabled(question.totalAnswers == MAX_STAT_ANSWERS);
    return true;
}

void StatsViewController::ShowSentences(double statedShare) {
    constexpr float GAP = 3;
    const bool includesPlayer = QuestionVariable(variables::QUESTION_PREFIX, question).numberValue == 1;
    std::string opening = Localize("Stats/[STAT_SENTENCE_INITIAL]");
    // Formatted the same way as in FeedbackOption::SetPercent, so the sentence and the stated row
    // show the same number.
    opening = ReplaceAll(opening, "NUM_USERS", fmt::format("{}", statedShare));
    opening = ReplaceAll(opening, "INCLUDING_YOU",
                         Localize(includesPlayer ? "Stats/[INCLUDING_YOU]" : "Stats/[NOT_INCLUDING_YOU]"));
    parts.firstSentenceText->SetText(opening + "...");
    parts.secondSentenceText->SetText(Localize(fmt::format("Stats/[STAT_2N_SENTENCE_{}]", question.questionId)));

    // Placed by the first sentence's box, not by its text: with a height of 10 the second starts
    // 13 lower.
    const Object& first = parts.firstSentenceText->GetObject();
    parts.secondSentenceText->GetObject().SetLocalPosition(first.LocalPosition() - Vec2{0, first.Size().y + GAP});
}

// Starts all the fades at once and lets their delays stagger them. The picture is done after 0.6 +
// 1 = 1.6 seconds, and the rule finishes last, after 0.3 + 1.5 = 1.8. The rows are not listed, as
// ShowOptions has already started theirs.
void StatsViewController::Reveal() {
    struct Entrance {
        Handle<Graphic> graphic;
        float alpha;
        float delay;
    };
    const Entrance entrances[] = {
        {parts.chapterTitle, 1, 0},
        {parts.statTitle, 1, 0.2f},
        // The ending of the sentence is what it was all for: it comes in in full, not as a dim afterthought.
        {parts.firstSentenceText, 1, 0.4f},
        {parts.secondSentenceText, 1, 0.5f},
        {parts.statImage, 1, 0.6f},
    };
    for (const Entrance& entrance : entrances)
        FadeTo(entrance.graphic, entrance.alpha, REVEAL_SECONDS).Delayed(entrance.delay);
    FadeTo(parts.closeButton, 1, REVEAL_SECONDS);

    constexpr float RULE_SECONDS = REVEAL_SECONDS + 0.5f;
    constexpr float RULE_DELAY = 0.3f;
    ScaleTo(parts.lineSeparator, {1, 1}, RULE_SECONDS).Delayed(RULE_DELAY).Eased(Ease::OUT_CUBIC);
}

} // namespace veyla::menus

/*
 * Turns script text into the sentences and answer buttons of the chat. Both paths translate first,
 * then read the marks, and fill in a variable last. SentenceOfLine takes an owner marker off the
 * front of a line; FeedbackOfOptions splits each option into its button and its answer. Either way
 * one variable name is filled in for a text, wherever it recurs.
 */
#include "chat/conversation/script_text.h"

#include "dialogue/interpreter.h"
#include "engine/core/strings.h"
#include "engine/resources/terms.h"
#include "engine/text/unicode.h"

namespace veyla::chat {
namespace {

using story::Sentence;
using story::SentenceModel;

constexpr std::u32string_view END_VARIABLE_CHARS = U" ,.!?&，？。…！・、";
constexpr std::string_view HACKER_STORY_MARKER = "HACKER>";
constexpr std::string_view ITEM_STORY_MARKER = "ITEM>";
constexpr std::pair<std::string_view, Sentence::Owner> STORY_MARKERS[] = {
    {HACKER_STORY_MARKER, Sentence::K_HACKER_SENTENCE},
    {ITEM_STORY_MARKER, Sentence::K_ITEM_SENTENCE},
};
constexpr std::string_view CAT_NAME = "Derover";
constexpr std::string_view RUSSIAN_CAT_NAME = "Варежки";

/// With its "$"; empty if the text has none.
std::string FirstVariable(std::string_view text) {
    const std::size_t dollar = text.find('$');
    if (dollar == std::string_view::npos)
        return {};
    // Searched as code points, because several of the end characters take more than one byte. "Hi
    // $name, hello" gives "$name"; a variable that nothing ends runs to the end of the text.
    const std::u32string rest = unicode::ToCodePoints(text.substr(dollar));
    return unicode::ToUtf8(rest.substr(0, rest.find_first_of(END_VARIABLE_CHARS)));
}

std::string TextOf(const std::string& variable, const dialogue::VariableStorage& variables) {
    return variables.GetValue(variable).stringValue.value_or("");
}

std::string Substitute(const std::string& text, const dialogue::VariableStorage& variables) {
    const std::string variable = FirstVariable(text);
    // In "$a and $b, $a" both "$a" are replaced and "$b" stays as it is.
    return variable.empty() ? text : ReplaceAll(text, variable, TextOf(variable, variables));
}

SentenceModel AnswerOf(const std::string& text, const dialogue::VariableStorage& variables) {
    // The variable is kept between calls: the first piece that has one settles the name for the
    // pieces after it.
    const auto fillIn = [&variables, variable = std::string()](std::string piece) mutable {
        if (variable.empty())
            variable = FirstVariable(piece);
        if (variable.empty())
            return piece;
        const std::string value = TextOf(variable, variables);
        // The cat's name has its own Russian form in answers; Substitute, which serves lines and
        // buttons, puts in the value unchanged.
        const bool isRussianCat = value == CAT_NAME && Terms::Language() == "ru";
        return ReplaceAll(piece, variable, isRussianCat ? RUSSIAN_CAT_NAME : value);
    };
    return SentenceModel::Parse(text, fillIn);
}

} // namespace

Sentence SentenceOfLine(const std::string& line, const dialogue::VariableStorage& variables) {
    // The marker is looked for in the translated text, so a translation has to keep it in front.
    // The id stays the untranslated line, the same in each language.
    Sentence sentence{.text = Terms::TranslateOrKeep(line), .sentenceID = line};
    for (const auto& [marker, owner] : STORY_MARKERS) {
        if (sentence.text.starts_with(marker)) {
            sentence.text.erase(0, marker.size());
            sentence.owner = owner;
            break;
        }
    }
    sentence.text = Substitute(sentence.text, variables);
    return sentence;
}

FeedbackModel FeedbackOfOptions(const std::vector<std::string>& options, const dialogue::VariableStorage& variables) {
    FeedbackModel model;
    for (const std::string& option : options) {
        // "Yes&Of course" gives the button "Yes" and the answer "Of course". Both lists grow by
        // one for each option, so an index means the same option in either.
        const std::vector<std::string_view> terms = Split(option, '&');
        const bool isRaw = terms.size() == 1;
        model.buttonTexts.push_back(isRaw ? option : Substitute(Terms::TranslateOrKeep(terms[0]), variables));
        model.feedbackTexts.push_back(isRaw ? SentenceModel::Parse(option)
                                            : AnswerOf(Terms::TranslateOrKeep(terms[1]), variables));
    }
    return model;
}

} // namespace veyla::chat

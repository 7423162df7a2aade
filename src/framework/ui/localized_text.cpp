/*
 * Looks up interface terms and keeps labels at their translation. A LocalizedText sets its label's
 * font and words in Refresh, which runs on creation, for a new term and at a change of language.
 */
#include "framework/ui/localized_text.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/terms.h"
#include "engine/ui/text.h"
#include "framework/language/localization_controller.h"

namespace veyla {

std::string Localize(std::string_view term) {
    // A term whose translation is empty is logged as missing too.
    if (Terms::Translate(term).empty())
        Log::Error("There is no term \"{}\"", term);
    return Terms::TranslateOrKeep(term);
}

std::string LocalizeChapter(int number) {
    const std::string word = Localize("UI/[CHAPTER]");
    const std::string digits = std::to_string(number);
    if (word.find(CHAPTER_NUMBER) == std::string::npos)
        return word + " " + digits;
    return ReplaceAll(word, CHAPTER_NUMBER, digits);
}

LocalizedText::LocalizedText(Handle<Text> text, std::string term) : text(text), term(std::move(term)) {
    // At once, so that builders can measure the text.
    Refresh();
    Terms::LanguageChanged().Connect(this, &LocalizedText::Refresh);
}

void LocalizedText::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    Refresh();
}

void LocalizedText::Refresh() {
    const Font groupFont = LocalizationController::GetCurrentLanguageFont().value_or(REGULAR_FONT);
    // Only the region follows the language; the text keeps its own boldness.
    text->SetFont({.region = groupFont.region, .bold = text->GetFont().bold});
    if (!term.empty())
        text->SetText(Localize(term));
}

void SetTerm(Text& label, std::string term) {
    // One component serves a label for good, since two would write over each other's text at a
    // change of language.
    if (auto* localized = label.GetObject().Get<LocalizedText>())
        localized->SetTerm(std::move(term));
    else
        label.GetObject().Add<LocalizedText>(label, std::move(term));
}

} // namespace veyla

/*
 * Finds rows of the LANGUAGES table and derives a new player's language from the system's. The
 * system's code is put in upper case for callers of Get2LetterISOCodeFromSystemLanguage, and
 * DefaultLanguage lowers it again because the table is matched exactly.
 */
#include "framework/language/languages.h"

#include "engine/resources/terms.h"
#include "engine/text/unicode.h"

#include <algorithm>

namespace veyla {
namespace {

constexpr std::string_view KNOWN_SYSTEM_LANGUAGES[] = {"af", "ar", "eu", "bg", "ca", "zh", "cs", "da",   "nl", "en",
                                                       "et", "fo", "fi", "fr", "de", "el", "hu", "is",   "it", "ja",
                                                       "ko", "lv", "lt", "no", "pl", "pt", "ro", "ru",   "sh", "sk",
                                                       "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-tw"};

/// The languages whose code here is not the one that the system uses.
constexpr std::pair<std::string_view, std::string_view> RENAMED_SYSTEM_LANGUAGES[] = {
    {"be", "BY"}, {"he", "IW"}, {"id", "IN"}, {"nb", "NO"}, {"nn", "NO"}, {"sr", "SH"}, {"hr", "SH"}};

// The member pointer picks the column to search, so one function serves code, lang and menuId. The
// result points into the constant table and stays valid.
template <class Key>
const Language* FindLanguage(Key key, Key Language::*field) {
    const auto* found = std::ranges::find(LANGUAGES, key, field);
    return found == LANGUAGES.end() ? nullptr : found;
}

// English has to remain the first row, because that row is the fallback.
const Language& OrEnglish(const Language* language) {
    return language ? *language : LANGUAGES.front();
}

} // namespace

const Language& LanguageOf(std::string_view code) {
    return OrEnglish(FindLanguage(code, &Language::code));
}

const Language& LanguageOf(LANG lang) {
    return OrEnglish(FindLanguage(lang, &Language::lang));
}

const Language* LanguageOfMenuItem(StartMenuItemID id) {
    return FindLanguage(id, &Language::menuId);
}

const Language& CurrentLanguage() {
    return LanguageOf(Terms::Language());
}

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    const std::string& system = Terms::SystemLanguage();
    for (const auto& [systemCode, code] : RENAMED_SYSTEM_LANGUAGES)
        if (system == systemCode)
            return std::string(code);
    // A known language need not be one of the game's: "sv" gives "SV" here, and DefaultLanguage
    // then falls back to "en". "zh-tw" survives the round trip as "ZH-TW" and finds its own row.
    return std::ranges::count(KNOWN_SYSTEM_LANGUAGES, system) > 0 ? unicode::ToUpper(system) : "EN";
}

std::string LanguageHelper::DefaultLanguage() {
    const Language& system = LanguageOf(unicode::ToLower(Get2LetterISOCodeFromSystemLanguage()));
    return std::string(system.lang == LANG::CATALAN ? LanguageOf(LANG::ENGLISH).code : system.code);
}

} // namespace veyla

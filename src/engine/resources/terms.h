#pragma once

#include "engine/core/callback.h"
#include "engine/core/service.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace veyla {

/// The term tables and the current language.
///
/// A language's table is all of `terms/<code>/*.json`, each a flat object from term to text, read when first
/// needed. Earlier content folders override later ones term by term. A term that a language lacks, or leaves
/// empty, falls back to English.
class Terms : public Service<Terms> {
public:
    static constexpr std::string_view FALLBACK_LANGUAGE = "en";

    /// `systemLanguage` stands in for the locale variables when it is not empty.
    explicit Terms(std::string systemLanguage = {});

    /// The current code; empty until one is set, while texts are English.
    static const std::string& Language();
    /// Raises `LanguageChanged` if the code differs from the current one.
    static void SetLanguage(std::string_view code);
    static Signal<>& LanguageChanged();

    /// The text of a term, or an empty one when no table has it. It lives until the game ends.
    static const std::string& Translate(std::string_view term);
    static const std::string& Translate(std::string_view term, std::string_view language);
    /// The text of a term, or else the term itself, as for story lines.
    static std::string TranslateOrKeep(std::string_view term);

    /// The user's language as a lower-case code: "en", "ja", "zh", "zh-tw" and so on. It may have no table.
    static const std::string& SystemLanguage();
    /// The code for a locale name such as "zh_TW.UTF-8"; English for "C", "POSIX" and an empty name.
    static std::string LanguageOfLocale(std::string_view locale);

private:
    struct TermHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Table = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;

    const Table& TableOf(std::string_view code);

    std::string systemLanguage;
    std::string language;
    std::map<std::string, Table, std::less<>> tables;
    Signal<> languageChanged;
};

} // namespace veyla

/*
 * Finds the text of a term in one table per language, which TableOf reads from the content folders
 * on the first request and then keeps. Translate tries the wanted language and then the fallback,
 * while SetLanguage merely switches the current code and tells the listeners. The system language
 * is worked out once, at construction, and is held apart from the current one: nothing here copies
 * it over.
 */
#include "engine/resources/terms.h"

#include "engine/core/log.h"
#include "engine/resources/content.h"
#include "engine/resources/file_system.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace veyla {

namespace {

// Translate returns a reference, so a miss needs a string that outlives the call.
const std::string NO_TEXT;

// The order is that of POSIX, where LC_ALL overrides LC_MESSAGES and both override LANG. A
// variable set to nothing counts as unset.
std::string_view LocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

/// The term files of a language in one content folder, parsed.
std::vector<Json> ReadTermFiles(const std::string& contentFolder, std::string_view code) {
    const std::string folder = fmt::format("{}/terms/{}/", contentFolder, code);
    std::vector<Json> files;
    for (const std::string& name : FileSystem::Disk().List(folder)) {
        if (!name.ends_with(".json")) {
            continue;
        }
        std::string text;
        // An unreadable file costs its own terms alone; the others still load.
        if (const std::error_code error = FileSystem::Disk().Read(folder + name, text)) {
            Log::Error("{}{}: {}", folder, name, error.message());
        } else {
            files.push_back(Json::ParseContent(text, folder + name));
        }
    }
    return files;
}

} // namespace

// In the initialiser the name means the parameter, not the member. A given language is stored as
// it is, without passing through LanguageOfLocale.
Terms::Terms(std::string systemLanguage)
    : systemLanguage(systemLanguage.empty() ? LanguageOfLocale(LocaleFromEnvironment()) : std::move(systemLanguage)) {}

const std::string& Terms::Language() {
    return Current().language;
}

void Terms::SetLanguage(std::string_view code) {
    Terms& terms = Current();
    if (terms.language != code) {
        terms.language = code;
        // Comes after the assignment, so that a listener that translates at once gets the new
        // language.
        terms.languageChanged.Emit();
    }
}

Signal<>& Terms::LanguageChanged() {
    return Current().languageChanged;
}

const std::string& Terms::Translate(std::string_view term) {
    return Translate(term, Language());
}

const std::string& Terms::Translate(std::string_view term, std::string_view language) {
    // While no language is set, the first pass searches the empty table kept for the empty code,
    // and the second finds the English text.
    for (const std::string_view code : {language, FALLBACK_LANGUAGE}) {
        const Table& table = Current().TableOf(code);
        if (const auto found = table.find(term); found != table.end()) {
            return found->second;
        }
    }
    return NO_TEXT;
}

std::string Terms::TranslateOrKeep(std::string_view term) {
    const std::string& text = Translate(term);
    return text.empty() ? std::string(term) : text;
}

const std::string& Terms::SystemLanguage() {
    return Current().systemLanguage;
}

std::string Terms::LanguageOfLocale(std::string_view locale) {
    constexpr std::array<std::string_view, 4> TRADITIONAL_CHINESE{"tw", "hk", "mo", "hant"};

    // "zh_TW.UTF-8" is cut to "zh_TW", lowered to "zh_tw" and split into "zh" and "tw", which
    // gives "zh-tw". "de_AT@euro" gives "de".
    std::string name(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::size_t separator = name.find_first_of("_-");
    std::string language = name.substr(0, separator);
    const std::string variant = separator == std::string::npos ? "" : name.substr(separator + 1);

    if (language.empty() || language == "c" || language == "posix") {
        return std::string(FALLBACK_LANGUAGE);
    }
    // Comparing the beginning also accepts longer variants, such as "hant-hk" from "zh-Hant-HK".
    const auto beginsVariant = [&variant](std::string_view mark) { return variant.starts_with(mark); };
    return language == "zh" && std::ranges::any_of(TRADITIONAL_CHINESE, beginsVariant) ? "zh-tw" : language;
}

const Terms::Table& Terms::TableOf(std::string_view code) {
    if (const auto found = tables.find(code); found != tables.end()) {
        return found->second;
    }
    // Made before the check and the reading, so a refused code or one without files is remembered
    // as an empty table and is not read again. Map nodes stay in place, so texts handed out
    // earlier survive the adding of languages.
    Table& table = tables[std::string(code)];
    // The code may come from a save file, so it must not be able to name another folder.
    if (code.empty() || code.find_first_of("/.") != std::string_view::npos) {
        return table;
    }
    for (const std::string& folder : Content::Folders()) {
        for (const Json& file : ReadTermFiles(folder, code)) {
            for (const auto& [term, value] : file.Members()) {
                if (const std::string& text = value.String(); !text.empty()) {
                    // Keeps the text that came first, so the order of the folders, and of the
                    // files within a folder, decides.
                    table.try_emplace(term, text);
                }
            }
        }
    }
    return table;
}

} // namespace veyla

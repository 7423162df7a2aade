#pragma once

#include "framework/language/start_menu_item_id.h"

#include <array>
#include <string>
#include <string_view>

namespace veyla {

enum class LANG {
    ENGLISH,
    JAPANESE,
    SPANISH,
    CATALAN,
    PORTUGUESE,
    SOUTH_KOREAN,
    RUSSIAN,
    CHINESE,
    FRENCH,
    GERMAN,
    CHINESE_TRADITIONAL,
    ITALIAN,
};

/// The languages that need a font and text metrics of their own.
enum class FontGroup { NONE, JAPANESE, KOREAN, CHINESE, RUSSIAN };

struct Language {
    std::string_view code;
    LANG lang;
    StartMenuItemID menuId;
    FontGroup fontGroup;
};

/// In the order of LANG.
inline constexpr std::array<Language, 12> LANGUAGES{{
    {"en", LANG::ENGLISH, StartMenuItemID::ENGLISH, FontGroup::NONE},
    {"ja", LANG::JAPANESE, StartMenuItemID::JAPANESE, FontGroup::JAPANESE},
    {"es", LANG::SPANISH, StartMenuItemID::SPANISH, FontGroup::NONE},
    {"ca", LANG::CATALAN, StartMenuItemID::CATALAN, FontGroup::NONE},
    {"pt", LANG::PORTUGUESE, StartMenuItemID::PORTUGUESE, FontGroup::NONE},
    {"ko", LANG::SOUTH_KOREAN, StartMenuItemID::SOUTH_KOREAN, FontGroup::KOREAN},
    {"ru", LANG::RUSSIAN, StartMenuItemID::RUSSIAN, FontGroup::RUSSIAN},
    {"zh", LANG::CHINESE, StartMenuItemID::CHINESE, FontGroup::CHINESE},
    {"fr", LANG::FRENCH, StartMenuItemID::FRENCH, FontGroup::NONE},
    {"de", LANG::GERMAN, StartMenuItemID::GERMAN, FontGroup::NONE},
    {"zh-tw", LANG::CHINESE_TRADITIONAL, StartMenuItemID::CHINESE_TRADITIONAL, FontGroup::CHINESE},
    {"it", LANG::ITALIAN, StartMenuItemID::ITALIAN, FontGroup::NONE},
}};

/// An unknown code or value gives English.
const Language& LanguageOf(std::string_view code);
const Language& LanguageOf(LANG lang);
/// Null for an item that is not a language.
const Language* LanguageOfMenuItem(StartMenuItemID id);
/// The language of the term tables; English until one is set.
const Language& CurrentLanguage();

struct LanguageHelper {
    /// In upper case, such as "EN" or "ZH-TW"; "EN" for a language that it does not know.
    static std::string Get2LetterISOCodeFromSystemLanguage();
    /// What a new player starts with: the system's language if the game speaks it, but never Catalan; else "en".
    static std::string DefaultLanguage();
};

} // namespace veyla

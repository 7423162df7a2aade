#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veyla {
struct LocalTime;
}

/// Text is UTF-8 everywhere. Lengths and indices count UTF-16 units, as scripts and saves do, and no function here
/// cuts a character in two. Ill-formed input is read as U+FFFD.
namespace veyla::unicode {

std::u16string ToUtf16(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);
bool IsValidUtf8(std::string_view text);

/// In UTF-16 units.
int Length(std::string_view text);
/// The whole characters within the first `units` units; the count is clamped to the text.
std::string Prefix(std::string_view text, int units);
/// All that `Prefix` leaves.
std::string Suffix(std::string_view text, int fromUnit);
std::string Substring(std::string_view text, int fromUnit, int units);
/// The character that covers a unit, or 0 outside the text.
char32_t CharacterAt(std::string_view text, int unit);

/// The same in every locale. The length may change: "ß" becomes "SS".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Negative, zero or positive, by code point after case folding.
int CompareIgnoringCase(std::string_view left, std::string_view right);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

bool IsLetter(char32_t character);
bool IsMark(char32_t character);
/// A decimal digit of any script.
bool IsDigit(char32_t character);
/// Connector punctuation, such as the underscore.
bool IsConnector(char32_t character);
/// A letter, mark, digit or connector.
bool IsWordCharacter(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

enum class DateFormat {
    SHORT_DATE,    ///< 1/2/2030
    LONG_DATE,     ///< Wednesday, January 2, 2030
    SHORT_TIME,    ///< 3:04 PM
    LONG_TIME,     ///< 3:04:05 PM
    DATE_AND_TIME, ///< 1/2/2030, 3:04:05 PM
};

/// As it is written where `language` ("en", "zh-tw", "de_DE") is spoken. The weekday follows from the date.
std::string FormatDate(const LocalTime& time, DateFormat format, std::string_view language);

} // namespace veyla::unicode

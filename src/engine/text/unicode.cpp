/*
 * Converts between UTF-8, UTF-16 and code points, and cuts and counts UTF-8 text by UTF-16 units.
 * The functions that walk the bytes share one decoder, which steps an offset past each character.
 * Case mapping and comparison go through ICU strings, character tests read Unicode properties, and
 * dates are written by ICU from a list of fields and a language.
 */
#include "engine/text/unicode.h"

#include "engine/core/clock.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace veyla::unicode {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// Reads the character at `offset` and steps past it. Negative for an ill-formed sequence.
UChar32 Decode(std::string_view text, size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    UChar32 character = 0;
    // The macro reads the first byte unchecked, so the offset must lie below the size. It moves on
    // by at least one byte even for ill-formed input, which lets the callers' loops end.
    U8_NEXT(bytes, offset, text.size(), character);
    return character;
}

char32_t Next(std::string_view text, size_t& offset) {
    const UChar32 character = Decode(text, offset);
    return character < 0 ? REPLACEMENT_CHARACTER : static_cast<char32_t>(character);
}

/// The byte offset of the character that covers a unit.
size_t OffsetOf(std::string_view text, int unit) {
    // In "a😀b" the characters take 1, 2 and 1 units. Unit 2 drops to 1 and then to -1 at the
    // emoji, whose offset 1 is returned, as it is for unit 1. A negative unit gives 0, and one
    // past the end gives the text's size.
    size_t offset = 0;
    while (offset < text.size()) {
        size_t next = offset;
        unit -= U16_LENGTH(Next(text, next));
        if (unit < 0)
            break;
        offset = next;
    }
    return offset;
}

bool HasCategory(char32_t character, uint32_t categories) {
    // A character's category is a single bit here, so one mask can test for several categories at
    // once.
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & categories) != 0;
}

/// The fields that a format shows; the locale orders and punctuates them.
const char* SkeletonOf(DateFormat format) {
    switch (format) {
    case DateFormat::SHORT_DATE:
        return "yMd";
    case DateFormat::LONG_DATE:
        return "yMMMMEEEEd";
    case DateFormat::SHORT_TIME:
        return "jm";
    case DateFormat::LONG_TIME:
        return "jms";
    case DateFormat::DATE_AND_TIME:
        break;
    }
    return "yMdjms";
}

} // namespace

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString converted = ToIcu(text);
    // The ICU buffer need not end in a zero, so its length goes with it.
    return {converted.getBuffer(), static_cast<size_t>(converted.length())};
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::string ToUtf8(std::u16string_view text) {
    return FromIcu(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(std::u32string_view text) {
    const auto* characters = reinterpret_cast<const UChar32*>(text.data());
    return FromIcu(icu::UnicodeString::fromUTF32(characters, static_cast<int32_t>(text.size())));
}

std::string ToUtf8(char32_t character) {
    return ToUtf8(std::u32string_view(&character, 1));
}

bool IsValidUtf8(std::string_view text) {
    // Uses the raw decoder because Next would hide the error: a properly encoded U+FFFD is valid,
    // a broken sequence is not.
    for (size_t offset = 0; offset < text.size();)
        if (Decode(text, offset) < 0)
            return false;
    return true;
}

int Length(std::string_view text) {
    // Counts without converting: "a😀" has five bytes and gives 3.
    int units = 0;
    for (size_t offset = 0; offset < text.size();)
        units += U16_LENGTH(Next(text, offset));
    return units;
}

std::string Prefix(std::string_view text, int units) {
    // The offset belongs to the character that covers the first unit past the prefix, so one that
    // straddles the limit is left out whole.
    return std::string(text.substr(0, OffsetOf(text, units)));
}

std::string Suffix(std::string_view text, int fromUnit) {
    // Cuts at the same offset as Prefix, so a straddled character opens the suffix and the two
    // parts join up to the whole text.
    return std::string(text.substr(OffsetOf(text, fromUnit)));
}

std::string Substring(std::string_view text, int fromUnit, int units) {
    // The count runs from the start of the character that covers `fromUnit`: for "😀ab", from 1
    // with 2 units, the result is the emoji.
    return Prefix(text.substr(OffsetOf(text, fromUnit)), units);
}

char32_t CharacterAt(std::string_view text, int unit) {
    size_t offset = OffsetOf(text, unit);
    // OffsetOf turns a negative unit into 0, so that case needs its own test. At the text's end
    // there is nothing left to decode.
    return unit < 0 || offset == text.size() ? 0 : Next(text, offset);
}

std::string ToUpper(std::string_view text) {
    // The root locale keeps language rules out, such as the Turkish dotted capital for "i".
    return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}

int CompareIgnoringCase(std::string_view left, std::string_view right) {
    // Without the option, surrogates would sort characters beyond U+FFFF before those from U+E000
    // on.
    return ToIcu(left).caseCompare(ToIcu(right), U_COMPARE_CODE_POINT_ORDER);
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return CompareIgnoringCase(left, right) == 0;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // Both sides are folded, so "ß" matches "ss". The empty part is answered first because indexOf
    // reports it as not found.
    return part.empty() || ToIcu(text).foldCase().indexOf(ToIcu(part).foldCase()) >= 0;
}

bool IsLetter(char32_t character) {
    return HasCategory(character, U_GC_L_MASK);
}

bool IsMark(char32_t character) {
    return HasCategory(character, U_GC_M_MASK);
}

bool IsDigit(char32_t character) {
    return HasCategory(character, U_GC_ND_MASK);
}

bool IsConnector(char32_t character) {
    return HasCategory(character, U_GC_PC_MASK);
}

bool IsWordCharacter(char32_t character) {
    return IsLetter(character) || IsMark(character) || IsDigit(character) || IsConnector(character);
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character)) != 0;
}

bool IsControl(char32_t character) {
    return HasCategory(character, U_GC_CC_MASK);
}

std::string FormatDate(const LocalTime& time, DateFormat format, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(std::string(language).c_str());
    const std::unique_ptr<icu::DateFormat> formatter(
        icu::DateFormat::createInstanceForSkeleton(SkeletonOf(format), locale, status));
    // The fields are both read and written as GMT, so the local time comes out as it went in, with
    // no daylight saving to shift it.
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    // A new calendar holds the present moment; clearing it drops what the call below doesn't set,
    // such as milliseconds.
    calendar.clear();
    // ICU counts months from 0.
    calendar.set(time.year, time.month - 1, time.day, time.hour, time.minute, time.second);
    const UDate date = calendar.getTime(status);
    // One status gathers the failures of all the steps above, so the formatter may be used only
    // after this test.
    if (U_FAILURE(status) != 0)
        return {};
    formatter->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString written;
    // The font has no narrow no-break space, which many locales put before "PM".
    return FromIcu(formatter->format(date, written).findAndReplace(u"\u202F", u" "));
}

} // namespace veyla::unicode

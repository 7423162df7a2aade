/*
 * Checks the text helpers, which take UTF-8 but count in UTF-16 units. The tests cover cutting
 * without splitting a character, ill-formed bytes, case and character classes outside ASCII, and
 * dates in the form of a language.
 */
#include "engine/text/unicode.h"

#include "engine/core/clock.h"
#include "engine/core/names.h"

#include <gtest/gtest.h>

namespace veyla::unicode {
namespace {

TEST(Unicode, CountsUtf16UnitsAndNeverCutsACharacter) {
    const std::string text = "é灯😀z";
    EXPECT_EQ(Length(text), 5);
    // The units are é 0, 灯 1, 😀 2 and 3, z 4. A prefix of 3 would split the emoji and so stops
    // before it, while -1 and 99 are clamped to the ends.
    const std::vector<std::pair<int, std::string>> prefixes{{-1, ""},   {0, ""},     {2, "é灯"},
                                                            {3, "é灯"}, {4, "é灯😀"}, {99, text}};
    for (const auto& [units, prefix] : prefixes) {
        EXPECT_EQ(Prefix(text, units), prefix);
        EXPECT_EQ(Prefix(text, units) + Suffix(text, units), text);
    }
    EXPECT_EQ(Substring(text, 1, 3), "灯😀");
    // Unit 3 is the second half of the emoji, yet the whole character is returned.
    EXPECT_EQ(CharacterAt(text, 3), U'😀');
    EXPECT_EQ(CharacterAt(text, 5), U'\0');
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
}

TEST(Unicode, ReadsIllFormedBytesAsReplacementCharacters) {
    // These are the first two of the three bytes of 灯. Together they become one replacement
    // character, not one each.
    const std::string cut = "a\xE7\x81";
    EXPECT_FALSE(IsValidUtf8(cut));
    EXPECT_EQ(ToCodePoints(cut), U"a\uFFFD");
    EXPECT_EQ(Length(cut), static_cast<int>(ToUtf16(cut).size()));
}

TEST(Unicode, KnowsCaseAndClassesBeyondAscii) {
    // Upper case can be longer than its source: ß becomes SS.
    EXPECT_EQ(ToUpper("straße да ñ 灯"), "STRASSE ДА Ñ 灯");
    EXPECT_TRUE(ContainsIgnoringCase("Открой ДВЕРЬ", "дверь"));
    EXPECT_FALSE(EqualsIgnoringCase("é", "e"));
    EXPECT_TRUE(EqualsIgnoringCase("Ä", "ä"));
    EXPECT_TRUE(EqualsIgnoringAsciiCase("Escape", "eSCAPE"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("Ä", "ä"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("Esc", "Escape"));
    // A combining accent and an Arabic-Indic digit count as parts of a word, like the underscore.
    for (const char32_t character : std::u32string(U"灯я\u0301\u0663_"))
        EXPECT_TRUE(IsWordCharacter(character));
    for (const char32_t character : std::u32string(U"，-½ 😀"))
        EXPECT_FALSE(IsWordCharacter(character));
}

TEST(Unicode, WritesDatesTheLocalWay) {
    const LocalTime time{.year = 2030, .month = 1, .day = 2, .hour = 15, .minute = 4, .second = 5};
    EXPECT_EQ(FormatDate(time, DateFormat::DATE_AND_TIME, "en"), "1/2/2030, 3:04:05 PM");
    EXPECT_EQ(FormatDate(time, DateFormat::SHORT_DATE, "de"), "2.1.2030");
    EXPECT_EQ(FormatDate(time, DateFormat::SHORT_TIME, "zh-tw"), "下午3:04");
}

} // namespace
} // namespace veyla::unicode

/*
 * Pins down how text is trimmed, split and turned into values, mostly as tables of input and
 * expected result. Reading a value gives an empty optional for text that doesn't fit as a whole,
 * instead of a partial result.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace veyla {
namespace {

using Parts = std::vector<std::string_view>;

TEST(Strings, TrimsAndSplits) {
    // The wide space U+3000 counts as space, and a space inside the text stays.
    EXPECT_EQ(Trim("\u3000 灯 火\t\n"), "灯 火");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(Trim(" \r\n12 \u00A0"), "12");
    // Broken bytes at either end are text, not space, and are never cut.
    EXPECT_EQ(Trim(" \xE7\x81 a \xE7\x81 "), "\xE7\x81 a \xE7\x81");
    // Split() keeps empty parts, so three separators always give four.
    EXPECT_EQ(Split("&a&&b", '&'), (Parts{"", "a", "", "b"}));
    // Empty text is one empty part here, while SplitTrimmed() gives none.
    EXPECT_EQ(Split("", ','), (Parts{""}));
    EXPECT_EQ(Split("a and b", " and "), (Parts{"a", "b"}));
    // Replaced text is not searched again. It contains the pattern, so a fresh search from the
    // start would never end.
    EXPECT_EQ(ReplaceAll("a--b--", "--", "---"), "a---b---");
}

TEST(Strings, SplitsTerseListsIntoTrimmedParts) {
    // Between words a run of spaces separates once, but an empty part between two semicolons is
    // kept. An empty part after the last separator is dropped.
    const std::vector<std::tuple<std::string_view, std::string_view, Parts>> cases{
        {"", ";", {}},
        {"  ", " ", {}},
        {"1-4  6*2 ", " ", {"1-4", "6*2"}},
        {"0: 1, 2 ; 5: 3 ;", ";", {"0: 1, 2", "5: 3"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"x > 1 and y", " and ", {"x > 1", "y"}},
    };
    for (const auto& [text, separator, parts] : cases)
        EXPECT_EQ(SplitTrimmed(text, separator), parts) << '"' << text << '"';
    using Halves = std::pair<std::string_view, std::string_view>;
    EXPECT_EQ(SplitAt(" walk after 0.5 ", "after"), Halves("walk", "0.5"));
    // Without the separator, everything goes to the first half.
    EXPECT_EQ(SplitAt("walk", " after "), Halves("walk", ""));
}

TEST(Strings, ReadsWholeNumbersAndTruthAlike) {
    // Saves and server replies are read the same whatever the player's locale, so a comma is never a decimal point.
    const std::vector<std::pair<std::string_view, std::optional<float>>> numbers{
        {" 1.5 ", 1.5f},       {"+2", 2.0f},         {"-0.25\n", -0.25f}, {"1e2", 100.0f},      {"1,5", std::nullopt},
        {"+-2", std::nullopt}, {"2x", std::nullopt}, {"", std::nullopt},  {"  ", std::nullopt},
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(ParseNumber(text), number) << '"' << text << '"';

    // A number too large for an int is refused, not clamped or wrapped.
    const std::vector<std::pair<std::string_view, std::optional<int>>> integers{
        {"\t-7 ", -7}, {"+12", 12}, {"3.0", std::nullopt}, {"99999999999", std::nullopt}, {"0x1F", std::nullopt},
    };
    for (const auto& [text, integer] : integers)
        EXPECT_EQ(ParseInteger(text), integer) << '"' << text << '"';
    // This is 2^53 + 1, which a double can't hold, so reading it by way of floating point would
    // give a neighbour.
    EXPECT_EQ(ParseNumberAs<std::int64_t>("9007199254740993"), 9007199254740993);

    const std::vector<std::pair<std::string_view, std::optional<bool>>> truths{
        {"True", true}, {" FALSE\r\n", false}, {"true1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, truth] : truths)
        EXPECT_EQ(ParseBool(text), truth) << '"' << text << '"';
}

} // namespace
} // namespace veyla

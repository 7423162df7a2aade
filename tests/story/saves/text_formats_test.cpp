/*
 * Checks that variables and transcript sentences survive being formatted and parsed again, and
 * that broken lines or line breaks in a value cannot add or change an entry. The last test does
 * the same for a scrambled save record, which is written and read back under one key.
 */
#include "story/saves/files/text_formats.h"
#include "story/saves/save_data.h"

#include <gmock/gmock.h>

namespace veyla::story {
namespace {

using dialogue::Value;
using testing::ElementsAre;

TEST(VariableFile, HasOneLineAVariableAndAnEmptyOneLast) {
    const std::vector<NamedValue> variables{
        {"$n", Value(0.5f)}, {"$s", Value("a,b=c")}, {"$b", Value(true)}, {"$nothing", Value()}};

    const std::string text = FormatVariables(variables);

    // The value "a,b=c" comes back whole, so only the first equals sign and the first comma after
    // it separate the parts.
    EXPECT_EQ(text, "$n=Number,0.5\n$s=String,a,b=c\n$b=Bool,True\n$nothing=Null,0\n\n");
    EXPECT_EQ(ParseVariables(text).entries, variables);
}

TEST(VariableFile, SkipsBadLinesAndTakesAnyTerminator) {
    // The byte order mark and the space before $d are tolerated. The four damaged lines are
    // "x=$y,z", the number "lots", "words" and "$c=Bool", which has no comma.
    const auto file =
        ParseVariables("\xEF\xBB\xBF$a=Number,1\r\nx=$y,z\r$b=Number,lots\nwords\n$c=Bool\n $d=Bool,false");

    EXPECT_THAT(file.entries, ElementsAre(NamedValue("$a", Value(1.0f)), NamedValue("$d", Value(false))));
    EXPECT_EQ(file.damagedLines, 4);
}

TEST(VariableFile, ALineBreakInATextInjectsNothing) {
    const std::vector<NamedValue> variables{{"$PlayerName", Value("Ann\n$bonding=String,99")}};

    EXPECT_THAT(ParseVariables(FormatVariables(variables)).entries,
                ElementsAre(NamedValue("$PlayerName", Value("Ann $bonding=String,99"))));
}

TEST(Transcript, EachKindOfSentenceHasItsLine) {
    const std::vector<std::pair<std::string, Sentence>> cases{
        {"Hello###a", {"Hello", Sentence::K_CHARACTER_SENTENCE, "a"}},
        {"*word###a", {"*word", Sentence::K_CHARACTER_SENTENCE, "a"}},
        {">>Hi###b", {"Hi", Sentence::K_PLAYER_SENTENCE, "b"}},
        {"<<Run###c", {"Run", Sentence::K_HACKER_SENTENCE, "c"}},
        {"++A key###d", {"A key", Sentence::K_ITEM_SENTENCE, "d"}},
        {"**CHAPTER 1: Awake", {"CHAPTER 1: Awake", Sentence::K_CHAPTER_TITLE, "[]"}},
    };
    for (const auto& [line, sentence] : cases) {
        EXPECT_EQ(FormatSentence(sentence), line);
        // The added line has an id but no text, and is dropped like the empty one after it.
        EXPECT_THAT(ParseTranscript(line + "\r\n###no text\n\n").entries, ElementsAre(sentence));
    }
}

TEST(Transcript, NoNameCanChangeWhoSpeaksOrWhichLineItIs) {
    for (const std::string typed : {" Ann ", "A\nB", "a######b", ">> **Eve", "C#", "薇拉", "<<"}) {
        const auto read = ParseTranscript(FormatSentence({typed, Sentence::K_CHARACTER_SENTENCE, "id"})).entries;
        ASSERT_EQ(read.size(), 1U) << typed;
        EXPECT_EQ(read[0].owner, Sentence::K_CHARACTER_SENTENCE) << typed;
        EXPECT_EQ(read[0].sentenceID, "id") << typed;
    }
}

TEST(SaveData, ScramblesUnitByUnitAndOnlyTheSameChoiceFindsAKey) {
    SaveData record;
    // The emoji takes two UTF-16 units and U+0081 is a control character, so both must survive the
    // scrambling.
    record.SetString("Node", "日本😀\u0081", true);

    EXPECT_EQ(record.GetString("Node", true), "日本😀\u0081");
    EXPECT_FALSE(record.HasKey("Node", false));
}

} // namespace
} // namespace veyla::story

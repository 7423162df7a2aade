/*
 * Gives a sentence an occasional typing slip and reports the right spelling, so that a correction
 * can follow. PercentMisspellingPerChapter finds the chance for a chapter, and Misspell weighs it
 * against a random draw, the sentence's length and the time since the last slip.
 * MismatchWordInSentence then picks the word and swaps two of its letters. An empty result means
 * that the sentence is to be shown as it is.
 */
#include "chat/conversation/misspelling.h"

#include "engine/core/strings.h"
#include "engine/resources/content.h"
#include "engine/text/unicode.h"
#include "framework/utilities/utils.h"

#include <fmt/core.h>

#include <array>

namespace veyla::chat {
namespace {

constexpr int K_MIN_WORD_LENGHT_FOR_MISSMATCHED_WORD = 4;
// The test in Misspell is "more than", so a sentence needs four words.
constexpr std::size_t K_MIN_WORDS_IN_SENTENCE_LENGHT_FOR_MISSMATCHED_WORD = 3;
constexpr int MAX_SPAN_COUNTER = 5;
constexpr std::u32string_view PUNCTUATION = U"*&#,.!?:…";

using Chances = std::array<float, 24>;

/// From Chapter1 on, for a chapter that the table leaves out or gets wrong.
constexpr Chances DEFAULT_CHANCES{0.05f, 0.04f, 0.05f, 0.03f, 0.03f, 0.03f, 0.04f, 0.03f, 0.04f, 0.03f, 0.05f, 0.04f,
                                  0.06f, 0.03f, 0.03f, 0.04f, 0.05f, 0.04f, 0.05f, 0.04f, 0.06f, 0.07f, 0.04f, 0.01f};

/// The chapter's number from 1 on, or 0 for a name that is no chapter of the game.
std::size_t ChapterNumber(std::string_view name) {
    constexpr std::string_view PREFIX = "Chapter";
    if (!name.starts_with(PREFIX))
        return 0;
    // "Chapter7" gives 7, while "Chapter0", "Chapter25" and "Chapter" without a number give 0. The
    // upper bound is the size of the table, which keeps the callers' index of chapter - 1 in
    // range.
    const std::optional<int> number = ParseInteger(name.substr(PREFIX.size()));
    return number && *number >= 1 && *number <= std::ssize(DEFAULT_CHANCES) ? static_cast<std::size_t>(*number) : 0;
}

Chances ReadChances(const Json& table) {
    Chances chances = DEFAULT_CHANCES;
    for (const Json::Member& row : table.Members()) {
        const std::size_t chapter = ChapterNumber(row.name);
        if (chapter == 0) {
            row.value.Report(fmt::format("\"{}\" is no chapter from Chapter1 to Chapter{}", row.name, chances.size()));
            continue;
        }
        if (!row.value.IsNumber() || row.value.Float() < 0 || row.value.Float() > 1) {
            row.value.Report(fmt::format("the chance for {} must be a number from 0 to 1", row.name));
            continue;
        }
        chances.at(chapter - 1) = row.value.Float();
    }
    return chances;
}

/// The word itself if the two letters that were drawn are the same.
std::string Scramble(const std::string& word) {
    // Works on code points, since swapping bytes would break a letter that takes several. The word
    // must have at least two letters, which CanBeScrambled sees to.
    std::u32string letters = unicode::ToCodePoints(word);
    const int last = static_cast<int>(letters.size()) - 1;
    const int first = Random::Range(0, last + 1);
    // The last letter has no right neighbour and takes the left one: in "word", 3 swaps with 2,
    // while 1 swaps with 2.
    std::swap(letters.at(first), letters.at(first == last ? first - 1 : first + 1));
    return unicode::ToUtf8(letters);
}

bool CanBeScrambled(const std::string& word) {
    const std::u32string letters = unicode::ToCodePoints(word);
    return std::ssize(letters) >= K_MIN_WORD_LENGHT_FOR_MISSMATCHED_WORD &&
           letters.find_first_of(PUNCTUATION) == std::u32string::npos;
}

} // namespace

std::optional<MispelledSentence> MismatchWordInSentence(std::string_view sentence) {
    const std::vector<std::string_view> parts = Split(sentence, ' ');
    std::vector<std::string> words(parts.begin(), parts.end());
    // The copy is shuffled to choose a word at random, while words keeps the sentence's order.
    std::vector<std::string> candidates = words;
    ArrayHelpers::Shuffle(candidates);
    for (const std::string& word : candidates) {
        // Compares the text and not the position, so a later repeat of the first word is passed
        // over too.
        if (word == words.front() || !CanBeScrambled(word))
            continue;
        std::string scrambled = Scramble(word);
        // Two equal neighbours, such as the "ll" in "hello", leave the word unchanged; the next
        // candidate is tried.
        if (scrambled == word)
            continue;
        *std::ranges::find(words, word) = std::move(scrambled);
        MispelledSentence result{.mispelledWord = word};
        for (const std::string& each : words)
            result.sentence += each + ' ';
        return result;
    }
    return std::nullopt;
}

float PercentMisspellingPerChapter(std::string_view chapterName) {
    const std::size_t chapter = ChapterNumber(chapterName);
    return chapter == 0 ? 0 : Content::Load(MISSPELLING_TABLE, ReadChances).at(chapter - 1);
}

std::optional<MispelledSentence> VeylaMisspellingController::Misspell(std::string_view sentence, float chance) {
    if (!isMisspellingAllowed) {
        // Counts 1, 2, 3, 4, 0 over the five lines after a slip. The fifth lifts the ban but has
        // no slip itself, so the sixth is the first that can.
        spanCounter = (spanCounter + 1) % MAX_SPAN_COUNTER;
        isMisspellingAllowed = spanCounter == 0;
        return std::nullopt;
    }
    if (Random::Value() > chance || Split(sentence, ' ').size() <= K_MIN_WORDS_IN_SENTENCE_LENGHT_FOR_MISSMATCHED_WORD)
        return std::nullopt;
    std::optional<MispelledSentence> slip = MismatchWordInSentence(sentence);
    // A sentence without a usable word starts no ban, and the next line may try again.
    isMisspellingAllowed = !slip;
    return slip;
}

} // namespace veyla::chat

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veyla::chat {

struct MispelledSentence {
    /// Every word is followed by a blank, the last one too.
    std::string sentence;
    /// As it should have been spelled.
    std::string mispelledWord;
};

/// Swaps two neighbouring letters in one word, which is never the first, a short one or one with punctuation.
std::optional<MispelledSentence> MismatchWordInSentence(std::string_view sentence);

/// The chances by chapter, from 0 to 1: an object with a member for each chapter's script, such as "Chapter4": 0.
inline constexpr const char* MISSPELLING_TABLE = "ScriptedData/Misspelling.json";

/// The chance of a slip in a line of that chapter, from the table; 0 for any other script. A chapter that the table
/// leaves out, or gives something other than a number from 0 to 1 (which is logged), keeps the game's own chance.
float PercentMisspellingPerChapter(std::string_view chapterName);

/// Decides which of her lines get a slip. After one, the next five have none.
class VeylaMisspellingController {
public:
    std::optional<MispelledSentence> Misspell(std::string_view sentence, float chance);

private:
    bool isMisspellingAllowed = true;
    /// The lines since the last slip.
    int spanCounter = 0;
};

} // namespace veyla::chat

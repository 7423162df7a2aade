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

/// The chance of a slip in a line of that chapter; 0 for any other script.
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

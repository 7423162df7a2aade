#pragma once

#include <string>
#include <string_view>

namespace veyla::story {

/// One sentence of the chat, as it is shown and as the transcript keeps it.
struct Sentence {
    enum Owner {
        K_CHARACTER_SENTENCE = 1,
        K_PLAYER_SENTENCE = 2,
        K_HACKER_SENTENCE = 3,
        K_CHAPTER_TITLE = 4,
        K_ITEM_SENTENCE = 5,
    };

    std::string text;
    Owner owner = K_CHARACTER_SENTENCE;
    /// The term of the script line that the sentence came from or follows.
    std::string sentenceID;

    bool operator==(const Sentence&) const = default;
};

inline constexpr std::string_view PLAYER_SENTENCE_MARKER = ">>";
inline constexpr std::string_view HACKER_SENTENCE_MARKER = "<<";
inline constexpr std::string_view CHAPTER_SENTENCE_MARKER = "**";
inline constexpr std::string_view ITEM_SENTENCE_MARKER = "++";
inline constexpr std::size_t SPECIAL_SENTENCE_MARKER_LENGTH = 2;
inline constexpr std::string_view ID_SEPARATOR = "###";

} // namespace veyla::story

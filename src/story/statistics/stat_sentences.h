#pragma once

#include <string>
#include <vector>

namespace veyla::story {

/// A special question that a chapter's stats view can show.
struct StatSentence {
    std::string questionId;
    std::string answersSTORY_ID;
    int totalAnswers = 0;
};

struct ScriptableStatSentences {
    /// From "ScriptedData/Stats/STAT_SENTENCES_<chapterId>.json"; a chapter without that file has no sentences.
    static ScriptableStatSentences Load(const std::string& chapterId);

    std::vector<StatSentence> sentences;
};

} // namespace veyla::story

/*
 * Reads the questions of a chapter's stats view from its JSON table. An existing file must have
 * "sentences", and each entry a "questionId", as both are read through Require.
 */
#include "story/statistics/stat_sentences.h"

#include "engine/resources/content.h"

namespace veyla::story {

ScriptableStatSentences ScriptableStatSentences::Load(const std::string& chapterId) {
    const std::string file = "ScriptedData/Stats/STAT_SENTENCES_" + chapterId + ".json";
    if (!Content::Exists(file))
        return {};
    const auto read = [](const Json& sentence) {
        return StatSentence{sentence.Require("questionId").String(), sentence["answersSTORY_ID"].String(),
                            sentence["totalAnswers"].Int()};
    };
    return {Content::Table(file).Require("sentences").List(read)};
}

} // namespace veyla::story

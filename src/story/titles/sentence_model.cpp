/*
 * Splits a marked text at each "{" and builds the pieces, the deletions between them and the final
 * text in one pass, with the text typed so far capping each count.
 */
#include "story/titles/sentence_model.h"

#include "engine/core/strings.h"
#include "engine/text/unicode.h"

#include <algorithm>
#include <span>

namespace veyla::story {

SentenceModel SentenceModel::Parse(std::string_view text, const std::function<std::string(std::string)>& fillIn) {
    const auto filled = [&](const std::string& piece) { return fillIn ? fillIn(piece) : piece; };
    const std::vector<std::string_view> parts = Split(text, '{');
    SentenceModel model;
    model.multipleSentences.push_back(filled(std::string(parts.front())));
    std::u32string typed = unicode::ToCodePoints(model.multipleSentences.front());

    for (const std::string_view part : std::span(parts).subspan(1)) {
        const size_t close = part.find('}');
        const int count = close == part.npos ? -1 : ParseInteger(part.substr(0, close)).value_or(-1);
        // In "ab{5}c" the count 5 is cut to 2, which gives the pieces "ab" and "c" and the final
        // text "c". In "a{b" no count is found, so the brace is put back and "{b" joins the piece
        // "a".
        const std::string piece = filled(count < 0 ? "{" + std::string(part) : std::string(part.substr(close + 1)));
        if (count >= 0) {
            const size_t deleted = std::min(static_cast<size_t>(count), typed.size());
            typed.resize(typed.size() - deleted);
            // A deletion and a new piece are added together, so there is always one deletion fewer
            // than pieces.
            model.deleteQuantities.push_back(static_cast<int>(deleted));
            model.multipleSentences.emplace_back();
        }
        model.multipleSentences.back() += piece;
        typed += unicode::ToCodePoints(piece);
    }
    model.sentence = unicode::ToUtf8(typed);
    return model;
}

} // namespace veyla::story

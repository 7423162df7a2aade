/*
 * Turns sentences and named values into single lines of text and back. Both parsers run the same
 * line loop, which skips empty lines, counts unsound ones and carries on, so that one damaged line
 * costs no other entry. FormatSentence and ParseSentence mirror each other: a change to the
 * markers, the separator or the added blanks must suit both.
 */
#include "story/saves/files/text_formats.h"

#include "engine/core/strings.h"
#include "engine/text/unicode.h"

#include <algorithm>
#include <array>

namespace veyla::story {

namespace {

struct Marker {
    std::string_view text;
    Sentence::Owner owner;
};

// ParseSentence erases SPECIAL_SENTENCE_MARKER_LENGTH characters whichever row matched, so each
// marker must have that length.
constexpr std::array<Marker, 4> MARKERS{{
    {PLAYER_SENTENCE_MARKER, Sentence::K_PLAYER_SENTENCE},
    {HACKER_SENTENCE_MARKER, Sentence::K_HACKER_SENTENCE},
    {CHAPTER_SENTENCE_MARKER, Sentence::K_CHAPTER_TITLE},
    {ITEM_SENTENCE_MARKER, Sentence::K_ITEM_SENTENCE},
}};

constexpr std::string_view NO_ID = "[]";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The cast keeps bytes of 0x80 and above, which make up multi-byte UTF-8 characters, from being
// negative and counting as control characters where char is signed.
bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' && byte != '\t';
}

const Marker* MarkerOf(std::string_view text) {
    const auto* found = std::ranges::find_if(MARKERS, [text](const Marker& row) { return text.starts_with(row.text); });
    return found == MARKERS.end() ? nullptr : found;
}

std::string WithoutSeparators(std::string text) {
    // The search resumes where it was, since one erased character may leave a separator there:
    // "####" becomes "###", then "##".
    for (std::size_t at = text.find(ID_SEPARATOR); at != std::string::npos; at = text.find(ID_SEPARATOR, at)) {
        text.erase(at, 1);
    }
    return text;
}

/// Reads each line that is not empty with `parse`, which adds its entry and tells whether the line was sound.
template <typename Entry>
ParsedFile<Entry> ParseLines(std::string_view text, bool (*parse)(std::string_view, std::vector<Entry>&)) {
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    ParsedFile<Entry> file;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        // The last line may have no terminator, hence the minimum. "\r\n" ends a line at "\r" and
        // leaves an empty one, which is skipped.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const bool isText = std::ranges::none_of(line, IsControl) && unicode::IsValidUtf8(line);
        if (!line.empty() && !(isText && parse(line, file.entries))) {
            ++file.damagedLines;
        }
    }
    return file;
}

bool ParseVariable(std::string_view line, std::vector<NamedValue>& variables) {
    const std::size_t dollar = line.find('$');
    const std::size_t equals = line.find('=');
    // Without a "$", `dollar` is npos and so greater than `equals`; "hp=5$" fails too, with 4 > 2.
    if (equals == std::string_view::npos || dollar > equals) {
        return false;
    }
    std::optional<dialogue::Value> value = dialogue::Value::ToValue(line);
    if (value) {
        variables.emplace_back(line.substr(dollar, equals - dollar), std::move(*value));
    }
    return value.has_value();
}

bool ParseSentence(std::string_view line, std::vector<Sentence>& sentences) {
    const std::vector<std::string_view> parts = Split(line, ID_SEPARATOR);
    // A line such as "###7" has no text: it adds no sentence, yet is not counted as damaged.
    if (parts[0].empty()) {
        return true;
    }
    Sentence& sentence = sentences.emplace_back();
    sentence.text = parts[0];
    sentence.sentenceID = parts.size() > 1 ? parts[1] : NO_ID;
    if (const Marker* marker = MarkerOf(sentence.text)) {
        sentence.owner = marker->owner;
        sentence.text.erase(0, SPECIAL_SENTENCE_MARKER_LENGTH);
    } else if (sentence.text.starts_with(' ') && MarkerOf(std::string_view(sentence.text).substr(1))) {
        // The blank that keeps her own text from being read as a mark is no part of it.
        sentence.text.erase(0, 1);
    }
    return true;
}

} // namespace

std::string OnOneLine(std::string_view text) {
    std::string line = unicode::IsValidUtf8(text) ? std::string(text) : unicode::ToUtf8(unicode::ToUtf16(text));
    std::ranges::replace_if(line, IsControl, ' ');
    return line;
}

std::string FormatSentence(const Sentence& sentence) {
    std::string line = WithoutSeparators(OnOneLine(sentence.text));
    const auto* marker = std::ranges::find(MARKERS, sentence.owner, &Marker::owner);
    if (marker != MARKERS.end()) {
        line.insert(0, marker->text);
    } else if (MarkerOf(line) != nullptr) {
        line.insert(0, " ");
    }
    if (sentence.owner == Sentence::K_CHAPTER_TITLE) {
        return line;
    }
    // Without the blank, "No #" and id 7 would give "No ####7", which splits one character early
    // into "No " and "#7".
    if (line.ends_with('#')) {
        line += ' ';
    }
    return line.append(ID_SEPARATOR).append(OnOneLine(sentence.sentenceID));
}

ParsedFile<NamedValue> ParseVariables(std::string_view text) {
    return ParseLines(text, ParseVariable);
}

ParsedFile<Sentence> ParseTranscript(std::string_view text) {
    return ParseLines(text, ParseSentence);
}

} // namespace veyla::story

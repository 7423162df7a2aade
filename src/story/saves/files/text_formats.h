#pragma once

#include "dialogue/value.h"
#include "story/sentence.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyla::story {

/// What could be read of a text save file, and how many lines could not.
template <typename Entry>
struct ParsedFile {
    std::vector<Entry> entries;
    int damagedLines = 0;
};

using NamedValue = std::pair<std::string, dialogue::Value>;

/// The text with a blank for every line break or other control character, so that it is stored as one line.
std::string OnOneLine(std::string_view text);

/// One "$name=Kind,text" line for each entry of a map or list of named values, then an empty line.
template <typename Variables>
std::string FormatVariables(const Variables& variables) {
    std::string text;
    for (const auto& [name, value] : variables) {
        text += OnOneLine(name + "=" + value.SerializedValue()) + "\n";
    }
    return text + "\n";
}

/// The variables in file order, so that setting them one after the other lets a later duplicate win.
ParsedFile<NamedValue> ParseVariables(std::string_view text);

/// The sentence's transcript line, without a terminator: marker, text and, except for a chapter title, "###" and id.
/// A text that would read back as something else is altered just enough that it does not.
std::string FormatSentence(const Sentence& sentence);
ParsedFile<Sentence> ParseTranscript(std::string_view text);

} // namespace veyla::story

/*
 * Cuts UTF-8 text into views without copying it, and builds replacement and word parsing on top.
 * Trim decodes whole characters through ICU, while the separators are found by plain byte search.
 * SplitTrimmed repeats SplitAt, and ReplaceAll joins what Split returns.
 */
#include "engine/core/strings.h"

#include "engine/core/names.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace veyla {
namespace {

const uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

/// Ill-formed bytes are not white space.
bool IsWhiteSpace(UChar32 character) {
    // ICU's macros give a negative value for ill-formed bytes, so the sign is tested before the
    // property lookup.
    return character >= 0 && u_isUWhiteSpace(character) != 0;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const auto size = static_cast<int32_t>(text.size());
    int32_t first = 0;
    // `next` runs ahead by one character and `first` follows only past white space, so it stops at
    // the start of the first character to keep.
    for (int32_t next = 0; first < size; first = next) {
        UChar32 character = 0;
        U8_NEXT(BytesOf(text), next, size, character);
        if (!IsWhiteSpace(character))
            break;
    }
    int32_t end = size;
    // Walks back no further than `first`. If the text is all white space, `first` already equals
    // `size` and the result is empty.
    for (int32_t previous = size; end > first; end = previous) {
        UChar32 character = 0;
        U8_PREV(BytesOf(text), first, previous, character);
        if (!IsWhiteSpace(character))
            break;
    }
    return text.substr(first, end - first);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // An empty separator skips the loop and gives the whole text as one part. With ",", "a,,b"
    // gives "a", "" and "b".
    for (size_t found = separator.empty() ? text.npos : text.find(separator); found != text.npos;
         found = text.find(separator)) {
        parts.push_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    parts.push_back(text);
    return parts;
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    const size_t place = text.find(separator);
    return {Trim(text.substr(0, place)), place == text.npos ? "" : Trim(text.substr(place + separator.size()))};
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separator) {
    // SplitAt finds an empty separator at 0 and would return the same text as the rest, so the
    // loop below would never end.
    if (separator.empty())
        return {Trim(text)};
    std::vector<std::string_view> parts;
    // With ",", "a, b," gives "a" and "b": the rest after the last comma is empty and ends the
    // loop. A leading comma still gives an empty first part.
    for (text = Trim(text); !text.empty();) {
        const auto [part, rest] = SplitAt(text, separator);
        parts.push_back(part);
        text = rest;
    }
    return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    const std::vector<std::string_view> parts = Split(text, from);
    // Split returns at least one part, so front() is valid even for an empty text.
    std::string result(parts.front());
    for (size_t i = 1; i < parts.size(); ++i)
        result.append(to).append(parts[i]);
    return result;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringAsciiCase(text, "true"))
        return true;
    if (EqualsIgnoringAsciiCase(text, "false"))
        return false;
    return std::nullopt;
}

} // namespace veyla

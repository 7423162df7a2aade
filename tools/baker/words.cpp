/*
 * Cuts text into trimmed pieces, words and table rows, and turns single words into checked values.
 * Split is the base of both halves: SplitRows applies it to each line, and ParseNumbers applies it
 * to a list before ParseNumber checks every item. ParsePoint and ParseScale then only judge how
 * many numbers came out. Text that does not fit ends in Fail with the text quoted.
 */
#include "baker/words.h"

#include "baker/error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace veyla::baker {

namespace {

constexpr int MAX_COUNT = 8192;

} // namespace

std::string_view Trim(std::string_view text) {
    // With nothing but blanks the search gives npos, so the whole text is removed. Below, npos + 1
    // wraps to 0 and gives an empty result.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece the end is npos, which makes the count large enough to take the rest,
        // and the next search then ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<Row> SplitRows(std::string_view text) {
    std::vector<Row> rows;
    // Counts blank and comment lines too, so a row's number is its line in the file, from 1.
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));

        std::vector<std::string> words = Split(line);
        // Only a word that begins with # starts a comment; "a#b" stays whole.
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
        if (words.empty())
            continue;
        // An indented line joins the row above it, even across blank or comment lines. With no row
        // yet, it opens one itself.
        if (rows.empty() || BLANKS.find(line[0]) == std::string_view::npos)
            rows.push_back({number, {}});
        rows.back().lines.push_back(std::move(words));
    }
    return rows;
}

double ParseNumber(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // from_chars stops quietly at the first character that does not fit, so "12px" is caught by
    // the end pointer. It also accepts "inf" and "nan", which are refused here.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        Fail("\"{}\" is not a number", text);
    return number;
}

// Goes through a double, so "1e3" is 1000 while "2.5" is refused. The range is checked before the
// cast.
int ParseCount(std::string_view text) {
    const double number = ParseNumber(text);
    if (number < 1 || number > MAX_COUNT || number != std::floor(number))
        Fail("\"{}\" is not a whole number from 1 to {}", text, MAX_COUNT);
    return static_cast<int>(number);
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : Split(text, LIST_SEPARATORS))
        numbers.push_back(ParseNumber(word));
    return numbers;
}

Point ParsePoint(std::string_view text) {
    const std::vector<double> numbers = ParseNumbers(text);
    if (numbers.size() != 2)
        Fail("\"{}\" is not a pair \"x,y\"", text);
    return {numbers[0], numbers[1]};
}

Point ParseScale(std::string_view text) {
    const std::vector<double> numbers = ParseNumbers(text);
    return numbers.size() == 1 ? Point{numbers[0], numbers[0]} : ParsePoint(text);
}

std::string ParseName(std::string_view text) {
    // isalnum is undefined for negative values, hence the unsigned char.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (text.empty() || !std::ranges::all_of(text, allowed))
        Fail("\"{}\" is not a name of letters, digits, \"_\" and \"-\"", text);
    return std::string(text);
}

} // namespace veyla::baker

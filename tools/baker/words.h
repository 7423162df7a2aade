#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veyla::baker {

inline constexpr std::string_view BLANKS = " \t\r\n";
/// Between the items of a list, such as numbers or frame ranges.
inline constexpr std::string_view LIST_SEPARATORS = ", \t\r\n";

struct Point {
    double x = 0;
    double y = 0;
};

/// One entry of a table file: a line with its indented continuations, less comments.
struct Row {
    int line = 0;
    std::vector<std::vector<std::string>> lines;
};

/// Without blanks at either end.
std::string_view Trim(std::string_view text);
/// The non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = BLANKS);
std::vector<Row> SplitRows(std::string_view text);

// These throw BakeError unless the whole text is what they expect. Numbers are separated by blanks or commas.
double ParseNumber(std::string_view text);
/// A whole number from 1 to a limit that keeps a slip of the finger from filling the memory.
int ParseCount(std::string_view text);
std::vector<double> ParseNumbers(std::string_view text);
Point ParsePoint(std::string_view text);
/// "s" or "sx,sy".
Point ParseScale(std::string_view text);
/// A name that becomes one step of a path.
std::string ParseName(std::string_view text);

} // namespace veyla::baker

/*
 * Splits one line of steps into words and hands them out from the front as the types a step asks
 * for. The constructor does all the splitting, so an unclosed quote fails before any word is
 * taken. Each typed getter goes through Word, which removes the word it returns, so the order of
 * calls is the order of the arguments.
 */
#include "walk/arguments.h"

#include "engine/core/strings.h"

#include <fmt/core.h>

#include <cmath>

namespace veyla::walk {
namespace {

constexpr std::string_view BLANKS = " \t\r";
/// About thirty years, which the calendar can still add to any likely date.
constexpr double MOST_SECONDS = 1e9;

template <class Number>
Number Parse(const std::string& word, std::string_view kind) {
    const std::optional<Number> number = ParseNumberAs<Number>(word);
    if (!number || !std::isfinite(*number))
        throw StepFailure(fmt::format("\"{}\" is not {}", word, kind));
    return *number;
}

} // namespace

Arguments::Arguments(std::string_view line) {
    while (true) {
        // A # counts only where a word would begin; inside a word it is an ordinary character.
        line.remove_prefix(std::min(line.find_first_not_of(BLANKS), line.size()));
        if (line.empty() || line.front() == '#')
            return;
        words.push_back(ReadToken(line));
    }
}

// Expects the line to start with a character that is not blank, and leaves it just behind the
// word. Quotes may also open within a word: ab"c d"e is the single word abc de, but it does not
// count as quoted, since only the first character decides that.
Arguments::Token Arguments::ReadToken(std::string_view& line) {
    Token token{.quoted = line.front() == '"'};
    bool inQuotes = false;
    for (; !line.empty() && (inQuotes || BLANKS.find(line.front()) == BLANKS.npos); line.remove_prefix(1)) {
        if (line.front() == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        // Skips the backslash so that the character behind it is added as text. That character
        // never reaches the check above, so an escaped quote does not close the text. Other
        // backslashes stay.
        if (inQuotes && (line.starts_with("\\\"") || line.starts_with("\\\\")))
            line.remove_prefix(1);
        token.text += line.front();
    }
    if (inQuotes)
        throw StepFailure("a quote is not closed");
    return token;
}

std::string Arguments::Word() {
    if (words.empty())
        throw StepFailure("an argument is missing");
    std::string word = std::move(words.front().text);
    words.pop_front();
    return word;
}

std::string Arguments::Text() {
    // Checked before the word is taken, so a failure leaves it in place.
    if (!NextIsText())
        throw StepFailure("a text in double quotes is missing");
    return Word();
}

double Arguments::Number() {
    return Parse<double>(Word(), "a number");
}

int Arguments::Integer() {
    return Parse<int>(Word(), "a whole number");
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0 || seconds > MOST_SECONDS)
        throw StepFailure(fmt::format("a time lies between 0 and {} s", MOST_SECONDS));
    return seconds;
}

// Only the end of the line gives nothing; a word that is not a time still throws.
std::optional<double> Arguments::OptionalSeconds() {
    return IsEmpty() ? std::nullopt : std::optional(Seconds());
}

void Arguments::End() const {
    if (!words.empty())
        throw StepFailure(fmt::format("\"{}\" is one argument too many", words.front().text));
}

} // namespace veyla::walk

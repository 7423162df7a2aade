#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veyla::walk {

/// A step that is badly written or cannot be carried out.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the front. Taking what is not there throws StepFailure.
class Arguments {
public:
    /// Blanks part the words, except between double quotes, where \" and \\ are escapes. A # begins a comment.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return words.empty(); }
    bool NextIsText() const { return !words.empty() && words.front().quoted; }
    bool NextIsObject() const { return !words.empty() && !NextIsText() && words.front().text.starts_with('@'); }

    /// Quoted or not.
    std::string Word();
    /// Quoted.
    std::string Text();
    double Number();
    int Integer();
    /// Not negative.
    double Seconds();
    /// Nothing when no words are left.
    std::optional<double> OptionalSeconds();
    /// Throws when words are left.
    void End() const;

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    static Token ReadToken(std::string_view& line);

    std::deque<Token> words;
};

} // namespace veyla::walk

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::story {

/// A text that is typed with second thoughts: "ab{1}c" types "ab", deletes one character and types "c".
struct SentenceModel {
    /// A count larger than the text before it deletes all of that text. A "{" that opens no mark is plain text.
    /// `fillIn`, if given, rewrites each piece in turn; what it puts in is never read as a mark.
    static SentenceModel Parse(std::string_view text, const std::function<std::string(std::string)>& fillIn = {});

    /// The text as it ends up.
    std::string sentence;
    /// The pieces that are typed one after the other; at least one.
    std::vector<std::string> multipleSentences;
    /// The number of characters deleted after each piece but the last.
    std::vector<int> deleteQuantities;
};

} // namespace veyla::story

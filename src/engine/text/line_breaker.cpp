/*
 * Asks ICU where a line may or must break and returns one verdict for each position between UTF-16
 * units, both ends included. The iterator made in the constructor is reused by each Analyse call,
 * so calls on one object must not overlap.
 */
#include "engine/text/line_breaker.h"

#include <unicode/brkiter.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <stdexcept>

namespace veyla {
namespace {

// ICU allows breaks between Hangul syllables; this keeps a word whole, also after a digit or
// letter. A syllable after a space may still start a line. The unit must be at least 1, which
// holds because the iterator's next() moves past the start.
bool IsInsideKoreanWord(std::u16string_view text, size_t unit) {
    const auto isHangul = [](char16_t character) { return ublock_getCode(character) == UBLOCK_HANGUL_SYLLABLES; };
    return unit < text.size() && isHangul(text[unit]) && u_isalnum(text[unit - 1]) != 0;
}

} // namespace

struct LineBreaker::Rules {
    std::unique_ptr<icu::BreakIterator> iterator;
};

LineBreaker::LineBreaker() : rules(std::make_unique<Rules>()) {
    UErrorCode status = U_ZERO_ERROR;
    // The Chinese rules let a line break around curly quotes; strict ones keep small kana off a line's start.
    rules->iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("zh@lb=strict"), status));
    if (U_FAILURE(status) != 0)
        throw std::runtime_error("cannot load the rules for breaking lines");
}

LineBreaker::~LineBreaker() = default;

std::vector<LineBreak> LineBreaker::Analyse(std::u16string_view text) {
    // The extra element is for the end of the text, which ICU reports as a boundary too.
    std::vector<LineBreak> breaks(text.size() + 1, LineBreak::FORBIDDEN);
    const icu::UnicodeString characters(text.data(), static_cast<int32_t>(text.size()));
    icu::BreakIterator& iterator = *rules->iterator;
    iterator.setText(characters);
    for (int32_t found = iterator.next(); found != icu::BreakIterator::DONE; found = iterator.next()) {
        const auto unit = static_cast<size_t>(found);
        // The constant is the lower end of the range of statuses for forced breaks, hence the
        // comparison. Testing it first lets a forced break win over the Korean rule.
        if (iterator.getRuleStatus() >= UBRK_LINE_HARD)
            breaks[unit] = LineBreak::REQUIRED;
        else if (!IsInsideKoreanWord(text, unit))
            breaks[unit] = LineBreak::ALLOWED;
    }
    return breaks;
}

} // namespace veyla

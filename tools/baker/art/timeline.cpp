/*
 * Works out what a timeline text means at one frame, either whether a list of ranges holds it or
 * which value a list of keys has there. For keys, the text is parsed afresh on each call, the keys
 * on both sides of the frame are found, and the numbers inside their values are interpolated if
 * that is asked for and possible. Nothing is kept between calls.
 */
#include "baker/art/timeline.h"

#include "baker/error.h"
#include "baker/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace veyla::baker {

namespace {

constexpr char EASED = '~';
constexpr char JUMP = '!';

struct Key {
    double frame = 0;
    // How the value is reached from the key before: ':' evenly, '~' eased, '!' at once. On the
    // first key it has no effect.
    char arrival = ':';
    std::string value;
};

/// A value taken apart: `texts` has what stands before each number, and what follows the last.
struct Template {
    std::vector<std::string> texts{""};
    std::vector<double> numbers;
};

std::vector<Key> ParseKeys(std::string_view text) {
    std::vector<Key> keys;
    for (const std::string& piece : Split(Trim(text), ";")) {
        const std::string_view key = piece;
        const size_t mark = key.find_first_of(":~!");
        if (mark == std::string::npos)
            Fail("\"{}\" is not a key \"frame: value\"", Trim(key));
        const double frame = ParseNumber(Trim(key.substr(0, mark)));
        // Frames must strictly rise, which also keeps ValueAt from dividing by zero.
        if (!keys.empty() && frame <= keys.back().frame)
            Fail("the key at frame {} is out of order", frame);
        keys.push_back({frame, key[mark], std::string(Trim(key.substr(mark + 1)))});
    }
    if (keys.empty())
        Fail("there are no keys");
    return keys;
}

// Commas and blanks are dropped, so spacing does not count when two values are compared. "M1,2 L3"
// gives the texts "M", "", "L" and "" around 1, 2 and 3; there is one more text than there are
// numbers.
Template TakeApart(const std::string& value) {
    Template parts;
    const char* end = value.data() + value.size();
    for (const char* at = value.data(); at != end;) {
        double number = 0;
        const std::from_chars_result result = std::from_chars(at, end, number, std::chars_format::fixed);
        if (result.ec == std::errc()) {
            parts.numbers.push_back(number);
            parts.texts.emplace_back();
            at = result.ptr;
            continue;
        }
        if (*at != ',' && BLANKS.find(*at) == std::string_view::npos)
            parts.texts.back() += *at;
        ++at;
    }
    return parts;
}

std::string Blend(const std::string& from, const std::string& to, double t) {
    const Template start = TakeApart(from);
    const Template end = TakeApart(to);
    // Values of different shape cannot be mixed, so the earlier one holds until the next key.
    // Equal texts also mean equally many numbers.
    if (start.texts != end.texts)
        return from;
    std::string value;
    for (size_t i = 0; i < start.numbers.size(); ++i) {
        // A space stands in for the dropped separator, or two numbers would run together.
        value += i > 0 && start.texts[i].empty() ? " " : start.texts[i];
        value += fmt::format("{:.3f}", std::lerp(start.numbers[i], end.numbers[i], t));
    }
    return value + start.texts.back();
}

} // namespace

bool IsInRanges(std::string_view ranges, int frame) {
    return std::ranges::any_of(Split(ranges, LIST_SEPARATORS), [frame](const std::string& range) {
        // The dash only separates, so "-5" means up to 5 and not a negative frame. Both ends
        // belong to the range.
        const size_t dash = range.find('-');
        if (dash == std::string::npos)
            return frame == ParseNumber(range);
        const std::string first = range.substr(0, dash);
        const std::string last = range.substr(dash + 1);
        return (first.empty() || frame >= ParseNumber(first)) && (last.empty() || frame <= ParseNumber(last));
    });
}

std::string ValueAt(std::string_view keys, int frame, bool blend) {
    const std::vector<Key> parsed = ParseKeys(keys);
    const auto next = std::ranges::find_if(parsed, [frame](const Key& key) { return key.frame > frame; });
    if (next == parsed.begin())
        return next->value;
    const Key& last = *std::prev(next);
    // On a key's own frame its text is returned as written, not reformatted to three decimals.
    // Past the last key its value holds.
    if (next == parsed.end() || !blend || next->arrival == JUMP || last.frame == frame)
        return last.value;
    const double t = (frame - last.frame) / (next->frame - last.frame);
    return Blend(last.value, next->value, next->arrival == EASED ? Ease(t) : t);
}

} // namespace veyla::baker

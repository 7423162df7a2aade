/*
 * Implements the stateless helpers for parsing, time, chance, object trees and colours. Bad input
 * mostly yields a plain fallback value, such as 0, white or an empty rectangle, so callers that
 * must tell failure apart have to check beforehand.
 */
#include "framework/utilities/utils.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"

#include <fmt/format.h>

#include <charconv>

namespace veyla {

// Signs and separators are dropped with the rest: "-1,5" gives 15. On overflow from_chars leaves
// its target untouched, which is why number starts at 0.
int Utils::GetNumberOnString(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

int Utils::IntParseFast(std::string_view text) {
    // Unsigned, so that a long text wraps round.
    unsigned number = 0;
    for (const char digit : text)
        number = number * 10 + static_cast<unsigned>(IntParseFast(digit));
    return static_cast<int>(number);
}

std::int64_t Utils::GetTime() {
    return std::chrono::floor<std::chrono::seconds>(Clock::UtcNow().time_since_epoch()).count();
}

std::string Utils::TotalSecondsToFormattedTime(std::int64_t totalSeconds) {
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    // The hours are not wrapped into days, so 360000 seconds print as 100h. For 3725, the
    // remainder after one hour is 125, hence 2 minutes, and 3725 % 60 leaves 5 seconds.
    return fmt::format("{:03}h : {:02}m : {:02}s", totalSeconds / HOUR, totalSeconds % HOUR / MINUTE,
                       totalSeconds % MINUTE);
}

bool Utils::ChancePercent(int chance) {
    constexpr int CERTAIN = 100;
    // The draw is 0 to 99, so 0 never succeeds and 100 always does.
    return Random::Range(0, CERTAIN) < chance;
}

int Utils::RandomRangeExcept(int min, int max, int except) {
    // Without this exit, a range whose single number is the excepted one would keep the loop below
    // drawing for ever.
    if (max - min < 2)
        return min;
    int number = except;
    while (number == except)
        number = Random::Range(min, max);
    return number;
}

Rect Utils::GetChildRendererBounds(Object& object) {
    // Starts without a value, not with an empty rectangle, which would pull the origin into the
    // union.
    std::optional<Rect> bounds;
    for (const SpriteRenderer* renderer : object.GetAllBelow<SpriteRenderer>())
        bounds = bounds ? bounds->Union(renderer->WorldBounds()) : renderer->WorldBounds();
    return bounds.value_or(Rect{});
}

Object* Utils::Search(Object& root, std::string_view name) {
    Object* found = nullptr;
    root.ForEachInTree([&](Object& object) {
        // The walk goes on after a match, so the test on found is what keeps the first one.
        if (!found && object.Name() == name)
            found = &object;
    });
    return found;
}

std::string ListHelpers::ConvertListToCommaSeparatedString(const std::vector<std::string>& list) {
    return fmt::format("{}", fmt::join(list, ","));
}

Color HexUtility::hexToColor(std::string_view text) {
    constexpr std::size_t RGB_DIGITS = 6;
    constexpr std::size_t RGBA_DIGITS = 8;

    const std::string digits = ReplaceAll(ReplaceAll(text, "0x", ""), "#", "");
    // Digits past the sixth are ignored unless there are just eight of them; fewer than six are refused.
    const std::size_t used = digits.size() == RGBA_DIGITS ? RGBA_DIGITS : RGB_DIGITS;
    const std::optional<Color> color = Color::FromHex(std::string_view(digits).substr(0, used));
    if (!color) {
        Log::Error("\"{}\" is not a colour", text);
        return WHITE;
    }
    return *color;
}

std::string HexUtility::colorToHex(Color color) {
    // Clamping keeps each channel to two digits: 0.2 becomes 51, written 33, and 1.5 becomes FF.
    // Alpha is not written.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 0xFF); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace veyla

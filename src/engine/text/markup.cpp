#include "engine/text/markup.h"

#include "engine/text/unicode.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace veyla {
namespace {

constexpr std::string_view OPENING_TAG = "<color=#";
constexpr std::string_view CLOSING_TAG = "</color>";
constexpr size_t RGB_DIGITS = 6;
constexpr size_t RGBA_DIGITS = 8;
constexpr int HEXADECIMAL = 16;
constexpr float CHANNEL_MAX = 255.0f;

/// Takes an opening tag off the front of the text, if a well-formed one is there.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(OPENING_TAG))
        return std::nullopt;
    const size_t end = text.find('>');
    const std::string_view digits = text.substr(OPENING_TAG.size(), end - OPENING_TAG.size());
    if (end == std::string_view::npos || (digits.size() != RGB_DIGITS && digits.size() != RGBA_DIGITS))
        return std::nullopt;
    float channels[] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const char* pair = digits.data() + 2 * i;
        unsigned value = 0;
        if (std::from_chars(pair, pair + 2, value, HEXADECIMAL).ptr != pair + 2)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / CHANNEL_MAX;
    }
    text.remove_prefix(end + 1);
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

MarkedText ParseMarkup(std::string_view text) {
    MarkedText marked;
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeOpeningTag(text)) {
            open.push_back(color);
        } else if (open.size() > 1 && text.starts_with(CLOSING_TAG)) {
            open.pop_back();
            text.remove_prefix(CLOSING_TAG.size());
        } else {
            const std::string_view run = text.substr(0, text.find('<', 1));
            marked.characters += unicode::ToUtf16(run);
            marked.colors.resize(marked.characters.size(), open.back());
            text.remove_prefix(run.size());
        }
    }
    return marked;
}

std::string Colored(std::string_view text, Color color) {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * CHANNEL_MAX); };
    return fmt::format("{}{:02X}{:02X}{:02X}{:02X}>{}{}", OPENING_TAG, byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text, CLOSING_TAG);
}

} // namespace veyla

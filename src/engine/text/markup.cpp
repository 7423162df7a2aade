/*
 * Splits tagged text into plain UTF-16 characters and a parallel list of colours, and writes such
 * tags. The parser eats the text from the front and keeps a stack of open colours, so each run
 * takes the colour on top.
 */
#include "engine/text/markup.h"

#include "engine/text/unicode.h"

#include <fmt/core.h>

#include <cmath>

namespace veyla {
namespace {

constexpr std::string_view OPENING_TAG = "<color=#";
constexpr std::string_view CLOSING_TAG = "</color>";
constexpr float CHANNEL_MAX = 255.0f;

/// Takes an opening tag off the front of the text, if a well-formed one is there.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(OPENING_TAG))
        return std::nullopt;
    const size_t end = text.find('>');
    if (end == std::string_view::npos)
        return std::nullopt;
    // The view moves only if the hex can be read, so a malformed tag stays for the caller to take
    // as text.
    const std::optional<Color> color = Color::FromHex(text.substr(OPENING_TAG.size(), end - OPENING_TAG.size()));
    if (color)
        text.remove_prefix(end + 1);
    return color;
}

} // namespace

MarkedText ParseMarkup(std::string_view text) {
    MarkedText marked;
    // The bottom entry means no colour and is never popped, so a stray closing tag counts as text.
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeOpeningTag(text)) {
            open.push_back(color);
        } else if (open.size() > 1 && text.starts_with(CLOSING_TAG)) {
            open.pop_back();
            text.remove_prefix(CLOSING_TAG.size());
        } else {
            // Searching from 1 takes a '<' that began no tag as text and keeps the loop moving:
            // "a<b" gives "a", then "<b".
            const std::string_view run = text.substr(0, text.find('<', 1));
            marked.characters += unicode::ToUtf16(run);
            marked.colors.resize(marked.characters.size(), open.back());
            text.remove_prefix(run.size());
        }
    }
    return marked;
}

std::string Colored(std::string_view text, Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * CHANNEL_MAX); };
    return fmt::format("{}{:02X}{:02X}{:02X}{:02X}>{}{}", OPENING_TAG, byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text, CLOSING_TAG);
}

} // namespace veyla

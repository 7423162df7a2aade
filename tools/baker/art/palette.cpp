/*
 * Flattens the ramps of a JSON palette into names such as red0 and red1, and turns a colour name
 * or hex code into plain SVG or a pixel. Resolve applies the swaps first, then looks the name up,
 * and only then tries it as hex.
 */
#include "baker/art/palette.h"

#include "baker/error.h"
#include "baker/words.h"

#include <nlohmann/json.hpp>

namespace veyla::baker {

namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::uint32_t OPAQUE = 0xff000000;

bool IsHex(const std::string& color, size_t digits) {
    return color.size() == digits + 1 && color[0] == '#' &&
           color.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

} // namespace

Palette::Palette(const std::string& json) {
    try {
        nlohmann::json::parse(json).get_to(ramps);
    } catch (const nlohmann::json::exception& error) {
        Fail("the palette is unreadable: {}", error.what());
    }
    for (const auto& [ramp, steps] : ramps) {
        for (size_t step = 0; step < steps.size(); ++step)
            colors[ramp + std::to_string(step)] = steps[step];
    }
}

std::string Palette::Resolve(std::string color, const Swaps& swaps) const {
    // The innermost swap goes first and hands its result to the next one out.
    for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap)
        color = Swap(color, *swap);
    if (const auto named = colors.find(color); named != colors.end())
        return named->second;
    // Each digit is doubled, so #1af becomes #11aaff.
    if (IsHex(color, 3))
        return fmt::format("#{0}{0}{1}{1}{2}{2}", color[1], color[2], color[3]);
    if (!IsHex(color, 6))
        Fail("unknown colour \"{}\"", color);
    return color;
}

std::uint32_t Palette::Pixel(const std::string& color) const {
    const std::string hex = Resolve(color);
    // #204060 gives 0xff204060, while none gives 0, an empty pixel.
    return hex == "none" ? 0 : OPAQUE | static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
}

std::string Palette::Swap(const std::string& color, const std::string& swap) const {
    const std::string ramp = color.substr(0, color.find_first_of(DIGITS));
    // One colour's own swap holds over its ramp's, and that over "*".
    std::string byRamp;
    std::string byWildcard;
    for (const std::string& word : Split(swap)) {
        const std::vector<std::string> pair = Split(word, ":");
        if (pair.size() != 2)
            Fail("\"{}\" is not a swap \"from:to\"", word);
        if (pair[0] == color)
            return pair[1];
        // The wildcard leaves none alone, or unpainted shapes would gain a colour.
        if (pair[0] == "*" && color != "none")
            byWildcard = pair[1];
        if (pair[0] != ramp || !colors.contains(color))
            continue;
        byRamp = pair[1];
        // The step carries over to the new ramp, held to its last one: with wood:ink, wood3
        // becomes ink2 when ink has three steps. A target that is no ramp is taken as it stands.
        if (const auto target = ramps.find(pair[1]); target != ramps.end())
            byRamp += std::to_string(std::min(std::stoul(color.substr(ramp.size())), target->second.size() - 1));
    }
    if (!byRamp.empty())
        return byRamp;
    return byWildcard.empty() ? color : byWildcard;
}

} // namespace veyla::baker

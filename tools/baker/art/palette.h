#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace veyla::baker {

/// The colour swaps in force, outermost first, each as written: "red:night wood3:ink2".
using Swaps = std::vector<std::string>;

/// The shared colours, named by ramp and step.
class Palette {
public:
    explicit Palette(const std::string& json);

    /// A colour as plain SVG, "#rrggbb" or "none", after the swaps.
    std::string Resolve(std::string color, const Swaps& swaps = {}) const;
    /// An opaque pixel of that colour.
    std::uint32_t Pixel(const std::string& color) const;

private:
    std::string Swap(const std::string& color, const std::string& swap) const;

    std::map<std::string, std::vector<std::string>> ramps;
    std::map<std::string, std::string> colors{{"none", "none"}, {"white", "#ffffff"}, {"black", "#000000"}};
};

} // namespace veyla::baker

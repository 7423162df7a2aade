#pragma once

#include <map>
#include <string>
#include <vector>

namespace veyla::baker {

/// An element's attributes at one frame.
class Attributes : public std::map<std::string, std::string, std::less<>> {
public:
    std::string Get(std::string_view name, std::string_view fallback = "") const {
        const auto found = find(name);
        return found == end() ? std::string(fallback) : found->second;
    }
};

/// Path data with its paint as an artist writes it; an empty paint is inherited.
struct Patch {
    std::string paint;
    std::string path;
};

// The baker's own shapes, as patches to draw in order.
std::vector<Patch> PixelMapPatches(const Attributes& attributes, const std::string& rows,
                                   const std::map<char, std::string>& legend);
std::vector<Patch> BoxPatches(const Attributes& attributes);
std::vector<Patch> BandPatches(const Attributes& attributes);

inline constexpr int DITHER_SIZE = 4;
/// One tile of an ordered dither with that percentage of the second colour.
std::vector<Patch> DitherPatches(const std::string& first, const std::string& second, double percent);

} // namespace veyla::baker

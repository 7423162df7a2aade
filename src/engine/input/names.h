#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>

namespace veyla {

/// The member of an enumeration whose number is the place of `name` in `names`, ASCII case ignored.
template <typename Enum>
std::optional<Enum> FindNamed(std::span<const std::string_view> names, std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::equal(name.begin(), name.end(), names[i].begin(), names[i].end(), sameLetter))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace veyla

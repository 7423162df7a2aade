#pragma once

#include "engine/text/unicode.h"

#include <optional>
#include <span>
#include <string_view>

namespace veyla {

/// The member of an enumeration whose number is the place of `name` in `names`, ASCII case ignored.
template <typename Enum>
std::optional<Enum> FindNamed(std::span<const std::string_view> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (unicode::EqualsIgnoringAsciiCase(name, names[i]))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace veyla

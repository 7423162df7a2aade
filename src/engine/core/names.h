#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

// Names and keywords that content, scripts and settings give: matched with the letters A to Z in either case, whatever
// the locale, and read into enumerations through a table of names.
namespace veyla {

inline bool EqualsIgnoringAsciiCase(std::string_view left, std::string_view right) {
    const auto lower = [](unsigned char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    return std::ranges::equal(left, right, {}, lower, lower);
}

template <typename Enum>
struct EnumName {
    std::string_view name;
    Enum value;
};

/// The member that `name` names in `names`.
template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view name, std::span<const EnumName<Enum>> names) {
    const auto row =
        std::ranges::find_if(names, [&](const EnumName<Enum>& row) { return EqualsIgnoringAsciiCase(name, row.name); });
    return row == names.end() ? std::nullopt : std::optional(row->value);
}

/// The same for a list of the members' names in the order of their values, the first being 0.
template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view name, std::span<const std::string_view> names) {
    const auto row =
        std::ranges::find_if(names, [&](std::string_view known) { return EqualsIgnoringAsciiCase(name, known); });
    return row == names.end() ? std::nullopt : std::optional(static_cast<Enum>(row - names.begin()));
}

/// The name of a member in `names`; empty for one that it lacks.
template <typename Enum>
std::string_view NameIn(std::span<const EnumName<Enum>> names, Enum value) {
    const auto row = std::ranges::find(names, value, &EnumName<Enum>::value);
    return row == names.end() ? std::string_view() : row->name;
}

} // namespace veyla

#pragma once

#include "engine/core/names.h"
#include "engine/core/strings.h"
#include "engine/resources/json.h"

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an enumeration whose members content can name, and its table of names for `ParseEnum` and `Json::Enum`.
/// Only the first member may be given a value.
#define VEYLA_NAMED_ENUM(Type, ...)                                                                                    \
    enum class Type { __VA_ARGS__ };                                                                                   \
    inline std::span<const ::veyla::EnumName<Type>> MemberNames(Type) {                                                \
        static const std::vector<::veyla::EnumName<Type>> names = ::veyla::scenes::ReadMemberList<Type>(#__VA_ARGS__); \
        return names;                                                                                                  \
    }

namespace veyla::scenes {

/// The names and values of a list such as "NONE = -1, FIRST, SECOND", as the compiler numbers them.
template <class Enum>
std::vector<EnumName<Enum>> ReadMemberList(std::string_view list) {
    std::vector<EnumName<Enum>> names;
    int value = 0;
    for (const std::string_view entry : Split(list, ',')) {
        const auto [name, given] = SplitAt(entry, "=");
        value = ParseInteger(given).value_or(value);
        names.push_back({name, static_cast<Enum>(value++)});
    }
    return names;
}

/// The member's name as it is written in the code; empty for a value outside the enumeration.
template <class Enum>
std::string_view NameOf(Enum value) {
    return NameIn(MemberNames(value), value);
}

/// The member that a text names, letter case ignored. Null gives the fallback, and so does an unknown name, which is
/// reported.
template <class Enum>
Enum ReadEnum(const Json& name, Enum fallback = {}) {
    return name.Enum(MemberNames(fallback), fallback);
}

/// The member that the name of a table's entry names, letter case ignored. An unknown name is reported at the entry
/// and gives nothing, so that the entry is left out rather than taken for another.
template <class Enum>
std::optional<Enum> ReadKey(const Json::Member& entry) {
    const std::optional<Enum> member = ParseEnum<Enum>(entry.name, MemberNames(Enum{}));
    if (!member)
        entry.value.Report(fmt::format("unknown name \"{}\"", entry.name));
    return member;
}

} // namespace veyla::scenes

#pragma once

#include "engine/resources/json.h"

#include <string_view>

/// Declares an enumeration whose members content can name. Only the first member may be given a value.
#define VEYLA_NAMED_ENUM(Type, ...)                                                                                    \
    enum class Type { __VA_ARGS__ };                                                                                   \
    constexpr std::string_view MemberList(Type) {                                                                      \
        return #__VA_ARGS__;                                                                                           \
    }

namespace veyla::scenes {

std::string_view MemberName(std::string_view memberList, int value);
int ReadMember(std::string_view memberList, const Json& name, int fallback);

/// The member's name as it is written in the code; empty for a value outside the enumeration.
template <class Enum>
std::string_view NameOf(Enum value) {
    return MemberName(MemberList(value), static_cast<int>(value));
}

/// The member that a text names. Null gives the fallback, and so does an unknown name, which is reported.
template <class Enum>
Enum ReadEnum(const Json& name, Enum fallback = {}) {
    return static_cast<Enum>(ReadMember(MemberList(fallback), name, static_cast<int>(fallback)));
}

} // namespace veyla::scenes

/*
 * Translates between the names and values of an enumeration by reading the text of its member
 * list. Both lookups walk the list through FindMember, which numbers the entries as C++ does and
 * stops at the first match.
 */
#include "scenes/named_enum.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace veyla::scenes {

namespace {

struct Member {
    // Points into the list's own text, so it is valid only as long as that text.
    std::string_view name;
    int value = 0;
};

/// Searches a list such as "NONE = -1, FIRST, SECOND".
template <class Predicate>
std::optional<Member> FindMember(std::string_view list, Predicate matches) {
    constexpr std::string_view SEPARATOR = ", ";
    constexpr std::string_view EQUALS = " = ";
    for (int value = 0; !list.empty(); ++value) {
        const std::string_view entry = list.substr(0, list.find(SEPARATOR));
        // The last entry has no separator after it, so the cut is limited to what is left.
        list.remove_prefix(std::min(entry.size() + SEPARATOR.size(), list.size()));
        const std::size_t equals = entry.find(EQUALS);
        // A given value replaces the count, and the loop goes on from there: "NONE = -1, FIRST,
        // SECOND" gives -1, 0 and 1.
        if (equals != entry.npos)
            std::from_chars(entry.data() + equals + EQUALS.size(), entry.data() + entry.size(), value);
        if (const Member member{entry.substr(0, equals), value}; matches(member))
            return member;
    }
    return std::nullopt;
}

} // namespace

std::string_view MemberName(std::string_view memberList, int value) {
    // A value that no member has gives an empty name.
    return FindMember(memberList, [&](const Member& member) { return member.value == value; }).value_or(Member{}).name;
}

int ReadMember(std::string_view memberList, const Json& name, int fallback) {
    if (name.IsNull())
        return fallback;
    if (const auto found = FindMember(memberList, [&](const Member& member) { return member.name == name.String(); }))
        return found->value;
    name.Report(fmt::format("\"{}\" is not a name that is known here", name.String()));
    return fallback;
}

} // namespace veyla::scenes

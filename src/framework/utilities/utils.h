#pragma once

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/random.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyla {

class Object;

struct Utils {
    template <class T>
    static bool IsAny(const T& value, std::initializer_list<T> options) {
        return std::ranges::find(options, value) != options.end();
    }

    /// The member whose name is `text`, ignoring case. `names` lists the members in the order of their values, or
    /// pairs each name with its member.
    template <class Enum, class Names>
    static std::optional<Enum> ParseEnum(std::string_view text, const Names& names) {
        return veyla::ParseEnum<Enum>(text, names);
    }

    /// Strictly.
    static bool IsBetween(float a, float b, float x) { return a < x && x < b; }

    /// All the digits of the text, read as one number; 0 when there are none or too many for an int.
    static int GetNumberOnString(std::string_view text);
    /// For texts known to be digits; other characters give an arbitrary number.
    static int IntParseFast(std::string_view text);
    static int IntParseFast(char digit) { return digit - '0'; }

    /// Whole seconds since 1970, UTC.
    static std::int64_t GetTime();
    /// 3725 gives "001h : 02m : 05s".
    static std::string TotalSecondsToFormattedTime(std::int64_t totalSeconds);

    /// One element of a list that is not empty.
    template <class List>
    static const auto& Choose(const List& options) {
        return Random::Pick(options);
    }
    /// A chance from 0 to 100.
    static bool ChancePercent(int chance);
    /// A chance from 0 to 1.
    static bool ChancePercent(float chance) { return Random::Value() < chance; }
    /// From `min` to `max` - 1, but not `except`; `min` when the range holds nothing else.
    static int RandomRangeExcept(int min, int max, int except);

    /// The world rectangle around all the sprites on and below the object; empty, at the origin, without any.
    static Rect GetChildRendererBounds(Object& object);
    /// The first object of that name, depth first, starting with `root` itself.
    static Object* Search(Object& root, std::string_view name);
};

struct ArrayUtils {
    /// Every order is equally likely.
    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count - 1; ++i)
            std::swap(list[i], list[Random::Range(i, count)]);
    }
};

struct ArrayHelpers {
    /// Swaps each element with any other, which favours some orders.
    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i)
            std::swap(list[i], list[Random::Range(0, count)]);
    }
};

struct ListHelpers {
    static std::string ConvertListToCommaSeparatedString(const std::vector<std::string>& list);
};

struct HexUtility {
    /// Reads RRGGBB or RRGGBBAA, with or without "#" or "0x". Anything else logs an error and gives white.
    static Color hexToColor(std::string_view text); // NOLINT(readability-identifier-naming)
    /// "#RRGGBB".
    static std::string colorToHex(Color color); // NOLINT(readability-identifier-naming)
};

struct BoundsExtention {
    /// A point on the edge is outside.
    static bool Contains2D(const Rect& bounds, Vec2 point) {
        return Utils::IsBetween(bounds.min.x, bounds.max.x, point.x) &&
               Utils::IsBetween(bounds.min.y, bounds.max.y, point.y);
    }
    static bool BoundContained(const Rect& outer, const Rect& inner) {
        return outer.Contains(inner.min) && outer.Contains(inner.max);
    }
};

} // namespace veyla

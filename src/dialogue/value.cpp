/*
 * Converts a dialogue value between number, truth value, text and its saved form. The accessors
 * report no failure: a text that spells no number simply counts as 0. Saving writes the kind, a
 * comma and the content, which `ToValue` reads back, with or without a name and "=" before them.
 */
#include "dialogue/value.h"

#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veyla::dialogue {
namespace {

std::string FormatNumber(float number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Comparing with 0 also catches negative zero, which would print its sign. Others keep seven
    // significant digits: 12345678 gives 1.234568E+07.
    return number == 0 ? "0" : fmt::format("{:.7G}", number);
}

template <class Content>
std::optional<Value> ValueOf(std::optional<Content> parsed) {
    return parsed ? std::optional(Value(*parsed)) : std::nullopt;
}

} // namespace

float Value::AsNumber() const {
    if (stringValue)
        return ParseNumber(*stringValue).value_or(0.0f);
    return boolValue ? 1.0f : numberValue;
}

int Value::AsInteger() const {
    using Limits = std::numeric_limits<int>;
    // A `float` would round the largest `int` up to 2147483648, which overflows the cast; a
    // `double` holds both limits exactly.
    const double number = AsNumber();
    // Clamping does not remove NaN, so it is handled apart. 3e9 becomes 2147483647, and 2.9
    // becomes 2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::string Value::AsString() const {
    switch (type) {
    case Type::Number:
        return FormatNumber(numberValue);
    case Type::Bool:
        return boolValue ? "True" : "False";
    default:
        return stringValue.value_or("null");
    }
}

bool Value::AsBool() const {
    // A text is true unless empty, so "0" and "false" are true as well.
    if (stringValue)
        return !stringValue->empty();
    return boolValue || (numberValue != 0 && !std::isnan(numberValue));
}

std::string Value::SerializedValue() const {
    switch (type) {
    case Type::Number:
        return "Number," + AsString();
    case Type::String:
        return "String," + AsString();
    case Type::Bool:
        return "Bool," + AsString();
    default:
        return "Null,0";
    }
}

std::optional<Value> Value::ToValue(std::string_view line) {
    if (const size_t equals = line.find('='); equals != std::string_view::npos)
        line.remove_prefix(equals + 1);
    // Only the first comma separates, so a text may contain more: "String,a,b" holds "a,b".
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;

    const std::string_view kind = line.substr(0, comma);
    const std::string_view text = line.substr(comma + 1);
    if (kind == "Number")
        return ValueOf(ParseNumber(text));
    if (kind == "Bool")
        return ValueOf(ParseBool(text));
    // An unknown kind reads as null, while a missing comma or an unreadable number gives no value
    // at all.
    return kind == "String" ? Value(text) : Value();
}

} // namespace veyla::dialogue

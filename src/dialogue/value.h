#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace veyla::dialogue {

/// One script value: a number, a text, a truth value or nothing.
///
/// The raw fields are not conversions: only the field of the value's own kind is set, so the `stringValue` of a number
/// is absent and the `numberValue` of the text "2" is 0.
class Value {
public:
    /// `Variable` is a kind that configuration data can name but that no value has.
    enum class Type { Number, String, Bool, Variable, Null };

    Value() = default;
    explicit Value(float number) : type(Type::Number), numberValue(number) {}
    explicit Value(std::string text) : type(Type::String), stringValue(std::move(text)) {}
    explicit Value(std::string_view text) : Value(std::string(text)) {}
    explicit Value(const char* text) : Value(std::string(text)) {}
    explicit Value(bool truth) : type(Type::Bool), boolValue(truth) {}
    /// Numbers are single precision; callers convert, so that the rounding shows where it happens.
    explicit Value(int) = delete;
    explicit Value(double) = delete;

    /// A text that is no number, and nothing, give 0.
    float AsNumber() const;
    /// `AsNumber` truncated towards zero and held within the range of an int.
    int AsInteger() const;
    /// Nothing gives "null"; numbers have up to seven digits and a decimal point.
    std::string AsString() const;
    /// False for 0, not-a-number, the empty text and nothing.
    bool AsBool() const;

    /// The form that the save files hold: "Number,0.5", "String,a,b=c", "Bool,True" or "Null,0".
    std::string SerializedValue() const;
    /// Reads "$name=Kind,text". An unknown kind gives the null value; a damaged line gives no value at all.
    static std::optional<Value> ToValue(std::string_view line);

    /// Same kind and same content. The scripts' `==` is looser.
    bool operator==(const Value&) const = default;

    Type type = Type::Null;
    float numberValue = 0;
    std::optional<std::string> stringValue;
    bool boolValue = false;
};

/// Where the variables of a script live. Names include their "$".
class VariableStorage {
public:
    virtual ~VariableStorage() = default;

    virtual void SetValue(std::string_view name, Value value) = 0;
    /// The null value for a variable that does not exist.
    virtual const Value& GetValue(std::string_view name) const = 0;
};

} // namespace veyla::dialogue

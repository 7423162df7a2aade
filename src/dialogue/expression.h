#pragma once

#include "dialogue/value.h"

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::dialogue {

/// A fault of a script, found while reading or while running it.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A function that scripts can call. One that has no result returns the null value.
struct Function {
    size_t parameterCount = 0;
    std::function<Value(std::span<const Value>)> body;
};
using Library = std::map<std::string, Function, std::less<>>;

/// An expression, compiled to postfix order so that evaluating it never recurses.
///
/// `+` joins when either side is a text. `==` compares a truth value with the other side's truth and a number with a
/// text that spells one; null equals only null. `<` and its kin compare numbers, or two texts that are not numbers
/// alphabetically. `and` and `or` evaluate their right side only when it decides.
class Expression {
public:
    enum class Op {
        CONSTANT,
        VARIABLE,
        CALL,
        NEGATE,
        NOT,
        TO_BOOL,
        MULTIPLY,
        DIVIDE,
        REMAINDER,
        ADD,
        SUBTRACT,
        LESS,
        LESS_OR_EQUAL,
        GREATER,
        GREATER_OR_EQUAL,
        EQUAL,
        NOT_EQUAL,
        AND,
        OR,
    };

    struct Step {
        Op op = Op::CONSTANT;
        /// The constant, or the name of the variable or function.
        Value operand = {};
        /// A call's number of arguments; for `AND` and `OR`, the step that follows their right side.
        size_t count = 0;
    };

    static constexpr int MAX_NESTING = 64;
    static constexpr size_t MAX_TEXT_BYTES = 65536;

    /// Throws `ScriptError` unless the whole text is one expression.
    static Expression Parse(std::string_view text);

    /// Throws `ScriptError` for a division by zero, an unknown function, a wrong number of arguments or a text that
    /// grows too long.
    Value Evaluate(const VariableStorage& variables, const Library& functions) const;

    std::span<const Step> Steps() const { return steps; }

private:
    std::vector<Step> steps;
};

/// Whether the text is a "$" followed by a name that an expression could refer to.
bool IsVariableName(std::string_view text);

} // namespace veyla::dialogue

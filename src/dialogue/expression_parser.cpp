/*
 * Reads an expression in one pass by precedence climbing and appends its steps in postfix order,
 * operands before the operator that consumes them. `ParseBinary` handles operators by tightness,
 * `ParseUnary` prefixes and the depth limit, `ParseOperand` the rest. They share `rest`, the
 * unread text, and `steps`, the output so far. The first fault throws, which abandons the parser
 * with its half-built steps.
 */
#include "dialogue/expression.h"
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace veyla::dialogue {
namespace {

using Op = Expression::Op;

struct BinaryOperator {
    std::string_view symbol;
    Op op;
    int tightness;
};

/// A symbol comes before the shorter ones that it begins with.
constexpr std::array BINARY_OPERATORS = {
    BinaryOperator{"or", Op::OR, 1},
    BinaryOperator{"and", Op::AND, 2},
    BinaryOperator{"==", Op::EQUAL, 3},
    BinaryOperator{"!=", Op::NOT_EQUAL, 3},
    BinaryOperator{"<=", Op::LESS_OR_EQUAL, 4},
    BinaryOperator{">=", Op::GREATER_OR_EQUAL, 4},
    BinaryOperator{"<", Op::LESS, 4},
    BinaryOperator{">", Op::GREATER, 4},
    BinaryOperator{"+", Op::ADD, 5},
    BinaryOperator{"-", Op::SUBTRACT, 5},
    BinaryOperator{"*", Op::MULTIPLY, 6},
    BinaryOperator{"/", Op::DIVIDE, 6},
    BinaryOperator{"%", Op::REMAINDER, 6},
};

// The cast comes first because `std::isalnum` is undefined for a negative `char`. Every byte above
// ASCII counts, so a UTF-8 name is taken whole without being decoded.
bool IsNameCharacter(char character) {
    const auto byte = static_cast<unsigned char>(character);
    constexpr unsigned char LAST_ASCII = 0x7F;
    return std::isalnum(byte) || character == '_' || character == '.' || byte > LAST_ASCII;
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest(Trim(text)) {}

    std::vector<Expression::Step> ParseAll() {
        ParseBinary(0);
        if (!rest.empty())
            Fail("an operator");
        return std::move(steps);
    }

private:
    /// An operand, and what operators tighter than `floor` join to it.
    void ParseBinary(int floor) {
        ParseUnary();
        // Strictly tighter operators are taken, so equal ones group to the left. In "8 - 3 - 2"
        // the right side of the first minus is parsed with floor 5 and stops at the second, giving
        // 8, 3, SUBTRACT, 2, SUBTRACT, which is 3.
        for (const BinaryOperator* next = PeekOperator(); next && next->tightness > floor; next = PeekOperator()) {
            Take(next->symbol.size());
            if (next->op == Op::AND || next->op == Op::OR) {
                ParseShortCircuit(*next);
            } else {
                ParseBinary(next->tightness);
                steps.push_back({.op = next->op});
            }
        }
    }

    // "$a and $b" becomes VARIABLE, AND, VARIABLE, TO_BOOL, with the `count` of AND set to 3.
    // Skipping the right side thus lands on TO_BOOL, so the result is a truth value on both paths.
    // The step is patched through its index, since parsing the right side can reallocate `steps`.
    void ParseShortCircuit(const BinaryOperator& logical) {
        const size_t test = steps.size();
        steps.push_back({.op = logical.op});
        ParseBinary(logical.tightness);
        steps[test].count = steps.size();
        steps.push_back({.op = Op::TO_BOOL});
    }

    // Parentheses, call arguments and prefixes all recurse through here, so this one counter
    // bounds the stack. Nested right sides need no count: each raises the floor, which ends at 6.
    // A prefix binds tighter than a binary operator, so "not $a == 1" negates $a before comparing.
    void ParseUnary() {
        if (++nesting > Expression::MAX_NESTING)
            throw ScriptError("the expression is nested too deeply");
        if (Accept("-")) {
            ParseUnary();
            steps.push_back({.op = Op::NEGATE});
        } else if (Accept("not")) {
            ParseUnary();
            steps.push_back({.op = Op::NOT});
        } else {
            ParseOperand();
        }
        --nesting;
    }

    void ParseOperand() {
        if (Accept("(")) {
            ParseBinary(0);
            Expect(")");
        } else if (rest.starts_with('\'')) {
            ParseText();
        } else if (rest.starts_with('$') && NameLength(1) > 0) {
            steps.push_back({.op = Op::VARIABLE, .operand = Value(Take(1 + NameLength(1)))});
        } else if (NameLength(0) > 0) {
            ParseWord(Take(NameLength(0)));
        } else {
            Fail("a value");
        }
    }

    // There is no escape: the next single quote ends the text. For 'abc' `close` is 4, so five
    // characters are taken and the inner three kept.
    void ParseText() {
        const size_t close = rest.find('\'', 1);
        if (close == std::string_view::npos)
            throw ScriptError("a text is not closed");
        steps.push_back({.operand = Value(Take(close + 1).substr(1, close - 1))});
    }

    void ParseWord(std::string_view word) {
        // A leading digit or point commits the word to being a number, so no function can be
        // called by such a name.
        if (std::isdigit(static_cast<unsigned char>(word.front())) || word.front() == '.') {
            const auto number = ParseNumber(word);
            if (!number)
                throw ScriptError(fmt::format("\"{}\" is not a number", word));
            steps.push_back({.operand = Value(*number)});
        } else if (word == "true" || word == "false") {
            steps.push_back({.operand = Value(word == "true")});
        } else if (word == "null") {
            steps.push_back({.operand = Value()});
        } else {
            ParseCall(word);
        }
    }

    void ParseCall(std::string_view name) {
        if (!Accept("("))
            throw ScriptError(fmt::format("\"{}\" is neither a variable, a quoted text nor a call", name));
        size_t arguments = 0;
        // The empty list is tested first, because the loop insists on an argument, also after each
        // comma. "f(1, 2)" gives 1, 2 and then CALL with a `count` of 2.
        if (!Accept(")")) {
            do {
                ParseBinary(0);
                ++arguments;
            } while (Accept(","));
            Expect(")");
        }
        steps.push_back({.op = Op::CALL, .operand = Value(name), .count = arguments});
    }

    size_t NameLength(size_t from) const {
        const std::string_view name = rest.substr(from);
        return static_cast<size_t>(std::find_if_not(name.begin(), name.end(), IsNameCharacter) - name.begin());
    }

    /// A word only matches whole: "or" is not the start of "orange".
    bool IsNext(std::string_view symbol) const {
        return rest.starts_with(symbol) && (!IsNameCharacter(symbol.front()) || NameLength(0) == symbol.size());
    }

    const BinaryOperator* PeekOperator() const {
        for (const BinaryOperator& candidate : BINARY_OPERATORS)
            if (IsNext(candidate.symbol))
                return &candidate;
        return nullptr;
    }

    std::string_view Take(size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest = Trim(rest.substr(length));
        return taken;
    }

    bool Accept(std::string_view symbol) {
        const bool found = IsNext(symbol);
        if (found)
            Take(symbol.size());
        return found;
    }

    void Expect(std::string_view symbol) {
        if (!Accept(symbol))
            Fail(fmt::format("\"{}\"", symbol));
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        if (rest.empty())
            throw ScriptError(fmt::format("expected {} at the end", expected));
        throw ScriptError(fmt::format("expected {} at \"{:.20}\"", expected, rest));
    }

    // Trimmed after each `Take`, so checks can look straight at its first character. It views the
    // caller's text, which must outlive the parser.
    std::string_view rest;
    std::vector<Expression::Step> steps;
    int nesting = 0;
};

} // namespace

Expression Expression::Parse(std::string_view text) {
    Expression expression;
    expression.steps = Parser(text).ParseAll();
    return expression;
}

bool IsVariableName(std::string_view text) {
    return text.size() > 1 && text.front() == '$' && std::all_of(text.begin() + 1, text.end(), IsNameCharacter);
}

} // namespace veyla::dialogue

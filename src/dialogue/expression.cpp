/*
 * Computes a dialogue expression from a flat list of steps, in which operands come before their
 * operator. Evaluate runs the steps over a stack of values, leaving binary operators to Combine
 * and functions to Call. Unknown functions, wrong argument counts, division by zero and overlong
 * texts end it with a ScriptError; the stack is local, so no half-made result survives.
 */
#include "dialogue/expression.h"

#include "engine/core/strings.h"

#include <fmt/format.h>

#include <cmath>
#include <compare>

namespace veyla::dialogue {
namespace {

using Op = Expression::Op;
using Type = Value::Type;

bool IsWord(const Value& value) {
    return value.stringValue && !ParseNumber(*value.stringValue);
}

bool LooselyEqual(const Value& left, const Value& right) {
    // Values of one type, or a null on either side, are left to Value's own comparison, without
    // conversion.
    if (left.type == right.type || left.type == Type::Null || right.type == Type::Null)
        return left == right;
    if (left.type == Type::Bool || right.type == Type::Bool)
        return left.AsBool() == right.AsBool();
    // The text "5" equals the number 5, but a word equals no number, whatever AsNumber would make
    // of it.
    return !IsWord(left) && !IsWord(right) && left.AsNumber() == right.AsNumber();
}

std::partial_ordering Order(const Value& left, const Value& right) {
    // Only two words are ordered as text. The texts "10" and "9" are ordered as numbers, so "10"
    // is the greater. A NaN has no order, which makes all four comparisons false.
    if (IsWord(left) && IsWord(right))
        return left.AsString() <=> right.AsString();
    return left.AsNumber() <=> right.AsNumber();
}

float Divisor(const Value& value) {
    if (value.AsNumber() == 0)
        throw ScriptError("division by zero");
    return value.AsNumber();
}

/// A text that a loop joins to itself would soon fill the memory.
Value Join(const std::string& left, const std::string& right) {
    if (left.size() + right.size() > Expression::MAX_TEXT_BYTES)
        throw ScriptError("the text is too long");
    return Value(left + right);
}

Value Combine(Op op, const Value& left, const Value& right) {
    switch (op) {
    case Op::MULTIPLY:
        return Value(left.AsNumber() * right.AsNumber());
    case Op::DIVIDE:
        return Value(left.AsNumber() / Divisor(right));
    case Op::REMAINDER:
        // The result takes the left side's sign: -7 and 3 give -1.
        return Value(std::fmod(left.AsNumber(), Divisor(right)));
    case Op::ADD:
        // One text is enough to join, even if it reads as a number: "1" + 2 does not give 3.
        if (left.stringValue || right.stringValue)
            return Join(left.AsString(), right.AsString());
        return Value(left.AsNumber() + right.AsNumber());
    case Op::SUBTRACT:
        return Value(left.AsNumber() - right.AsNumber());
    case Op::LESS:
        return Value(std::is_lt(Order(left, right)));
    case Op::LESS_OR_EQUAL:
        return Value(std::is_lteq(Order(left, right)));
    case Op::GREATER:
        return Value(std::is_gt(Order(left, right)));
    case Op::GREATER_OR_EQUAL:
        return Value(std::is_gteq(Order(left, right)));
    case Op::EQUAL:
        return Value(LooselyEqual(left, right));
    default:
        return Value(!LooselyEqual(left, right));
    }
}

/// Replaces the arguments on top of the stack by the function's result.
void Call(const Expression::Step& call, const Library& functions, std::vector<Value>& stack) {
    const std::string name = call.operand.AsString();
    const auto found = functions.find(name);
    if (found == functions.end())
        throw ScriptError(fmt::format("there is no function {}", name));
    const Function& function = found->second;
    if (function.parameterCount != call.count)
        throw ScriptError(fmt::format("{} takes {} arguments, not {}", name, function.parameterCount, call.count));

    // The function sees its arguments in place on the stack, the first one deepest, so they may be
    // removed only once it has returned.
    Value result = function.body(std::span(stack).last(call.count));
    stack.resize(stack.size() - call.count);
    stack.push_back(std::move(result));
}

} // namespace

Value Expression::Evaluate(const VariableStorage& variables, const Library& functions) const {
    std::vector<Value> stack;
    for (size_t next = 0; next < steps.size();) {
        const Step& step = steps[next++];
        switch (step.op) {
        case Op::CONSTANT:
            stack.push_back(step.operand);
            break;
        case Op::VARIABLE:
            stack.push_back(variables.GetValue(step.operand.AsString()));
            break;
        case Op::CALL:
            Call(step, functions, stack);
            break;
        case Op::NEGATE:
            stack.back() = Value(-stack.back().AsNumber());
            break;
        case Op::NOT:
            stack.back() = Value(!stack.back().AsBool());
            break;
        case Op::TO_BOOL:
            stack.back() = Value(stack.back().AsBool());
            break;
        case Op::AND:
        case Op::OR:
            // For these two, `count` is the step to jump to. A false left side of AND, or a true
            // one of OR, stays as the result and the right side's steps are skipped, with any
            // calls in them. Otherwise the left value is dropped and the right one takes its
            // place.
            if (stack.back().AsBool() == (step.op == Op::OR))
                next = step.count;
            else
                stack.pop_back();
            break;
        default:
            // The right operand was pushed last. For 10 - 4, the 4 is taken off and the 10 below
            // it is replaced by 6.
            const Value right = std::move(stack.back());
            stack.pop_back();
            stack.back() = Combine(step.op, stack.back(), right);
        }
    }
    // An expression without steps gives a default Value.
    return stack.empty() ? Value() : stack.back();
}

} // namespace veyla::dialogue

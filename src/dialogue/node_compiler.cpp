/*
 * Compiles a node's statements one by one into a flat list of instructions. `Add` tells directives
 * from spoken lines, and `AddDirective` hands a directive's remainder to its handler. Conditions
 * nest on the `open` stack: their branches are emitted before the destinations are known and get
 * their targets when a later arm or "@end" arrives. `UnclosedCondition` must be checked after the
 * last statement, since a condition left open has branches without a target.
 */
#include "dialogue/node_compiler.h"

#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace veyla::dialogue {
namespace {

using Kind = Instruction::Kind;

/// The first word, and what follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Without a blank the search gives `npos`; the minimum turns that into the length, so the
    // whole text becomes the word.
    const size_t blank = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, blank), Trim(text.substr(blank))};
}

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw ScriptError(complaint);
}

} // namespace

void NodeCompiler::Add(std::string_view statement) {
    // Counted before anything can throw, blank statements and notes included, so that the number
    // matches the place in the body.
    ++statementNumber;
    const std::string_view trimmed = Trim(statement);
    if (trimmed.starts_with('@')) {
        const auto [keyword, rest] = SplitWord(trimmed);
        AddDirective(keyword, rest);
    } else if (!trimmed.empty()) {
        // Trailing blanks stay, because a line is its own term.
        Emit({.kind = Kind::LINE, .text = std::string(statement.substr(statement.find(trimmed.front())))});
    }
}

std::optional<int> NodeCompiler::UnclosedCondition() const {
    return open.empty() ? std::nullopt : std::optional(open.back().statement);
}

void NodeCompiler::AddDirective(std::string_view keyword, std::string_view rest) {
    using Adder = void (NodeCompiler::*)(std::string_view);
    static constexpr std::pair<std::string_view, Adder> DIRECTIVES[] = {
        {"@do", &NodeCompiler::AddCommand}, {"@set", &NodeCompiler::AddAssignment},
        {"@call", &NodeCompiler::AddCall},  {"@option", &NodeCompiler::AddOption},
        {"@goto", &NodeCompiler::AddJump},  {"@note", &NodeCompiler::AddNote},
        {"@if", &NodeCompiler::AddIf},      {"@elseif", &NodeCompiler::AddElseIf},
        {"@else", &NodeCompiler::AddElse},  {"@end", &NodeCompiler::AddEnd},
    };
    for (const auto& [name, add] : DIRECTIVES)
        if (name == keyword)
            return (this->*add)(rest);
    throw ScriptError(fmt::format("unknown statement {:.40}", keyword));
}

void NodeCompiler::AddCommand(std::string_view rest) {
    Require(!rest.empty(), "@do needs a command");
    Emit({.kind = Kind::COMMAND, .text = std::string(rest)});
}

void NodeCompiler::AddAssignment(std::string_view rest) {
    // Splits at the first "=", so the value may itself compare: "$a = $b == 1" assigns the result
    // of "$b == 1".
    const size_t equals = rest.find('=');
    const std::string_view variable = Trim(rest.substr(0, equals));
    Require(equals != std::string_view::npos && IsVariableName(variable), "expected @set $NAME = EXPRESSION");
    Emit({.kind = Kind::SET, .name = std::string(variable), .expression = Expression::Parse(rest.substr(equals + 1))});
}

void NodeCompiler::AddCall(std::string_view rest) {
    Expression call = Expression::Parse(rest);
    // In postfix order the outermost operation comes last, so "f(1) + 2" ends in ADD and is
    // refused. A parsed expression has at least one step, so there is a last one to look at.
    Require(call.Steps().back().op == Expression::Op::CALL, "expected @call FUNCTION(ARGUMENTS)");
    Emit({.kind = Kind::CALL, .expression = std::move(call)});
}

void NodeCompiler::AddOption(std::string_view rest) {
    const auto [node, text] = SplitWord(rest);
    Require(!text.empty(), "expected @option NODE TEXT");
    Emit({.kind = Kind::OPTION, .text = std::string(text), .name = std::string(node)});
}

// Whether the node exists is not checked here; the interpreter finds out when it jumps.
void NodeCompiler::AddJump(std::string_view rest) {
    const auto [node, more] = SplitWord(rest);
    Require(!node.empty() && more.empty(), "expected @goto NODE");
    Emit({.kind = Kind::GOTO, .name = std::string(node)});
}

void NodeCompiler::AddIf(std::string_view rest) {
    open.emplace_back().statement = statementNumber;
    OpenArm(rest);
}

void NodeCompiler::AddElseIf(std::string_view rest) {
    CloseArm();
    OpenArm(rest);
}

void NodeCompiler::AddElse(std::string_view rest) {
    Require(rest.empty(), "@else takes no condition");
    CloseArm();
}

void NodeCompiler::AddEnd(std::string_view rest) {
    Require(rest.empty(), "nothing may follow @end");
    Require(!open.empty(), "@end without @if");
    const OpenCondition& condition = open.back();
    // Still set when there was no "@else": a failed last test then goes on after the condition.
    if (condition.failedTest)
        LandHere(*condition.failedTest);
    for (const size_t exit : condition.exits)
        LandHere(exit);
    open.pop_back();
}

void NodeCompiler::OpenArm(std::string_view condition) {
    open.back().failedTest = Emit({.kind = Kind::BRANCH_UNLESS, .expression = Expression::Parse(condition)});
}

// With "@if A", x, "@elseif B", y, "@else", z, "@end", the list is 0: unless A go to 3, 1: x, 2:
// go to 7, 3: unless B go to 6, 4: y, 5: go to 7, 6: z. The exit is emitted before the failed test
// lands; the other way round, a failed test would land on the exit and miss the next arm.
void NodeCompiler::CloseArm() {
    Require(!open.empty(), "@else or @elseif without @if");
    OpenCondition& condition = open.back();
    // An "@else" has cleared it, so a second "@else" or a later "@elseif" ends up here.
    if (!condition.failedTest)
        throw ScriptError("@else must be the last arm of its @if");
    condition.exits.push_back(Emit({.kind = Kind::BRANCH}));
    LandHere(*condition.failedTest);
    condition.failedTest.reset();
}

// Returns an index, since a pointer would not survive the growth of the vector.
size_t NodeCompiler::Emit(Instruction instruction) {
    instruction.statement = statementNumber;
    instructions.push_back(std::move(instruction));
    return instructions.size() - 1;
}

// The size is the index of the instruction emitted next or, if none follows, the node's end, where
// the interpreter finishes the node.
void NodeCompiler::LandHere(size_t branch) {
    instructions[branch].target = instructions.size();
}

} // namespace veyla::dialogue

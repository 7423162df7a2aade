/*
 * Plays a script as a state machine that the caller drives with `Next`. `Start` enters a node,
 * `Next` runs instructions until one yields a result, and options pile up until the node's end,
 * where they are offered together. `Choose` only records the answer; the following `Next` makes
 * the jump. Script functions may call back into the interpreter during an evaluation, so the loop
 * checks its state again before each instruction.
 */
#include "dialogue/interpreter.h"

#include <fmt/format.h>

#include <utility>

namespace veyla::dialogue {

Interpreter::Interpreter(VariableStorage& variables, ErrorReporter reportError, RandomIndex randomIndex)
    : variables(variables), reportError(std::move(reportError)), randomIndex(std::move(randomIndex)) {
    // `title[0]` exists because the function is registered with one parameter, and evaluation
    // refuses any other number of arguments.
    const auto wasVisited = [this](std::span<const Value> title) {
        return Value(visited.contains(title[0].AsString()));
    };
    RegisterFunction("visited", {1, wasVisited});
}

void Interpreter::RegisterFunction(std::string name, Function function) {
    functions.insert_or_assign(std::move(name), std::move(function));
}

void Interpreter::Load(Script loaded) {
    UnloadAll();
    script = std::make_shared<const Script>(std::move(loaded));
}

void Interpreter::UnloadAll() {
    // `node` and `options` point into the script, so they are cleared before it is released.
    Stop();
    script.reset();
    visited.clear();
}

bool Interpreter::NodeExists(std::string_view title) const {
    return script && script->FindNode(title);
}

void Interpreter::Start(std::string_view title) {
    Stop();
    if (NodeExists(title))
        Enter(*script->FindNode(title));
    else
        Fail(fmt::format("No node named {} in script {}", title, script ? script->name : "(none)"));
}

void Interpreter::Stop() {
    state = State::ENDED;
    // `FinishNode` and `Fail` set their own ending after calling `Stop`, because this would
    // overwrite an earlier one.
    ending = Ended::STOPPED;
    node = nullptr;
    options.clear();
}

Result Interpreter::Next() {
    if (state == State::CHOOSING)
        return Fail("Cannot continue running dialogue. Still waiting on option selection.");
    if (state == State::LEAVING)
        return Jump(*chosen);

    while (state == State::RUNNING) {
        // A function may unload or replace the script while one of its instructions runs; this
        // copy keeps that instruction alive until the pass is over.
        const std::shared_ptr<const Script> keptAlive = script;
        if (nextInstruction == node->instructions.size())
            return FinishNode();
        // The index moves on before the call, so that a branch, or a function that starts another
        // node, has the last word on where to continue.
        if (std::optional<Result> result = Execute(node->instructions[nextInstruction++]))
            return std::move(*result);
    }
    return ending;
}

void Interpreter::Choose(int index) {
    // A refused index leaves the state as it was, so a pending choice can still be answered.
    if (state != State::CHOOSING || index < 0 || std::cmp_greater_equal(index, options.size())) {
        reportError(fmt::format("Option {} is not on offer in node {}", index, currentNodeName));
        return;
    }
    chosen = options[static_cast<size_t>(index)];
    state = State::LEAVING;
}

void Interpreter::Enter(const Node& entered) {
    state = State::RUNNING;
    node = &entered;
    currentNodeName = entered.title;
    nextInstruction = 0;
    options.clear();
}

std::optional<Result> Interpreter::Execute(const Instruction& instruction) {
    using Kind = Instruction::Kind;
    switch (instruction.kind) {
    case Kind::LINE:
        return Line{instruction.text};
    case Kind::COMMAND:
        return Command{instruction.text};
    case Kind::GOTO:
        return Jump(instruction);
    case Kind::OPTION:
        options.push_back(&instruction);
        break;
    case Kind::SET:
        if (std::optional<Value> value = Evaluate(instruction))
            variables.SetValue(instruction.name, std::move(*value));
        break;
    case Kind::CALL:
        Evaluate(instruction);
        break;
    case Kind::BRANCH_UNLESS:
        // The condition's functions may have started another node, which this branch must not touch.
        if (const Node* tested = node; !Evaluate(instruction).value_or(Value()).AsBool() && node == tested)
            nextInstruction = instruction.target;
        break;
    case Kind::BRANCH:
        nextInstruction = instruction.target;
        break;
    }
    return std::nullopt;
}

std::optional<Value> Interpreter::Evaluate(const Instruction& instruction) {
    // Taken before evaluating, since a function may exchange `script` and the message must still
    // name the one that failed.
    const Script& source = *script;
    try {
        return instruction.expression.Evaluate(variables, functions);
    } catch (const ScriptError& error) {
        reportError(source.Locate(currentNodeName, instruction.statement) + error.what());
        return std::nullopt;
    }
}

Result Interpreter::FinishNode() {
    if (options.empty()) {
        visited.insert(node->title);
        Stop();
        ending = Ended::FINISHED;
        return NodeEnd{};
    }

    // Swaps the stored instructions, not just their texts, so that an index given to `Choose`
    // matches the offer. With A, B, C and draws 0 and 1, A and C trade places and B stays, which
    // offers C, B, A.
    if (variables.GetValue(SHUFFLE_OPTIONS_VARIABLE).AsBool())
        for (size_t count = options.size(); count > 1; --count)
            std::swap(options[count - 1], options[static_cast<size_t>(randomIndex(static_cast<int>(count)))]);
    Options offer;
    for (const Instruction* option : options)
        offer.texts.push_back(option->text);
    state = State::CHOOSING;
    return offer;
}

Result Interpreter::Jump(const Instruction& jump) {
    const Node* destination = script->FindNode(jump.name);
    if (!destination)
        return Fail(script->Locate(node->title, jump.statement) + "No node named " + jump.name);
    // Comes after the check, so a failed jump does not mark the node as visited, and before
    // `Enter`, which replaces `node`.
    visited.insert(node->title);
    Enter(*destination);
    return NodeEnd{destination->title};
}

Result Interpreter::Fail(const std::string& message) {
    Stop();
    ending = Ended::FAILED;
    // Reported last, so that the reporter already finds the interpreter stopped.
    reportError(message);
    return Ended::FAILED;
}

} // namespace veyla::dialogue

#pragma once

#include "dialogue/script.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace veyla::dialogue {

/// While this variable is true, options are offered in a shuffled order.
inline constexpr std::string_view SHUFFLE_OPTIONS_VARIABLE = "$Story.ShuffleOptions";

struct Line {
    std::string text;
};

/// Must be answered with `Interpreter::Choose` before the next result is asked for.
struct Options {
    std::vector<std::string> texts;
};

struct Command {
    std::string text;
};

struct NodeEnd {
    /// A node of the script, or empty at the script's end.
    std::string nextNode;
};

/// There are no more results.
enum class Ended {
    /// The script ran to its end.
    FINISHED,
    /// It was stopped, or never started.
    STOPPED,
    /// It could not go on; the reason has been reported.
    FAILED,
};

using Result = std::variant<Line, Options, Command, NodeEnd, Ended>;

/// Runs a script, one result at a time. Results own their texts, so a command or a function may stop the interpreter
/// and load another script. Every jump is a result, so no loop in a script can keep its caller waiting.
class Interpreter {
public:
    using ErrorReporter = std::function<void(const std::string&)>;
    /// Draws a whole number from 0 to one less than its argument.
    using RandomIndex = std::function<int(int)>;

    Interpreter(VariableStorage& variables, ErrorReporter reportError, RandomIndex randomIndex);
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    void RegisterFunction(std::string name, Function function);
    const Library& Functions() const { return functions; }

    /// Replaces the script, as after `UnloadAll`.
    void Load(Script loaded);
    /// Stops, and forgets the script and which of its nodes were visited.
    void UnloadAll();
    bool NodeExists(std::string_view title) const;

    void Start(std::string_view title);
    void Stop();

    /// Runs assignments, calls and conditions up to the next result. A faulty expression is reported; its assignment
    /// is left out and its condition counts as false. A jump to a missing node fails without ending the current one.
    Result Next();
    /// Answers the pending `Options` with an index into its texts.
    void Choose(int index);

    /// The node being played, or last played; empty before the first start.
    const std::string& CurrentNodeName() const { return currentNodeName; }

private:
    enum class State { ENDED, RUNNING, CHOOSING, LEAVING };

    void Enter(const Node& entered);
    std::optional<Result> Execute(const Instruction& instruction);
    std::optional<Value> Evaluate(const Instruction& instruction);
    Result FinishNode();
    Result Jump(const Instruction& jump);
    Result Fail(const std::string& message);

    VariableStorage& variables;
    ErrorReporter reportError;
    RandomIndex randomIndex;
    Library functions;

    /// Shared, so that it outlives a function that unloads it.
    std::shared_ptr<const Script> script;
    /// A node counts as visited once it has been left.
    std::set<std::string, std::less<>> visited;

    State state = State::ENDED;
    Ended ending = Ended::STOPPED;
    const Node* node = nullptr;
    std::string currentNodeName;
    size_t nextInstruction = 0;
    std::vector<const Instruction*> options;
    const Instruction* chosen = nullptr;
};

} // namespace veyla::dialogue

#pragma once

#include "dialogue/script.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace veyla::dialogue {

/// Turns the statements of one node into instructions. Every fault is a `ScriptError`.
class NodeCompiler {
public:
    void Add(std::string_view statement);
    std::vector<Instruction> TakeInstructions() { return std::move(instructions); }

    /// The number of the statement added last.
    int Statement() const { return statementNumber; }
    /// The number of an "@if" that still lacks its "@end".
    std::optional<int> UnclosedCondition() const;

private:
    /// An "@if" whose "@end" has not come yet.
    struct OpenCondition {
        int statement = 0;
        /// The branch taken when the latest test fails; none after "@else".
        std::optional<size_t> failedTest;
        /// The branches that leave each finished arm.
        std::vector<size_t> exits;
    };

    void AddDirective(std::string_view keyword, std::string_view rest);
    void AddCommand(std::string_view rest);
    void AddAssignment(std::string_view rest);
    void AddCall(std::string_view rest);
    void AddOption(std::string_view rest);
    void AddJump(std::string_view rest);
    void AddNote(std::string_view) {}
    void AddIf(std::string_view rest);
    void AddElseIf(std::string_view rest);
    void AddElse(std::string_view rest);
    void AddEnd(std::string_view rest);

    void OpenArm(std::string_view condition);
    void CloseArm();
    size_t Emit(Instruction instruction);
    void LandHere(size_t branch);

    std::vector<Instruction> instructions;
    std::vector<OpenCondition> open;
    int statementNumber = 0;
};

} // namespace veyla::dialogue

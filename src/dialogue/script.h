#pragma once

#include "dialogue/expression.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::dialogue {

/// One step of a compiled node. Conditions have become branches; notes are gone.
struct Instruction {
    enum class Kind {
        LINE,
        COMMAND,
        SET,
        CALL,
        OPTION,
        GOTO,
        /// Goes on at `target` unless the expression holds.
        BRANCH_UNLESS,
        /// Goes on at `target`.
        BRANCH,
    };

    Kind kind = Kind::LINE;
    /// The place of its statement in the node's body, counted from 1.
    int statement = 0;
    /// The line, the command or the option's text.
    std::string text = {};
    /// The variable that is set, or the node that an option or a jump leads to.
    std::string name = {};
    Expression expression = {};
    /// The index of a later instruction, or the node's end.
    size_t target = 0;
};

struct Node {
    std::string title;
    std::vector<Instruction> instructions;
};

/// A compiled dialogue script. The language is described in docs/writing-the-story.md.
struct Script {
    /// Far more than the longest line of the story, which is some hundred bytes.
    static constexpr std::size_t MAX_STATEMENT_BYTES = 16384;

    /// Reads a JSON list of nodes. A malformed script is refused whole: the `ScriptError` names the script, the node
    /// and the statement.
    static Script Parse(std::string name, std::string_view json);

    const Node* FindNode(std::string_view title) const;

    /// The start of an error message about a statement.
    std::string Locate(std::string_view node, int statement) const;

    std::string name;
    std::map<std::string, Node, std::less<>> nodes;
};

} // namespace veyla::dialogue

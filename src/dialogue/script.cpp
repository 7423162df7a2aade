#include "dialogue/script.h"

#include "dialogue/node_compiler.h"
#include "engine/resources/json.h"

#include <fmt/format.h>

namespace veyla::dialogue {
namespace {

Node CompileNode(const Script& script, const Json& source) {
    const std::string& title = source["title"].String();
    // A node without a title is named by its position: the earlier nodes are all in the map, so
    // its size plus one is that position.
    if (title.empty())
        throw ScriptError(fmt::format("Script {}: node {} has no title", script.name, script.nodes.size() + 1));
    if (script.FindNode(title))
        throw ScriptError(fmt::format("Script {}, node {}: the title is used twice", script.name, title));
    if (!source["body"].IsArray())
        throw ScriptError(fmt::format("Script {}, node {}: the body is not a list", script.name, title));

    NodeCompiler compiler;
    for (const Json& statement : source["body"].Items()) {
        // `Add` has not counted this statement yet, hence the plus one; once `Add` throws, the
        // count already includes it.
        if (!statement.IsString())
            throw ScriptError(script.Locate(title, compiler.Statement() + 1) + "a statement must be a string");
        // Compiling costs some hundred bytes a character, so a line of many megabytes would take all memory.
        if (statement.String().size() > Script::MAX_STATEMENT_BYTES)
            throw ScriptError(fmt::format("{}a statement of {} bytes is longer than the {} that any story needs",
                                          script.Locate(title, compiler.Statement() + 1), statement.String().size(),
                                          Script::MAX_STATEMENT_BYTES));
        try {
            compiler.Add(statement.String());
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("{}{} in \"{:.80}\"", script.Locate(title, compiler.Statement()),
                                          error.what(), statement.String()));
        }
    }
    if (const std::optional<int> unclosed = compiler.UnclosedCondition())
        throw ScriptError(script.Locate(title, *unclosed) + "@if has no @end");
    return {title, compiler.TakeInstructions()};
}

} // namespace

Script Script::Parse(std::string name, std::string_view json) {
    Script script{std::move(name), {}};
    // Meant for a text that is valid JSON but no list, where there is no parse error to tell.
    std::string problem = "it is not a list of nodes";
    const std::optional<Json> source = Json::Parse(json, &problem);
    if (!source || !source->IsArray())
        throw ScriptError(fmt::format("Script {}: {}", script.name, problem));
    // `emplace` would silently drop a repeated title, but `CompileNode` has already refused it.
    for (const Json& node : source->Items())
        script.nodes.emplace(node["title"].String(), CompileNode(script, node));
    return script;
}

// The pointer stays valid while its entry is in `nodes`, even when others are added.
const Node* Script::FindNode(std::string_view title) const {
    const auto found = nodes.find(title);
    return found == nodes.end() ? nullptr : &found->second;
}

std::string Script::Locate(std::string_view node, int statement) const {
    return fmt::format("Script {}, node {}, statement {}: ", name, node, statement);
}

} // namespace veyla::dialogue

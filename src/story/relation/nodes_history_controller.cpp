/*
 * Keeps a chapter's reached nodes as one comma-separated text in the variable storage, and tells
 * whether the current node is new to it.
 */
#include "story/relation/nodes_history_controller.h"

#include "engine/core/strings.h"

#include <algorithm>

namespace veyla::story {

std::string NodesHistoryController::GetCurrentValue() const {
    return variableStorage->GetGlobalValue(VISITED_NODES_FROM + currentChapter).AsString();
}

void NodesHistoryController::LogNode(const std::string& node) {
    SetCurrentNode(node);
    // SetCurrentNode must run first, as it sets `isNodeNew`. The first node replaces "null" and
    // later ones are appended: "a", then "a,b".
    if (isNodeNew)
        variableStorage->SetGlobalValue(VISITED_NODES_FROM + currentChapter,
                                        Value(IsCurrentValueValid() ? GetCurrentValue() + "," + node : node));
}

void NodesHistoryController::SetCurrentNode(std::string_view node) {
    // The pieces below are views into this text, so it has to outlive them.
    const std::string log = GetCurrentValue();
    const std::vector<std::string_view> nodes = Split(log, ',');
    isNodeNew = !IsCurrentValueValid() || std::find(nodes.begin(), nodes.end(), node) == nodes.end();
}

} // namespace veyla::story

#pragma once

#include "story/variables/flow_variable_storage.h"

#include <string>
#include <string_view>

namespace veyla::story {

/// A log, in one global variable a chapter, of the nodes that have been reached in any play.
class NodesHistoryController : public Singleton<NodesHistoryController> {
public:
    explicit NodesHistoryController(Handle<FlowVariableStorage> variableStorage) : variableStorage(variableStorage) {}

    void SetCurrentChapter(std::string chapter) { currentChapter = std::move(chapter); }
    /// The chapter's nodes joined by commas, or "null".
    std::string GetCurrentValue() const;
    bool IsCurrentValueValid() const { return GetCurrentValue() != "null"; }

    /// Finds out whether the node is new, and adds it to the log if so.
    void LogNode(const std::string& node);
    /// Only finds out whether the node is new.
    void SetCurrentNode(std::string_view node);
    bool IsCurrentNodeNew() const { return isNodeNew; }

private:
    static constexpr const char* VISITED_NODES_FROM = "$visitedNodesFrom";

    Handle<FlowVariableStorage> variableStorage;
    std::string currentChapter;
    bool isNodeNew = true;
};

} // namespace veyla::story

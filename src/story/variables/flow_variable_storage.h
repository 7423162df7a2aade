#pragma once

#include "dialogue/value.h"
#include "engine/core/component.h"
#include "story/variables/story_values.h"
#include "story/variables/variable_names.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veyla {
class Text;
}

namespace veyla::story {

using dialogue::Value;
using VariableMap = std::map<std::string, Value, std::less<>>;

struct DebugModeEvent;

/// The script variables of a play session: the story's own, which are all that scripts see, and the globals, which
/// outlast restarts. Getters never create a variable.
class FlowVariableStorage : public Component, public dialogue::VariableStorage {
public:
    explicit FlowVariableStorage(std::vector<DefaultVariable> defaultVariables = {});

    void SetValue(std::string_view name, Value value) override;
    const Value& GetValue(std::string_view name) const override;
    /// Tells a stored null from a variable that was never set.
    bool HasValue(std::string_view name) const { return variables.contains(name); }
    void SetValueWithoutSaving(std::string_view name, Value value);
    const VariableMap& GetVariables() const { return variables; }
    void Clear() { variables.clear(); }

    void SetGlobalValue(std::string_view name, Value value);
    const Value& GetGlobalValue(std::string_view name) const;
    void SetGlobalValueWithoutSaving(std::string_view name, Value value);
    const VariableMap& GetGlobalVariables() const { return globalVariables; }
    void ClearGlobal() { globalVariables.clear(); }
    /// Deletes the globals' file too.
    void DeleteGlobalData();

    /// Replaces the story's variables by the defaults.
    void ResetToDefaults();
    /// Sets every variable that begins with "$done_once_" to false, without marking a change.
    void ResetDoneOnceVariables();

    /// Writes both sets if either has changed. Like SaveGlobalVariables, it does nothing before `variablesReady`.
    void SaveIfNeeded();
    void SaveGlobalVariables();

    /// Set once both sets have been loaded from the save.
    bool variablesReady = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDebugModeEvent(const DebugModeEvent& event);

    std::vector<DefaultVariable> defaultVariables;
    VariableMap variables;
    VariableMap globalVariables;
    const Value missing;
    bool pendingChanges = false;
    /// The text of the object tagged "DebugText", which lists the story's variables.
    Handle<Text> debugTextView;
};

/// The storage of the running play session; empty outside one.
Handle<FlowVariableStorage> SessionVariables();

/// Whether there is a play session, and its variables have been loaded.
inline bool AreVariablesReady() {
    const Handle<FlowVariableStorage> variables = SessionVariables();
    return variables && variables->variablesReady;
}

} // namespace veyla::story

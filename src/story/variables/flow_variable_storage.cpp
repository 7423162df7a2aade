/*
 * Keeps two maps of script variables, the story's and the globals, and hands both to
 * PersistentDataController when something has changed. SetValue and SetGlobalValue mark a pending
 * change, their "WithoutSaving" forms do not, and SaveIfNeeded writes both maps and clears the
 * mark, so that many changes cost one write. Nothing is saved until `variablesReady` is set from
 * outside. While the debug text is running, each update also lists the story's variables in it.
 */
#include "story/variables/flow_variable_storage.h"

#include "dialogue/interpreter.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "story/flow/flow_controller.h"
#include "story/ports.h"
#include "story/saves/persistent_data_controller.h"
#include "story/story_events.h"

namespace veyla::story {
namespace {

// The result refers into the map or to `missing`, so `missing` must outlive it; the getters pass a
// member, not a temporary. A found reference lasts until that variable is erased or the map is
// cleared.
const Value& Find(const VariableMap& map, std::string_view name, const Value& missing) {
    const auto found = map.find(name);
    return found == map.end() ? missing : found->second;
}

} // namespace

FlowVariableStorage::FlowVariableStorage(std::vector<DefaultVariable> defaultVariables)
    : defaultVariables(std::move(defaultVariables)) {}

void FlowVariableStorage::SetValue(std::string_view name, Value value) {
    SetValueWithoutSaving(name, std::move(value));
    pendingChanges = true;
}

const Value& FlowVariableStorage::GetValue(std::string_view name) const {
    return Find(variables, name, missing);
}

void FlowVariableStorage::SetValueWithoutSaving(std::string_view name, Value value) {
    variables.insert_or_assign(std::string(name), std::move(value));
}

void FlowVariableStorage::SetGlobalValue(std::string_view name, Value value) {
    SetGlobalValueWithoutSaving(name, std::move(value));
    pendingChanges = true;
}

const Value& FlowVariableStorage::GetGlobalValue(std::string_view name) const {
    return Find(globalVariables, name, missing);
}

void FlowVariableStorage::SetGlobalValueWithoutSaving(std::string_view name, Value value) {
    globalVariables.insert_or_assign(std::string(name), std::move(value));
}

void FlowVariableStorage::DeleteGlobalData() {
    ClearGlobal();
    PersistentDataController::instance->DeleteGlobalData();
}

void FlowVariableStorage::ResetToDefaults() {
    Clear();
    // Defaults are named without the "$" that keys carry, so "bonding" is stored as "$bonding". A
    // default that gives no value stays unset, since the map has just been emptied.
    for (const DefaultVariable& variable : defaultVariables)
        if (std::optional<Value> value = variable.ToValue())
            SetValue("$" + variable.name, std::move(*value));
}

void FlowVariableStorage::ResetDoneOnceVariables() {
    // Values are overwritten in place and no key is removed, so the loop stays valid and HasValue
    // still finds these variables afterwards.
    for (auto& [name, value] : variables)
        if (name.starts_with(Variables::DONE_ONCE_PREFIX))
            value = Value(false);
}

void FlowVariableStorage::SaveIfNeeded() {
    // A change made before the variables are ready keeps its mark, and the first call after that
    // writes it.
    if (!pendingChanges || !variablesReady)
        return;
    PersistentDataController::instance->SaveStoryVariablesInPersistentData(variables);
    SaveGlobalVariables();
    pendingChanges = false;
}

void FlowVariableStorage::SaveGlobalVariables() {
    // Tested here as well because this can be called on its own. Such a call leaves
    // `pendingChanges` alone, so the story's variables are still written later.
    if (variablesReady)
        PersistentDataController::instance->SaveGlobalVariablesInPersistentData(globalVariables);
}

void FlowVariableStorage::OnStart() {
    Listen(&FlowVariableStorage::OnDebugModeEvent);
    // The overlay is optional: without it the handle stays empty, and OnUpdate and
    // OnDebugModeEvent pass over the text.
    if (const Handle<Object> overlay = World::FindWithTag(tags::DEBUG_TEXT))
        debugTextView = overlay->Get<Text>();
    if (debugTextView)
        debugTextView->SetEnabled(SettingsPort::Get().ShowsDebugMenu());
}

void FlowVariableStorage::OnUpdate() {
    if (!debugTextView || !debugTextView->IsRunning())
        return;
    std::string listing;
    for (const auto& [name, value] : variables)
        listing += name + " = " + value.AsString() + "\n";
    debugTextView->SetText(std::move(listing));
}

void FlowVariableStorage::OnDebugModeEvent(const DebugModeEvent& event) {
    if (debugTextView)
        debugTextView->SetEnabled(event.showDebugText);
    // Runs with or without the overlay: debug mode stores false, and leaving it stores true. As it
    // goes through SetValue, it also marks a pending change.
    SetValue(dialogue::SHUFFLE_OPTIONS_VARIABLE, Value(!event.isDebug));
}

Handle<FlowVariableStorage> SessionVariables() {
    return FlowController::instance ? FlowController::instance->variableStorage : nullptr;
}

} // namespace veyla::story

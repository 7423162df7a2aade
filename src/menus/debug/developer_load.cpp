/*
 * Turns a chosen script, node and set of variables into a fresh save, then starts the game from
 * it. The script is checked first, the old save is cleared next, and the new values are stored
 * before the scene loads.
 */
#include "menus/debug/developer_load.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/resources/content.h"
#include "framework/constants.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"

namespace veyla::menus {
namespace {

bool IsUsable(const story::StoryVariableValue& variable) {
    using Type = story::Value::Type;
    return variable.type == Type::String || (variable.type == Type::Number && ParseNumber(variable.value)) ||
           (variable.type == Type::Bool && ParseBool(variable.value));
}

} // namespace

bool IsStoryScript(const std::string& name) {
    // The name becomes part of a path, so without the separator test "../x" would look outside the
    // folder.
    return name.find_first_of("/\\") == std::string::npos && Content::Exists("StoryScripts/" + name + ".json");
}

story::VariableMap ConvertOverrides(const StoryValueList& overrides) {
    story::VariableMap variables;
    // The "$" is added before the lookup, so "trust" and "$trust" share one entry and the later
    // value replaces the earlier.
    for (const story::StoryVariableValue& variable : overrides)
        if (IsUsable(variable))
            variables[variable.name.starts_with('$') ? variable.name : '$' + variable.name] =
                variable.ToValue().value_or(story::Value());
    return variables;
}

bool LoadForDeveloper(const DeveloperStart& start) {
    if (!IsStoryScript(start.scriptName)) {
        Log::Error("There is no story script called {}", start.scriptName);
        return false;
    }
    story::PersistentDataController& saves = *story::PersistentDataController::instance;
    // Clearing has to precede the stores below, or it could take them with it.
    saves.ClearAllPersistentData();
    story::PlayerPrefsUtils::StoreChapter(start.scriptName);
    story::PlayerPrefsUtils::StoreNode(start.startNode);
    if (start.chapterNum)
        story::PlayerPrefsUtils::StoreSaveFileCount(*start.chapterNum);
    saves.SaveStoryVariablesInPersistentData(ConvertOverrides(start.variables));
    Scenes::Load(Constants::INTRO_VIEW);
    return true;
}

} // namespace veyla::menus

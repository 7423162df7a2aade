#pragma once

#include "dialogue/value.h"

#include <optional>
#include <string>
#include <vector>

namespace veyla {
class Json;
}

namespace veyla::story {

/// A variable as configuration data gives it: `{"name": "bonding", "value": "4", "type": "String"}`.
struct StoryVariableValue {
    static StoryVariableValue Read(const Json& json);

    /// A text that does not parse gives 0 or false. The kind Variable is logged as an error and gives no value.
    std::optional<dialogue::Value> ToValue() const;

    /// Without the "$" in a default variable, and with it in the debug menu's overrides.
    std::string name;
    std::string value;
    dialogue::Value::Type type = dialogue::Value::Type::String;
};
using DefaultVariable = StoryVariableValue;

struct ScriptableStoryValues {
    static ScriptableStoryValues Read(const Json& json);

    std::string name;
    std::vector<StoryVariableValue> variables;
};

struct ScriptableStoryVariablesSet {
    static ScriptableStoryVariablesSet Read(const Json& json);

    std::vector<ScriptableStoryValues> variablesSets;
};

/// A place in the story that the debug menu can start from.
struct ChapterConfiguration {
    static ChapterConfiguration Read(const Json& json);

    std::string description;
    std::string scriptName;
    std::string startNode;
    ScriptableStoryValues storyValues;
};

struct ScriptableLoadChapter {
    static ScriptableLoadChapter Read(const Json& json);

    std::vector<ChapterConfiguration> chapters;
};

} // namespace veyla::story

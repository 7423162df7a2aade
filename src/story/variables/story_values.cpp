/*
 * Reads variables and chapters from JSON configuration, and turns a variable's text into a typed
 * value. The readers nest: a list of chapters reads each chapter, which reads its set of values,
 * which reads each variable. Reading keeps the value as plain text beside its type; it is parsed
 * only when ToValue is called.
 */
#include "story/variables/story_values.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/json.h"

namespace veyla::story {
namespace {

using dialogue::Value;

constexpr EnumName<Value::Type> TYPE_NAMES[] = {
    {"Number", Value::Type::Number},     {"String", Value::Type::String}, {"Bool", Value::Type::Bool},
    {"Variable", Value::Type::Variable}, {"Null", Value::Type::Null},
};

} // namespace

StoryVariableValue StoryVariableValue::Read(const Json& json) {
    // The name is required, while the type falls back to String, so an entry with just a name and
    // a value becomes a text.
    return {json.Require("name").String(), json["value"].String(), json["type"].Enum(TYPE_NAMES, Value::Type::String)};
}

std::optional<Value> StoryVariableValue::ToValue() const {
    switch (type) {
    case Value::Type::Number:
        return Value(ParseNumber(value).value_or(0.0f));
    case Value::Type::String:
        return Value(value);
    case Value::Type::Bool:
        return Value(ParseBool(value).value_or(false));
    case Value::Type::Null:
        // A null is still a value: the optional is filled, and a caller that tests it stores the
        // null. Only the kind Variable gives an empty optional.
        return Value();
    case Value::Type::Variable:
        // Leaves the switch for the error below; the other kinds return from inside it. With no
        // default label, a compiler can warn here when a kind is added.
        break;
    }
    Log::Error("Can't set variable {} to {}: You can't set a default variable to be another variable, because it may "
               "not have been initialised yet.",
               name, value);
    return std::nullopt;
}

ScriptableStoryValues ScriptableStoryValues::Read(const Json& json) {
    return {json["name"].String(), json["variables"].List(StoryVariableValue::Read)};
}

ScriptableStoryVariablesSet ScriptableStoryVariablesSet::Read(const Json& json) {
    return {json["variablesSets"].List(ScriptableStoryValues::Read)};
}

ChapterConfiguration ChapterConfiguration::Read(const Json& json) {
    return {json["description"].String(), json.Require("scriptName").String(), json.Require("startNode").String(),
            ScriptableStoryValues::Read(json["storyValues"])};
}

ScriptableLoadChapter ScriptableLoadChapter::Read(const Json& json) {
    return {json["chapters"].List(ChapterConfiguration::Read)};
}

} // namespace veyla::story

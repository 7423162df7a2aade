#pragma once

#include "engine/core/component.h"
#include "story/variables/story_values.h"

namespace veyla {
class Dropdown;
class TextField;
} // namespace veyla

namespace veyla::menus {

/// A row in which a variable's name, value and type are edited.
class DebugVariableConfigurator : public Component {
public:
    DebugVariableConfigurator(Handle<TextField> nameText, Handle<TextField> valueText, Handle<Dropdown> typeDropdown)
        : nameText(nameText), valueText(valueText), typeDropdown(typeDropdown) {}

    /// The types Variable and Null show as String.
    void ConfigureVariable(const story::StoryVariableValue& variable);
    story::StoryVariableValue Variable() const;

private:
    Handle<TextField> nameText;
    Handle<TextField> valueText;
    Handle<Dropdown> typeDropdown;
};

DebugVariableConfigurator& BuildVariableRow(Object& list);

/// "$name = value is Type".
std::string Describe(const story::StoryVariableValue& variable);

} // namespace veyla::menus

/*
 * Builds the rows in which story variables are edited, and translates between a row's widgets and
 * a variable. The dropdown holds only a position in one table of offered types, which serves to
 * fill, set and read it.
 */
#include "menus/debug/debug_variable_configurator.h"

#include "engine/ui/dropdown.h"
#include "menus/debug/debug_widgets.h"

#include <fmt/format.h>

namespace veyla::menus {
namespace {

using Type = dialogue::Value::Type;

/// By Type.
constexpr std::array TYPE_NAMES{"Number", "String", "Bool", "Variable", "Null"};
// The order is that of the dropdown's options. The first entry is also what a type not listed here
// falls back to.
constexpr std::array OFFERED_TYPES{Type::String, Type::Number, Type::Bool};

const char* NameOf(Type type) {
    // A type added without a name here makes at() throw.
    return TYPE_NAMES.at(static_cast<std::size_t>(type));
}

/// The part of the row between two fractions of its width.
Placement Column(float from, float to) {
    return {.anchor = {{from, 0}, {to, 1}}, .size = {-1, 0}};
}

TextField& AddCell(Object& row, std::string name, const Placement& placement) {
    TextField& field = skin::AddField(row, std::move(name), placement);
    field.Label().SetFontSize(DEBUG_TEXT.size);
    return field;
}

} // namespace

void DebugVariableConfigurator::ConfigureVariable(const story::StoryVariableValue& variable) {
    nameText->SetText(variable.name);
    valueText->SetText(variable.value);
    // Number is found at index 1. Variable is not found and gives 0, so reading the row back
    // returns String instead of the original type.
    const auto* offered = std::ranges::find(OFFERED_TYPES, variable.type);
    typeDropdown->SetValue(offered == OFFERED_TYPES.end() ? 0 : static_cast<int>(offered - OFFERED_TYPES.begin()));
}

story::StoryVariableValue DebugVariableConfigurator::Variable() const {
    // The value is not checked against the type here; ConvertOverrides drops those that do not
    // parse.
    return {nameText->GetText(), valueText->GetText(), OFFERED_TYPES.at(typeDropdown->Value())};
}

DebugVariableConfigurator& BuildVariableRow(Object& list) {
    Object& row = list.AddChild(fmt::format("Variable{}", list.ChildCount()), {.size = {0, DEBUG_ROW_HEIGHT}});
    DropdownSettings types{.background = {.sprite = skin::PLATE}, .text = {.size = DEBUG_TEXT.size}};
    for (const Type type : OFFERED_TYPES)
        types.options.emplace_back(NameOf(type));
    TextField& name = AddCell(row, "Name", Column(0, 0.5f));
    TextField& value = AddCell(row, "Value", Column(0.5f, 0.8f));
    name.next = value;
    return row.Add<DebugVariableConfigurator>(name, value, AddDropdown(row, "Type", Column(0.8f, 1), types));
}

std::string Describe(const story::StoryVariableValue& variable) {
    return fmt::format("{} = {} is {}", variable.name, variable.value, NameOf(variable.type));
}

} // namespace veyla::menus

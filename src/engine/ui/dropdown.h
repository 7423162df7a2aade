#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <vector>

namespace veyla {

struct DropdownSettings {
    std::vector<std::string> options;
    int value = 0;
    /// For the closed box and for each row of the list, which is as large as the box.
    ImageSettings background{.color = BLACK};
    TextSettings text{.bestFit = true};
};

/// Shows the chosen one of a few options, and a list of them all when clicked.
class Dropdown : public PointerTarget {
public:
    Dropdown(Handle<Text> caption, DropdownSettings settings);

    /// Whenever the choice changes, by the player or not.
    Signal<int> onValueChanged;

    int Value() const { return settings.value; }
    /// Clamped to the options.
    void SetValue(int index);
    const std::vector<std::string>& Options() const { return settings.options; }
    bool IsOpen() const { return static_cast<bool>(list); }

private:
    void OnCreate() override { SetValue(settings.value); }
    void OnDisable() override { Close(); }
    void Open();
    void AddRow(int index, float y);
    void Close();

    Handle<Text> caption;
    DropdownSettings settings;
    Handle<Object> list;
};

Dropdown& AddDropdown(Object& parent, std::string name, const Placement& placement, const DropdownSettings& settings);

} // namespace veyla

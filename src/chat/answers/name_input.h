#pragma once

#include "engine/core/component.h"

#include <string>

namespace veyla {
class TextField;
}

namespace veyla::chat {

/// The field in which the player types their name. Any name of at least one character is valid.
class InputNameScript : public Component {
public:
    /// `slidedPart` rises when a phone's keyboard would cover the field.
    InputNameScript(Handle<TextField> inputField, Handle<Object> slidedPart)
        : inputField(inputField), slidedPart(slidedPart) {}

    void Open(bool takeFocus);
    bool IsOpen() const;
    /// Hides and empties the field, and gives what it held.
    std::string Close();

    const Handle<TextField> inputField;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnValueChanged(const std::string& inputName);

    Handle<Object> slidedPart;
};

/// The field, closed, over all of `line`; and in `keyRow` the key that opens a console's keyboard for it.
InputNameScript& BuildNameInput(Object& line, Object& keyRow, Object& slidedPart);

} // namespace veyla::chat

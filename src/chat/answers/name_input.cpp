/*
 * Runs the name field: opens and closes it, reports whether its text can be sent, lifts the layout
 * above a phone's keyboard, and offers a key for the platform's own keyboard. Edits reach
 * OnValueChanged, which either strips the text or queues the validity that the send button listens
 * for. ShowKeyboardLogic learns by events when to offer its key, whether the keyboard is up and
 * what was entered. Both components sit on the input line, while the field and the key start
 * inactive.
 */
#include "chat/answers/name_input.h"

#include "chat/chat_events.h"
#include "chat/ports.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_field.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "framework/language/text_adapters.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/skin.h"
#include "platform/platform_events.h"
#include "platform/platforms_wrapper.h"
#include "story/story_events.h"

namespace veyla::chat {
namespace {

constexpr int LONGEST_NAME = 20;

/// The key that opens the platform's own keyboard, where the name cannot be typed any other way.
class ShowKeyboardLogic : public Component {
public:
    ShowKeyboardLogic(GenericButtonScript& key, TextField& nameInputField)
        : key(key), group(key.GetObject().Add<CanvasGroup>()), nameInputField(nameInputField) {}

private:
    static constexpr float K_FADE_DURATION = 0.8f;

    void OnCreate() override {
        key->buttonPressedCallback.Connect(this, &ShowKeyboardLogic::OpenKeyboardForInputName);
        Listen(&ShowKeyboardLogic::OnShowButton);
        Listen(&ShowKeyboardLogic::OnKeyboardStatusChanged);
        Listen(&ShowKeyboardLogic::OnKeyboardText);
    }

    void OnUpdate() override {
        // The pad is ignored while the key is withdrawn, the keyboard is up or the quit prompt is
        // shown, so a press meant for one of those does not also work the key.
        if (!isOffered || keyboardShown || QuitPromptPort::Get().IsPromptShown())
            return;
        // A release counts only if the key is pressed, which drops the release of a press that
        // began while the pad was ignored.
        const InputController& pad = *InputController::instance;
        if (pad.WasPressedDirection() == InputController::Direction::Left)
            skin::ShowFocus(key->GetObject(), true);
        else if (pad.WasPressedInput(ControlType::Action1))
            key->ButtonDown();
        else if (pad.WasReleasedInput(ControlType::Action1) && key->GetButton().IsPressed())
            key->ButtonUp();
    }

    void OnShowButton(const story::ShowVirtualKeyboardButtonEvent& event) {
        isOffered = event.show;
        key->SetInteractable(isOffered);
        skin::ShowFocus(key->GetObject(), false);
        if (isOffered) {
            key->GetObject().SetActive(true);
            group->SetAlpha(0);
            PlaySound("Yorv_Keyboard_appears");
        }
        // The old fade has to go before a new one starts, or two would pull the alpha in different
        // directions.
        fade.Kill();
        fade = FadeTo(group, isOffered ? 1 : 0, K_FADE_DURATION);
        // The flag is read when the fade ends, so a withdrawn key stays visible, though not
        // interactable, until then.
        fade.OnComplete({this, [this] { key->GetObject().SetActive(isOffered); }});
    }

    void OnKeyboardStatusChanged(const platform::VirtualKeyboardStatusChangedEvent& event) {
        keyboardShown = event.opened;
    }

    // Text that comes back after a cancel, after the key was withdrawn or for another field leaves
    // the name as it was.
    void OnKeyboardText(const platform::VirtualKeyboardEnterTextEvent& event) {
        if (!event.cancelled && isOffered && event.inputField == nameInputField)
            nameInputField->SetText(event.text);
    }

    void OpenKeyboardForInputName() {
        if (!keyboardShown)
            platform::PlatformsWrapper::instance->platform->DoShowKeyboard(nameInputField, "", "", "");
    }

    Handle<GenericButtonScript> key;
    Handle<CanvasGroup> group;
    Handle<TextField> nameInputField;
    Tween fade;
    bool isOffered = false;
    bool keyboardShown = false;
};

} // namespace

void InputNameScript::OnCreate() {
    inputField->onValueChanged.Connect(this, &InputNameScript::OnValueChanged);
}

// The field is activated before its validity is reported, because the send button heeds that
// report only while IsOpen is true.
void InputNameScript::Open(bool takeFocus) {
    // The story cannot go on until the field is seen to.
    InventoryTabPort::Get().HideInventory();
    inputField->GetObject().SetActive(true);
    // Opening edits nothing, so the check is called by hand: an empty field reports an invalid
    // name.
    OnValueChanged(inputField->GetText());
    if (takeFocus)
        inputField->Focus();
}

bool InputNameScript::IsOpen() const {
    return inputField->GetObject().IsActiveSelf();
}

std::string InputNameScript::Close() {
    std::string name = inputField->GetText();
    inputField->SetText({});
    inputField->GetObject().SetActive(false);
    return name;
}

void InputNameScript::OnValueChanged(const std::string& inputName) {
    // The transcript's separator is refused by dropping the character that would complete it.
    if (const std::size_t separator = inputName.find(story::ID_SEPARATOR); separator != std::string::npos)
        inputField->SetText(std::string(inputName).erase(separator, 1));
    else
        QueueEvent(InputNameUpdateEvent{.nameIsValid = !inputName.empty()});
}

// The field's rectangle already includes the present rise, so the overlap is a correction to it.
// With a keyboard 300 high and a field 40 high whose lower edge is at 200, the overlap is 300 + 20
// - 200 = 120; at a world scale of 2 the part rises by 60. Once the field has moved up by 120 the
// overlap is 0 and the rise holds. Without focus or keyboard it returns to 0.
void InputNameScript::OnLateUpdate() {
    const float keyboard = inputField->IsFocused() ? OnScreenKeyboardPort::Get().KeyboardHeight() : 0;
    float rise = 0;
    if (keyboard > 0) {
        // Half the field's height stays free between it and the keyboard.
        const Rect field = ScreenRect(inputField->GetObject());
        const float overlap = keyboard + field.Size().y / 2 - field.min.y;
        rise = std::max(slidedPart->AnchoredPosition().y + overlap / slidedPart->WorldScale().y, 0.0f);
    }
    if (slidedPart->AnchoredPosition().y != rise)
        slidedPart->SetAnchoredPosition({0, rise});
}

InputNameScript& BuildNameInput(Object& line, Object& keyRow, Object& slidedPart) {
    constexpr Vec2 KEY_SIZE{78, skin::BUTTON_SIZE.y};
    TextField& field = AddTextField(line, "NameField", Placement::Fill(),
                                    {.background = {.sprite = "chat/console/line_lit"},
                                     .text = {.color = palette::MOON},
                                     .placeholder = Localize("UI/[TYPE_YOUR_NAME]"),
                                     .characterLimit = LONGEST_NAME,
                                     .margin = 5});
    field.GetObject().Add<AdaptInputText>();
    field.GetObject().SetActive(false);

    GenericButtonScript& key = skin::AddButton(keyRow, "OpenKeyboard", {.size = KEY_SIZE}, {.term = "UI/[KEYBOARD]"});
    key.GetObject().SetActive(false);
    // The logic goes on the line and not on the key, which is inactive until it is offered.
    line.Add<ShowKeyboardLogic>(key, field);
    return line.Add<InputNameScript>(field, slidedPart);
}

} // namespace veyla::chat

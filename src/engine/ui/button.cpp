/*
 * Keeps a hovered and a pressed flag from pointer signals and shows the matching look on an image.
 * Each change ends in ShowState, which works the look out afresh.
 */
#include "engine/ui/button.h"

namespace veyla {

Button::Button(const ButtonSettings& settings) : settings(settings) {
    Track(onEnter, hovered, true);
    Track(onExit, hovered, false);
    Track(onDown, pressed, true);
    Track(onUp, pressed, false);
}

void Button::OnCreate() {
    if (!settings.face)
        settings.face = GetObject().Get<Image>();
}

void Button::OnDisable() {
    // Cleared so that the button doesn't come back looking hovered or pressed.
    hovered = false;
    pressed = false;
    ShowState();
}

void Button::Track(PointerSignal& signal, bool& state, bool value) {
    signal.Connect(this, [this, &state, value] {
        state = value;
        ShowState();
    });
}

ButtonLook Button::CurrentLook() const {
    if (!IsInteractableSelf())
        return settings.disabled;
    // The button's own switch is on here, so something else locks it: the plain face shows, even
    // while pressed.
    if (!IsInteractable())
        return {};
    // Both flags can be set at once, and pressed wins.
    if (pressed)
        return settings.pressed;
    return hovered ? settings.hovered : ButtonLook{};
}

void Button::ShowState() {
    const ButtonLook look = CurrentLook();
    if (settings.face)
        settings.face->SetStateLook(look.sprite, look.tint);
}

Button& AddButton(Object& parent, std::string name, const Placement& placement, const ImageSettings& face,
                  const ButtonSettings& settings) {
    return AddImage(parent, std::move(name), placement, face).GetObject().Add<Button>(settings);
}

} // namespace veyla

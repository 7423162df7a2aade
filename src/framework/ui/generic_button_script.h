#pragma once

#include "engine/ui/button.h"

#include <string>

namespace veyla {

class Text;

inline constexpr const char* BUTTON_SOUND = "feedback_tick2";

/// Makes a button sound, and its label sink, while it is pressed. Releasing it outside does nothing.
class GenericButtonScript : public Component {
public:
    static constexpr float SINK_DEPTH = 2;

    /// `label` is what sinks: a text, an icon, or an object that holds both. An empty sound is silence.
    GenericButtonScript(Button& button, Handle<Object> label, std::string buttonPressedSoundEffect = BUTTON_SOUND);

    /// On a click.
    Signal<> buttonPressedCallback;

    /// A gamepad's press and release. Unlike the pointer's, this release always clicks.
    void ButtonDown() { button->onDown.Emit({}); }
    void ButtonUp();
    /// Both at once.
    void Press();

    Button& GetButton() const { return *button; }
    /// The first text on or below the label, if any.
    Text* GetText() const;
    /// A text of the caller's own, which no longer follows a term.
    void SetButtonText(std::string text);
    void SetInteractable(bool value) { button->SetInteractable(value); }
    /// Locks it, and turns its image and its text white at half alpha.
    void DisableButton();

private:
    void OnCreate() override;
    void OnDisable() override { Release(); }
    void Sink();
    void Release();
    void ShowLabel(bool sunk);

    Handle<Button> button;
    Handle<Object> label;
    std::string buttonPressedSoundEffect;
    bool isPressing = false;
    bool isSunk = false;
};

} // namespace veyla

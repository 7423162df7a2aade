/*
 * Turns presses of one button into a sound, a label that sinks, and a click passed on to the
 * owner. Pointer and gamepad both go through the button's own signals, which OnCreate connects, so
 * Sink and Release serve both alike.
 */
#include "framework/ui/generic_button_script.h"

#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/localized_text.h"

namespace veyla {

GenericButtonScript::GenericButtonScript(Button& button, Handle<Object> label, std::string buttonPressedSoundEffect)
    : button(button), label(label), buttonPressedSoundEffect(std::move(buttonPressedSoundEffect)) {}

void GenericButtonScript::OnCreate() {
    button->onDown.Connect(this, &GenericButtonScript::Sink);
    button->onUp.Connect(this, &GenericButtonScript::Release);
    // Coming back during a press sinks the label again, while a mere hover leaves it up.
    button->onEnter.Connect(this, [this] { ShowLabel(isPressing); });
    button->onExit.Connect(this, [this] { ShowLabel(false); });
    button->onClick.Connect(this, [this] { buttonPressedCallback.Emit(); });
}

void GenericButtonScript::ButtonUp() {
    button->onUp.Emit({});
    button->Click();
}

void GenericButtonScript::Press() {
    ButtonDown();
    ButtonUp();
}

Text* GenericButtonScript::GetText() const {
    const std::vector<Text*> texts = label ? label->GetAllBelow<Text>() : std::vector<Text*>{};
    return texts.empty() ? nullptr : texts.front();
}

void GenericButtonScript::SetButtonText(std::string text) {
    if (Text* shown = GetText()) {
        // The empty term goes first; otherwise the next change of language would write the old
        // term over this text.
        SetTerm(*shown, "");
        shown->SetText(std::move(text));
    }
}

void GenericButtonScript::DisableButton() {
    constexpr Color DISABLED = WHITE.WithAlpha(0.5f);
    SetInteractable(false);
    if (auto* face = button->GetObject().Get<Image>())
        face->SetColor(DISABLED);
    if (Text* text = GetText())
        text->SetColor(DISABLED);
}

void GenericButtonScript::Sink() {
    // A locked button gives neither sound nor motion. Release has no such check, so one locked
    // during a press still comes up.
    if (!button->IsInteractable())
        return;
    isPressing = true;
    ShowLabel(true);
    if (!buttonPressedSoundEffect.empty())
        PlaySound(buttonPressedSoundEffect);
}

void GenericButtonScript::Release() {
    isPressing = false;
    ShowLabel(false);
}

// Only a change of state moves the label: leaving the button raises it by 2, and the release that
// follows adds nothing.
void GenericButtonScript::ShowLabel(bool sunk) {
    // Moved by the difference, so that the label is free to be placed anew in the meantime.
    if (std::exchange(isSunk, sunk) != sunk && label)
        label->SetAnchoredPosition(label->AnchoredPosition() + Vec2{0, sunk ? -SINK_DEPTH : SINK_DEPTH});
}

} // namespace veyla

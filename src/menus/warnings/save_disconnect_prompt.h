#pragma once

#include "chat/ports.h"
#include "engine/core/component.h"

namespace veyla {
class GenericButtonScript;
}

namespace veyla::menus {

/// The chat's question whether to save and quit. The power key opens it, and so does the back key.
class SaveDisconnectPrompt : public Component, public chat::QuitPromptPort {
public:
    SaveDisconnectPrompt(Handle<Object> promptParent, Handle<GenericButtonScript> yesButton,
                         Handle<GenericButtonScript> noButton);

    bool IsPromptShown() const override { return promptParent->IsActiveSelf(); }
    void SaveDisconnectButtonPressed() override;
    void HidePrompt() override { promptParent->SetActive(false); }
    void OnButtonClicked(chat::DisconnectID itemID) override;
    Handle<Object> AnswerButton(chat::DisconnectID itemID) const override;

private:
    void OnUpdate() override;
    void SetAnswersInteractable(bool interactable);

    Handle<Object> promptParent;
    Handle<GenericButtonScript> yesButton;
    Handle<GenericButtonScript> noButton;
};

/// For chat::ChatSceneSettings::addQuitPrompt.
void AddQuitPrompt(GenericButtonScript& powerKey, Object& layer);

} // namespace veyla::menus

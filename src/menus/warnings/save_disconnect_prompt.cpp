#include "menus/warnings/save_disconnect_prompt.h"

#include "chat/controls/disconnect_button.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "framework/constants.h"
#include "framework/ports.h"
#include "framework/ui/skin.h"
#include "menus/common/menu_style.h"
#include "menus/warnings/quit_to_menu.h"
#include "menus/warnings/warning_exit.h"

namespace veyla::menus {
namespace {

using chat::DisconnectID;

GenericButtonScript& AddAnswer(Object& body, std::string name, Anchor corner, DisconnectID id,
                               const skin::ButtonFace& face) {
    auto& key = skin::AddButton(body, std::move(name),
                                {.anchor = corner, .position = {0, 1}, .size = {84, skin::BUTTON_SIZE.y}}, face);
    key.buttonPressedCallback.Connect(&key.GetObject().Add<chat::DisconnectButton>(id),
                                      &chat::DisconnectButton::DoClick);
    return key;
}

/// A resumed game stays in the first of the two chat scenes until the story next leaves the chat.
bool IsChatScene() {
    const int scene = Scenes::ActiveIndex();
    return scene == Constants::SCREEN_VIEW || (scene == Constants::START_VIEW && !LoadingViewPort::IsConnected());
}

} // namespace

SaveDisconnectPrompt::SaveDisconnectPrompt(Handle<Object> promptParent, Handle<GenericButtonScript> yesButton,
                                           Handle<GenericButtonScript> noButton)
    : promptParent(promptParent), yesButton(yesButton), noButton(noButton) {
    Connect(this);
}

// The back key closes the topmost popup first, in the order in which the pad's answers do.
void SaveDisconnectPrompt::OnUpdate() {
    if (!Input::KeyPressed(Key::ESCAPE) || !IsChatScene())
        return;
    chat::InventoryTabPort& inventory = chat::InventoryTabPort::Get();
    chat::BondingPanelPort& bonding = chat::BondingPanelPort::Get();
    if (inventory.IsDescriptionShown())
        inventory.HideDescription();
    else if (bonding.IsBondingShown())
        bonding.HideBonding();
    else
        SaveDisconnectButtonPressed();
}

void SaveDisconnectPrompt::SaveDisconnectButtonPressed() {
    // With the chat open over an interlude, the gamepad's menu button has opened the exit dialog already.
    if (WarningExit::BlocksInput())
        return;
    promptParent->SetActive(true);
    SetAnswersInteractable(true);
    PlaySound(SELECT_SOUND);
}

void SaveDisconnectPrompt::OnButtonClicked(DisconnectID itemID) {
    if (itemID == DisconnectID::CONTINUE) {
        HidePrompt();
    } else if (itemID == DisconnectID::DISCONNECT) {
        SetAnswersInteractable(false);
        QuitToMenu();
    }
}

Handle<Object> SaveDisconnectPrompt::AnswerButton(DisconnectID itemID) const {
    return (itemID == DisconnectID::DISCONNECT ? yesButton : noButton)->GetObject();
}

void SaveDisconnectPrompt::SetAnswersInteractable(bool interactable) {
    yesButton->SetInteractable(interactable);
    noButton->SetInteractable(interactable);
}

void AddQuitPrompt(GenericButtonScript& powerKey, Object& layer) {
    /// Narrower than the dialog, so that the English question breaks into two even lines, not one and a word.
    constexpr float QUESTION_MARGIN = 44;
    Object& root = layer.AddChild("SaveDisconnect", Placement::Fill());
    const skin::Dialog dialog = skin::AddDialog(root, "Prompt", {196, 88}, "Exit/[DISCONNECT_TITLE]");
    skin::AddLabel(dialog.body, "Question", {.anchor = Anchor::TOP_EDGE, .size = {-QUESTION_MARGIN, 28}},
                   "Exit/[DISCONNECT_QUESTION]");
    auto& yes = AddAnswer(dialog.body, "YesButton", Anchor::BOTTOM_LEFT, DisconnectID::DISCONNECT,
                          {.term = "Exit/[SAVE_AND_QUIT]", .style = skin::ButtonStyle::WOOD});
    auto& no =
        AddAnswer(dialog.body, "NoButton", Anchor::BOTTOM_RIGHT, DisconnectID::CONTINUE, {.term = "Exit/[STAY]"});
    dialog.root.SetActive(false);
    auto& prompt = root.Add<SaveDisconnectPrompt>(dialog.root, yes, no);
    powerKey.buttonPressedCallback.Connect(&prompt, &SaveDisconnectPrompt::SaveDisconnectButtonPressed);
}

} // namespace veyla::menus

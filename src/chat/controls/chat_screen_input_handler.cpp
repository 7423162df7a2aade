/*
 * Polls the gamepad once a frame and hands its input to one layer at a time: the interruption
 * card, the controls card, an item description, the bonding panel, the quit prompt, the inventory
 * and at last the chat. The first one that is up ends the search, so a release that closes a layer
 * does not also act on what lies behind it. The prompt and the chat share one highlight,
 * currentFocusedButton, which MoveFocus checks against the current row and Focus alone changes. An
 * answer stays pressed through heldAnswer from the press of Action1 until its release.
 */
#include "chat/controls/chat_screen_input_handler.h"

#include "chat/answers/answer_buttons.h"
#include "chat/controls/disconnect_button.h"
#include "chat/controls/fast_forward_button.h"
#include "chat/controls/timer_toggle_button.h"
#include "chat/controls/warning_chat_controller.h"
#include "chat/list/recycling_scroll_rect.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/skin.h"
#include "story/flow/flow_controller.h"
#include "story/titles/interruption_card.h"
#include "story/variables/variable_names.h"

namespace veyla::chat {
namespace {

using enum ControlType;
using Direction = InputController::Direction;

constexpr float CHAT_STICK_MOVEMENT_SPEED = 100;
constexpr float FOCUS_VOLUME = 0.27f;
constexpr float FOCUS_PITCH = 1.1f;

const InputController& Pad() {
    return *InputController::instance;
}

bool WasReleased(std::initializer_list<ControlType> controls) {
    return std::ranges::any_of(controls, [](ControlType control) { return Pad().WasReleasedInput(control); });
}

bool WasMenuReleased() {
    return WasReleased({Menu, Options, Start, Command});
}

// Scaled by the frame's time, so that the distance does not depend on the frame rate: a stick
// value of 0.5 over a frame of 0.02 seconds gives 0.5 * 100 * 0.02 = 1.
float ScrollValue() {
    return Pad().GetValueForInput(RightStickY) * CHAT_STICK_MOVEMENT_SPEED * Clock::Delta();
}

// Answer keys draw a hover of their own, and other keys get the skin's focus mark.
void ShowHover(Object& key, bool isShown) {
    if (auto* answer = key.Get<InputButtonScript>())
        answer->ShowHover(isShown);
    else
        skin::ShowFocus(key, isShown);
}

// An empty handle does nothing. HandlePrompt passes one when Action1 is released with no answer
// highlighted.
void ClickPromptAnswer(const Handle<Object>& key) {
    if (const DisconnectButton* button = key ? key->Get<DisconnectButton>() : nullptr)
        button->DoClick();
}

} // namespace

void ChatScreenInputHandler::OnUpdate() {
    if (Input::PadCount() == 0)
        return;
    if (const auto card = story::FlowController::instance->interruptionCard; card && card->IsRunning()) {
        if (WasReleased({Action1}))
            card->RequestVideo();
        return;
    }
    InventoryTabPort& inventory = InventoryTabPort::Get();
    if (!inventory.IsInventoryShown())
        ToggleControlsCard();
    // The card's flag turns when the card handles the event, not when ToggleControlsCard queues
    // it. The release that closes the card therefore ends here and does not reach the chat.
    if (targets.controlsCard->IsShown())
        return;

    if (inventory.IsDescriptionShown()) {
        if (WasReleased({Action1}))
            inventory.HideDescription();
    } else if (BondingPanelPort::Get().IsBondingShown()) {
        if (WasReleased({Action1, Action4}))
            BondingPanelPort::Get().HideBonding();
    } else if (QuitPromptPort::Get().IsPromptShown()) {
        HandlePrompt();
    } else if (WasMenuReleased()) {
        // Takes the highlight off the chat's answer, so that the prompt opens with no key chosen.
        Focus({});
        QuitPromptPort::Get().SaveDisconnectButtonPressed();
    } else if (inventory.IsInventoryShown()) {
        HandleInventory();
    } else {
        HandleChat();
    }
}

// Many buttons close the card, but only the left stick's button opens it, and only while
// CAN_SHOW_CONTROLS is true. The card sets that variable itself when it handles a request to show.
void ChatScreenInputHandler::ToggleControlsCard() const {
    if (targets.controlsCard->IsShown()) {
        if (WasMenuReleased() ||
            WasReleased({LeftStickButton, Action1, Action2, Action3, Action4, DPadLeft, DPadRight, DPadUp, DPadDown}))
            QueueEvent(XboxHideChatControlsEvent{});
    } else if (WasReleased({LeftStickButton}) &&
               story::SessionVariables()->GetValue(story::Variables::CAN_SHOW_CONTROLS).AsBool()) {
        QueueEvent(story::XboxShowChatControls{});
    }
}

void ChatScreenInputHandler::HandlePrompt() {
    const Handle<Object> cancel = QuitPromptPort::Get().AnswerButton(DisconnectID::CONTINUE);
    const Handle<Object> answers[] = {QuitPromptPort::Get().AnswerButton(DisconnectID::DISCONNECT), cancel};
    MoveFocus(answers);
    if (WasReleased({Action1}) || WasMenuReleased()) {
        // Has to be read before Focus({}) empties currentFocusedButton, or Action1 would click
        // nothing. A menu button stands for CONTINUE whatever is highlighted, and wins if both are
        // released in one frame.
        const Handle<Object> pressed = WasMenuReleased() ? cancel : currentFocusedButton;
        Focus({});
        ClickPromptAnswer(pressed);
    }
}

void ChatScreenInputHandler::HandleChat() {
    // Answers come first because the next call looks at heldAnswer: if Action1 and Action2 go down
    // in the same frame on a highlighted answer, the answer is held and nothing is sent.
    HandleAnswers();
    HandleSendAndFastForward();
    if (WasReleased({RightBumper}))
        InventoryTabPort::Get().InventoryButtonPressed();
    if (WasReleased({Action3}))
        targets.clock->TimerPressed();
    if (WasReleased({Action4}))
        BondingPanelPort::Get().ShowBonding();
    if (const float scroll = ScrollValue(); scroll != 0)
        targets.chatScroll->DoManualScroll(scroll);
}

void ChatScreenInputHandler::HandleAnswers() {
    // Asked as a state, since the release may have come while something else had the pad.
    if (heldAnswer && Pad().GetValueForInput(Action1) == 0)
        std::exchange(heldAnswer, {})->ButtonUp();
    // The row is left alone during a hold, so the stick cannot move the highlight off the key that
    // is still owed its ButtonUp.
    if (heldAnswer)
        return;

    // Collected anew each time, so that MoveFocus drops the highlight once its answer is no longer
    // offered.
    std::vector<Handle<Object>> keys;
    for (const Handle<InputButtonScript>& answer : targets.answers->Offered())
        keys.emplace_back(answer->GetObject());
    MoveFocus(keys);
    if (currentFocusedButton && Pad().WasPressedInput(Action1)) {
        heldAnswer = currentFocusedButton->Get<GenericButtonScript>();
        heldAnswer->ButtonDown();
    }
}

// Action2 serves two keys. While fast-forward is active, its press and release are passed on like
// a finger's; otherwise the press alone sends, through the send key's ButtonUp.
void ChatScreenInputHandler::HandleSendAndFastForward() {
    GenericButtonScript& fastForward = *targets.fastForward->key;
    if (Pad().WasPressedInput(Action2) && !heldAnswer) {
        if (targets.fastForward->IsButtonActive())
            fastForward.ButtonDown();
        else
            targets.send->ButtonUp();
        Focus({});
    } else if (WasReleased({Action2}) && targets.fastForward->IsButtonActive()) {
        fastForward.ButtonUp();
    }
}

// The inventory keeps its own highlight, so nothing here touches currentFocusedButton.
void ChatScreenInputHandler::HandleInventory() {
    InventoryTabPort& inventory = InventoryTabPort::Get();
    if (Pad().WasPressedLeftStick())
        inventory.MoveHighlight();
    if (const float scroll = ScrollValue(); scroll != 0)
        inventory.DoManualScroll(scroll);
    if (WasReleased({Action1}))
        inventory.PressHighlightedItem();
    if (WasReleased({LeftBumper}))
        inventory.ChatButtonPressed();
}

// With nothing highlighted, Right picks the last key and any other direction the first. In a row
// of three with the middle key lit, Left and Right move one step; at either end the highlight
// stays and does not wrap round. A highlight from outside the row is dropped even when the stick
// is at rest.
void ChatScreenInputHandler::MoveFocus(std::span<const Handle<Object>> row) {
    const auto focused = std::ranges::find(row, currentFocusedButton);
    if (focused == row.end())
        Focus({});
    const Direction direction = Pad().WasPressedDirection();
    if (direction == Direction::None || row.empty())
        return;

    if (focused == row.end())
        Focus(direction == Direction::Right ? row.back() : row.front());
    else if (direction == Direction::Left && focused != row.begin())
        Focus(*(focused - 1));
    else if (direction == Direction::Right && focused + 1 != row.end())
        Focus(*(focused + 1));
}

// An empty key only clears the highlight. The sound is for answers, so other keys light up in
// silence.
void ChatScreenInputHandler::Focus(Handle<Object> key) {
    if (const Handle<Object> previous = std::exchange(currentFocusedButton, key))
        ShowHover(*previous, false);
    if (!key)
        return;
    ShowHover(*key, true);
    if (key->Get<InputButtonScript>())
        PlaySound("itemMenu_Select", FOCUS_VOLUME, FOCUS_PITCH);
}

} // namespace veyla::chat

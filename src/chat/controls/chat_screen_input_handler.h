#pragma once

#include "chat/chat_events.h"
#include "framework/input/input_controller.h"

#include <span>

namespace veyla {
class GenericButtonScript;
}

namespace veyla::chat {

class FastForwardButtonController;
class InputButtonsController;
class RecyclingScrollRect;
class TimerToggleButton;
class WarningChatController;

/// Lets a gamepad do all that a finger can on the chat screen. Whatever lies in front has the pad to itself.
class ChatScreenInputHandler : public Component {
public:
    struct Targets {
        Handle<InputButtonsController> answers;
        Handle<GenericButtonScript> send;
        Handle<FastForwardButtonController> fastForward;
        Handle<RecyclingScrollRect> chatScroll;
        Handle<TimerToggleButton> clock;
        Handle<WarningChatController> controlsCard;
    };

    explicit ChatScreenInputHandler(const Targets& targets) : targets(targets) {}

private:
    void OnCreate() override { Listen(&ChatScreenInputHandler::OnSendReleasedEvent); }
    void OnUpdate() override;
    void OnSendReleasedEvent(const SendReleasedEvent&) { Focus({}); }

    void ToggleControlsCard() const;
    void HandlePrompt();
    void HandleChat();
    void HandleAnswers();
    void HandleSendAndFastForward();
    static void HandleInventory();

    /// Moves the highlight along a row of keys, by this frame's push of the stick.
    void MoveFocus(std::span<const Handle<Object>> row);
    void Focus(Handle<Object> key);

    Targets targets;
    Handle<Object> currentFocusedButton;
    /// The answer that Action1 is holding down. The highlight stays on it.
    Handle<GenericButtonScript> heldAnswer;
};

} // namespace veyla::chat

#pragma once

#include "chat/chat_events.h"
#include "engine/core/component.h"

namespace veyla {
class CanvasGroup;
}

namespace veyla::story {
struct XboxShowChatControls;
}

namespace veyla::chat {

/// The card that explains the gamepad's controls. A request that comes while it fades is dropped.
class WarningChatController : public Component {
public:
    explicit WarningChatController(Handle<CanvasGroup> card) : card(card) {}

    bool IsShown() const { return isShown; }

private:
    void OnCreate() override;
    void OnShow(const story::XboxShowChatControls&);
    void OnHide(const XboxHideChatControlsEvent&) { Fade(false); }
    void Fade(bool show);

    Handle<CanvasGroup> card;
    Tween fade;
    bool isShown = false;
};

WarningChatController& BuildControlsCard(Object& parent);

} // namespace veyla::chat

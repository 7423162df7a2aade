#pragma once

#include "chat/chat_events.h"
#include "engine/core/component.h"
#include "framework/ui/fading_dialog.h"

namespace veyla::story {
struct XboxShowChatControls;
}

namespace veyla::chat {

/// The card that explains the gamepad's controls. A request that comes while it fades is dropped.
class WarningChatController : public Component {
public:
    explicit WarningChatController(const FadingDialog& card) : card(card) {}

    bool IsShown() const { return isShown; }

private:
    void OnCreate() override;
    void OnShow(const story::XboxShowChatControls&);
    void OnHide(const XboxHideChatControlsEvent&) { Fade(false); }
    void Fade(bool show);

    FadingDialog card;
    Tween fade;
    bool isShown = false;
};

WarningChatController& BuildControlsCard(Object& parent);

} // namespace veyla::chat

#pragma once

#include "chat/chat_events.h"
#include "engine/core/component.h"
#include "framework/ui/fading_dialog.h"

namespace veyla {
class Image;
class Text;
} // namespace veyla

namespace veyla::chat {

/// Whether the player has done anything in this frame.
bool IsPlayerThere();

/// Saves and quits to the menu when the player has walked away, after a countdown that any input calls off. It rests
/// from a sent answer to the next choice.
class InactivityController : public Component {
public:
    InactivityController(const FadingDialog& warning, Handle<Image> background, Handle<Text> remainingSecondsText)
        : warning(warning), background(background), remainingSecondsText(remainingSecondsText) {}

    void AutomaticActivation() { isActive = true; }
    void ResetInactivity();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFeedbackShowEvent(const FeedbackShowEvent&) { isActive = true; }
    void OnSendReleasedEvent(const SendReleasedEvent&) { isActive = false; }
    void CountDown(double seconds);
    void ShowWarning(bool isShown);

    FadingDialog warning;
    Handle<Image> background;
    Handle<Text> remainingSecondsText;
    double idleSeconds = 0;
    bool isActive = true;
    bool isWarningMode = false;
};

/// On a canvas of its own. It counts only while `parent` is active.
InactivityController& BuildInactivityOverlay(Object& parent);

} // namespace veyla::chat

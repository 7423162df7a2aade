#pragma once

#include "chat/chat_events.h"
#include "engine/core/component.h"

#include <array>
#include <span>

namespace veyla {
class CanvasGroup;
class GenericButtonScript;
class Image;
class Text;
} // namespace veyla

namespace veyla::chat {

/// The key of one answer. It is hidden, on offer, chosen, or chosen twice and locked.
class InputButtonScript : public Component {
public:
    InputButtonScript(ButtonPosition buttonPosition, GenericButtonScript& key, Image& face, CanvasGroup& group,
                      CanvasGroup& hover);

    /// Fades in, even out of an unfinished fade-out.
    void ShowButton(const std::string& buttonString, story::SentenceModel feedback, int option);
    void HideButton();
    /// Gives up being the chosen one.
    void EnableButton() { SetChosen(false); }
    void HighlightButton() { SetChosen(true); }
    /// Fades the gamepad's highlight in or out.
    void ShowHover(bool isShown);

    const ButtonPosition buttonPosition;
    const Handle<GenericButtonScript> key;
    const Handle<Text> buttonText;

private:
    void OnCreate() override;
    void Release();
    void SetChosen(bool isChosen);

    Handle<Image> face;
    Handle<CanvasGroup> group;
    Handle<CanvasGroup> hover;
    story::SentenceModel feedbackText;
    int optionIndex = 0;
    int releases = 0;
    Tween fade;
};

/// Offers one to three answers. The player may go from one to another until they send.
class InputButtonsController : public Component {
public:
    /// By ButtonPosition.
    explicit InputButtonsController(const std::array<Handle<InputButtonScript>, 3>& buttons) : buttons(buttons) {}

    /// The keys on offer, from left to right, which is the order of the options. Empty once an answer is sent.
    std::span<const Handle<InputButtonScript>> Offered() const { return offered; }

private:
    void OnCreate() override;
    void OnFeedbackShowEvent(const FeedbackShowEvent& event);
    void OnFeedbackReleasedEvent(const FeedbackReleasedEvent& event);
    void OnSendReleasedEvent(const SendReleasedEvent&);
    void MatchFontSizes();

    std::array<Handle<InputButtonScript>, 3> buttons;
    std::vector<Handle<InputButtonScript>> offered;
};

/// The row of keys. Its width chooses their layout.
InputButtonsController& BuildAnswerButtons(Object& parent, const Placement& placement);

} // namespace veyla::chat

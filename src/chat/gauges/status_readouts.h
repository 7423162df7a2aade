#pragma once

#include "engine/core/component.h"

namespace veyla {
class CanvasGroup;
class Text;
} // namespace veyla

namespace veyla::chat {

inline constexpr const char* MOOD_CAPTION = "Mood/[MOOD]";

/// Names the mood under its caption whenever it is enabled.
class BondingLiquidsController : public Component {
public:
    explicit BondingLiquidsController(Handle<Text> liquidsLabelText) : liquidsLabelText(liquidsLabelText) {}

private:
    void OnEnable() override;

    Handle<Text> liquidsLabelText;
};

/// Names the mood for a moment when its object is pressed.
class StatusButton : public Component {
public:
    StatusButton(Handle<CanvasGroup> statusHolder, Handle<Text> statusText)
        : statusHolder(statusHolder), statusText(statusText) {}

private:
    static constexpr float SPEED = 0.5f;
    static constexpr float SHOW_DELAY = 1;

    void OnCreate() override;
    void ShowStatus();
    void HideStatus();

    Handle<CanvasGroup> statusHolder;
    Handle<Text> statusText;
    bool isShowing = false;
};

/// Shows the last status command's mood whenever it is enabled.
class UpdateStatusOnEnable : public Component {
public:
    explicit UpdateStatusOnEnable(Handle<Text> myText) : myText(myText) {}

private:
    void OnEnable() override;

    Handle<Text> myText;
};

} // namespace veyla::chat

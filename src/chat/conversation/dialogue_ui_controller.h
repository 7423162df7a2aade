#pragma once

#include "chat/chat_events.h"
#include "story/runner/dialogue_ui_behaviour.h"

namespace veyla::story {
struct DebugModeEvent;
}

namespace veyla::chat {

/// Turns the runner's lines and options into the chat's events, and holds the runner until the chat is done with them.
class DialogueUIController : public story::DialogueUIBehaviour {
public:
    Routine RunLine(dialogue::Line line, bool addSilently) override;
    Routine RunOptions(dialogue::Options options, Callback<int> optionChooser) override;
    Routine NodeComplete(std::string nextNode) override;

    /// Chooses among the options on offer. Without any it does nothing.
    void SetOption(int selectedOption) { std::exchange(setSelectedOption, {})(selectedOption); }

private:
    void OnCreate() override;
    void OnScreenWritingEndEvent(const ScreenWritingEndEvent&) { finishedWritingLine = true; }
    void OnFastForwardEvent(const FastForwardEvent&) { doWaitAfterLineShow = false; }
    void OnDebugModeEvent(const story::DebugModeEvent& event);

    Callback<int> setSelectedOption;
    bool finishedWritingLine = false;
    bool doWaitAfterLineShow = true;
};

} // namespace veyla::chat

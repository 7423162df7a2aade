/*
 * Lets the dialogue runner speak through the chat by queueing an event and then holding the
 * routine until an answer comes back. For a line the sign is finishedWritingLine, set by the
 * end-of-writing event; for options it is setSelectedOption, which SetOption empties.
 */
#include "chat/conversation/dialogue_ui_controller.h"

#include "chat/conversation/script_text.h"
#include "chat/conversation/typing.h"
#include "story/story_events.h"
#include "story/variables/flow_variable_storage.h"

namespace veyla::chat {

void DialogueUIController::OnCreate() {
    Listen(&DialogueUIController::OnScreenWritingEndEvent);
    Listen(&DialogueUIController::OnFastForwardEvent);
    Listen(&DialogueUIController::OnDebugModeEvent);
}

Routine DialogueUIController::RunLine(dialogue::Line line, bool addSilently) {
    const story::Sentence sentence = SentenceOfLine(line.text, *story::SessionVariables());
    if (addSilently) {
        QueueEvent(SentenceAddSilentlyEvent{
            .sentence = sentence.text, .sentenceID = sentence.sentenceID, .owner = sentence.owner});
        co_await NextFrame();
        co_return;
    }
    QueueEvent(SentenceShowEvent{.sentence = sentence});
    // Cleared before the wait, or the end of the previous line would release this one at once.
    finishedWritingLine = false;
    while (!finishedWritingLine)
        co_await NextFrame();
    if (doWaitAfterLineShow)
        co_await Seconds(CurrentTiming().waitAfterLine);
    // Restored after the wait, so a fast-forward costs a line its closing pause without taking it
    // from the lines that follow.
    doWaitAfterLineShow = true;
}

Routine DialogueUIController::RunOptions(dialogue::Options options, Callback<int> optionChooser) {
    QueueEvent(FeedbackShowEvent{.feedbackModel = FeedbackOfOptions(options.texts, *story::SessionVariables())});
    setSelectedOption = std::move(optionChooser);
    // The stored callback doubles as the waiting flag: it stays set until SetOption swaps it out
    // and calls it.
    while (setSelectedOption)
        co_await NextFrame();
    co_await Seconds(CurrentTiming().waitAfterOption);
}

Routine DialogueUIController::NodeComplete(std::string /*nextNode*/) {
    QueueEvent(NodeFinishedEvent{});
    return {};
}

void DialogueUIController::OnDebugModeEvent(const story::DebugModeEvent& event) {
    story::SessionVariables()->SetValue(dialogue::SHUFFLE_OPTIONS_VARIABLE, dialogue::Value(!event.isDebug));
}

} // namespace veyla::chat

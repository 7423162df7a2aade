#pragma once

#include "chat/chat_events.h"
#include "chat/chat_metrics.h"
#include "engine/core/component.h"

namespace veyla {
class Image;
}

namespace veyla::story {
class SentenceWriter;
struct SentenceUpdateEvent;
} // namespace veyla::story

namespace veyla::chat {

/// Makes the input panel grow with the lines of an answer, and the conversation above it shrink by as much.
class UpdateInputTextHeight : public Component {
public:
    /// The panel stands on its bottom edge, and the conversation hangs from its top edge.
    UpdateInputTextHeight(Object& inputPanel, Object& chatFrame);

    /// The panel always gains at least the height of the lines after the first.
    void ScaleInputTextBox(int lines);

private:
    void UpdateChatSize(float inputHeight);

    Handle<Object> inputPanel;
    Handle<Object> chatFrame;
    float inputPanelOriginalHeight;
    float chatFrameOriginalHeight;
    ChatMetrics metrics = ChatMetrics::Current();
    int currentLines = 1;
    Tween scaling;
};

/// Types the chosen answer into the input line: letter by letter the first time, and at once after that.
class InputTextController : public Component {
public:
    InputTextController(Handle<story::SentenceWriter> sentenceWriter, Handle<UpdateInputTextHeight> height)
        : sentenceWriter(sentenceWriter), height(height) {}

private:
    void OnCreate() override;
    void OnFeedbackShowEvent(const FeedbackShowEvent&) { areOptionsPending = true; }
    void OnFeedbackReleasedEvent(const FeedbackReleasedEvent& event);
    void OnSendReleasedForcedEvent(const SendReleasedForcedEvent&) { Write(true); }
    void OnSendReleasedEvent(const SendReleasedEvent&);
    void OnSentenceUpdateEvent(const story::SentenceUpdateEvent& event);
    void Write(bool immediately);
    void FitPanel();

    Handle<story::SentenceWriter> sentenceWriter;
    Handle<UpdateInputTextHeight> height;
    story::SentenceModel sentenceModel;
    float baseSizeForCurrentLanguage = ChatMetrics::Current().baseSizeForCurrentLanguage;
    bool areOptionsPending = false;
};

/// The prompt at the start of the input line. From the end of one answer to the start of the next, it flickers and
/// ticks.
class MarkerController : public Component {
public:
    MarkerController(Handle<Image> markerImage, Handle<story::SentenceWriter> writer)
        : markerImage(markerImage), writer(writer) {}

    void SetVisibility(bool visibility);

private:
    void OnCreate() override;
    void OnEnable() override { Start(Tick()); }
    void OnSentenceUpdateEvent(const story::SentenceUpdateEvent& event);
    void OnFeedbackEndEvent(const FeedbackEndEvent&);
    Routine Tick();

    Handle<Image> markerImage;
    Handle<story::SentenceWriter> writer;
    Tween flicker;
    bool isSoundLoop = false;
};

/// Fills `field` with the prompt, the answer's text and its caret, and gives the text's writer.
story::SentenceWriter& BuildAnswerLine(Object& field, UpdateInputTextHeight& height);

} // namespace veyla::chat

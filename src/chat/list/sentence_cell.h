#pragma once

#include "chat/chat_events.h"
#include "chat/chat_metrics.h"
#include "chat/list/recycling_scroll_rect.h"

namespace veyla {
class Animator;
class Image;
class Text;
} // namespace veyla

namespace veyla::chat {

/// Shows one sentence of the chat in a bubble that hugs it, or a spinner while that sentence is being typed.
class SentenceIndexCallback : public Component, public ScrollCell {
public:
    struct Parts {
        Handle<LayoutElement> cellLayout;
        /// Holds the text and the badge.
        Handle<Image> bubble;
        Handle<Text> text;
        Handle<Object> newItemMarker;
        Handle<Animator> spinner;
    };

    explicit SentenceIndexCallback(const Parts& parts) : parts(parts) {}

    void ScrollCellIndex(int index) override;
    int LineCount() const;

private:
    void OnCreate() override;
    void OnChangeSpinnerEvent(const ChangeSpinnerEvent& event);
    void OnSentenceShowFinalEvent(const SentenceShowFinalEvent& event);
    Routine ChangeSpinner(ChangeSpinnerEvent::Type type);
    void LayOutSentence(story::Sentence::Owner owner);
    void LayOutTitle();
    void SetTyping(bool isTyping);

    Parts parts;
    ChatMetrics metrics = ChatMetrics::Current();
    float fontSize = 0;
    int cellIndex = -1;
};

/// The chat's list of sentences, which rests at the newest.
RecyclingScrollRect& BuildSentenceList(Object& parent, const Placement& placement);

} // namespace veyla::chat

#pragma once

#include "chat/chat_events.h"
#include "engine/core/component.h"

namespace veyla {
class GenericButtonScript;
}

namespace veyla::story {
class SentenceWriter;
struct SentenceUpdateEvent;
} // namespace veyla::story

namespace veyla::chat {

class InputNameScript;

/// Sends the typed answer, or the name while the story asks for one. Pressed while the answer is still being typed, it
/// has it finished instead. It can be pressed only while there is something to send.
class SendButtonController : public Component {
public:
    SendButtonController(Handle<GenericButtonScript> key, Handle<story::SentenceWriter> answerWriter,
                         Handle<InputNameScript> nameInput)
        : key(key), answerWriter(answerWriter), nameInput(nameInput) {}

    const Handle<GenericButtonScript> key;

private:
    enum class Answer { NONE, TYPING, FINISHED };

    void OnCreate() override;
    void OnShowFeedbackTextEvent(const ShowFeedbackTextEvent&);
    void OnSentenceUpdateEvent(const story::SentenceUpdateEvent& event);
    void OnInputNameUpdateEvent(const InputNameUpdateEvent& event);
    void OnPressed();
    void SendName();
    /// Announces `Shown` once the sent line has had its moment in the chat.
    template <class Shown>
    void AnnounceLater();
    void SetArmed(bool isArmed);

    Handle<story::SentenceWriter> answerWriter;
    Handle<InputNameScript> nameInput;
    Answer answer = Answer::NONE;
};

SendButtonController& BuildSendButton(Object& parent, const Placement& placement, story::SentenceWriter& answerWriter,
                                      InputNameScript& nameInput);

} // namespace veyla::chat

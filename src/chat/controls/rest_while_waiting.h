#pragma once

#include "chat/answers/answer_buttons.h"
#include "chat/answers/name_input.h"
#include "chat/controls/inactivity_controller.h"
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "story/titles/sentence_writer.h"

namespace veyla::chat {

/// Lets the renderer rest while the chat waits for a player who is only thinking.
class RestWhileWaiting : public Component {
public:
    RestWhileWaiting(Handle<InputButtonsController> answers, Handle<InputNameScript> name)
        : answers(answers), name(name) {}

private:
    /// Long enough for fades and for the list's glide to end.
    static constexpr float SETTLING_SECONDS = 2.5f;

    void OnCreate() override { Listen(&RestWhileWaiting::OnSentenceUpdateEvent); }
    void OnSentenceUpdateEvent(const story::SentenceUpdateEvent&) { quietSeconds = 0; }

    void OnUpdate() override {
        const bool isWaiting = !answers->Offered().empty() || name->IsOpen();
        quietSeconds = isWaiting && !IsPlayerThere() ? quietSeconds + Clock::Delta() : 0;
        if (quietSeconds > SETTLING_SECONDS)
            Renderer::Rest();
    }

    Handle<InputButtonsController> answers;
    Handle<InputNameScript> name;
    float quietSeconds = 0;
};

} // namespace veyla::chat

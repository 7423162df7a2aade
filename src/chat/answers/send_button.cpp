/*
 * Drives the one key that sends an answer or a name. An answer goes from NONE to TYPING when its
 * text is shown, to FINISHED when its writer reports the end, and back to NONE when it is sent. An
 * open name field takes precedence over the answer. A press disarms the key, and the next answer
 * text or valid name arms it again.
 */
#include "chat/answers/send_button.h"

#include "chat/answers/name_input.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/skin.h"
#include "story/story_events.h"
#include "story/titles/sentence_writer.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

namespace veyla::chat {
namespace {

constexpr float K_FADE_DURATION = 0.3f;
constexpr float K_WAIT_AFTER_ANSWER_OFFSET = 0.05f;
constexpr const char* ARROW = "Arrow";

} // namespace

void SendButtonController::OnCreate() {
    key->buttonPressedCallback.Connect(this, &SendButtonController::OnPressed);
    Listen(&SendButtonController::OnShowFeedbackTextEvent);
    Listen(&SendButtonController::OnSentenceUpdateEvent);
    Listen(&SendButtonController::OnInputNameUpdateEvent);
    SetArmed(false);
}

void SendButtonController::OnShowFeedbackTextEvent(const ShowFeedbackTextEvent&) {
    answer = Answer::TYPING;
    SetArmed(true);
}

// Reports from other writers are ignored. Only a TYPING answer can become FINISHED, so a late
// report cannot make a sent answer sendable again.
void SendButtonController::OnSentenceUpdateEvent(const story::SentenceUpdateEvent& event) {
    const bool isFinished = event.writer == answerWriter && event.updateType == story::SentenceUpdateEvent::FINISHED;
    if (isFinished && answer == Answer::TYPING)
        answer = Answer::FINISHED;
}

void SendButtonController::OnInputNameUpdateEvent(const InputNameUpdateEvent& event) {
    if (nameInput->IsOpen())
        SetArmed(event.nameIsValid);
}

// While the answer is TYPING, a press asks for the rest at once and leaves the state for the
// writer's report to change. The exchange to NONE keeps one answer from being sent twice.
void SendButtonController::OnPressed() {
    SetArmed(false);
    PlaySound("key_selector");
    if (nameInput->IsOpen()) {
        SendName();
    } else if (answer == Answer::TYPING) {
        QueueEvent(SendReleasedForcedEvent{});
    } else if (std::exchange(answer, Answer::NONE) == Answer::FINISHED) {
        QueueEvent(SendReleasedEvent{.chatSentence = answerWriter->myText->GetText()});
        AnnounceLater<AnswerShownEvent>();
    }
}

void SendButtonController::SendName() {
    // Closing the field hands over the name and makes IsOpen false, so name updates that arrive
    // later no longer arm the key. The variable is set before the events are queued, so their
    // listeners can already read the name.
    const std::string name = nameInput->Close();
    story::SessionVariables()->SetValue(story::Variables::PLAYER_NAME, dialogue::Value(name));
    QueueEvent(SendInputNameReleasedEvent{.inputName = name});
    QueueEvent(story::ShowVirtualKeyboardButtonEvent{.show = false});
    AnnounceLater<story::NameShownEvent>();
}

template <class Shown>
void SendButtonController::AnnounceLater() {
    // The wait is 0.3 + 0.05 = 0.35, counted from the press.
    After(K_FADE_DURATION + K_WAIT_AFTER_ANSWER_OFFSET, [] {
        PlaySound("Yorv_User_response");
        QueueEvent(Shown{});
    });
}

// The arrow is looked up by name and used without a check, so it has to exist before OnCreate
// makes the first call.
void SendButtonController::SetArmed(bool isArmed) {
    key->SetInteractable(isArmed);
    Object& arrow = *GetObject().Find(ARROW);
    arrow.Get<ImageAlphaOscillator>()->SetEnabled(isArmed);
    arrow.Get<Image>()->SetColor(isArmed ? palette::ENGRAVING : palette::TEAL);
}

SendButtonController& BuildSendButton(Object& parent, const Placement& placement, story::SentenceWriter& answerWriter,
                                      InputNameScript& nameInput) {
    Button& button = AddButton(
        parent, "SendButton", placement, {.sprite = "chat/console/answer_chosen"},
        {.pressed = {.sprite = "chat/console/answer_pressed"}, .disabled = {.sprite = "chat/console/send_off"}});
    Object& object = button.GetObject();
    Object& arrow = skin::AddPicture(object, ARROW, {.position = {0.5f, 1}}, "chat/console/send").GetObject();
    arrow.Add<ImageAlphaOscillator>(Oscillation{.endValue = 0.6f, .speed = 1});
    auto& key = object.Add<GenericButtonScript>(button, arrow, "feedback_tick1");
    return object.Add<SendButtonController>(key, answerWriter, nameInput);
}

} // namespace veyla::chat

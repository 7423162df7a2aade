/*
 * Builds the fast-forward key in its socket and switches it by story events: a new sentence shows
 * it, and a finished node, a story command or a choice hides it. A press only queues
 * FastForwardEvent and leaves the rest to whoever listens.
 */
#include "chat/controls/fast_forward_button.h"

#include "chat/chat_events.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/skin.h"
#include "story/story_events.h"

namespace veyla::chat {

void FastForwardButtonController::OnCreate() {
    key->buttonPressedCallback.Connect(this, [] { QueueEvent(FastForwardEvent{}); });
    Listen(&FastForwardButtonController::ShowOn<true, SentenceShowEvent>);
    Listen(&FastForwardButtonController::ShowOn<false, NodeFinishedEvent>);
    Listen(&FastForwardButtonController::ShowOn<false, story::StoryCommandEvent>);
    // It shares its gamepad button with sending.
    Listen(&FastForwardButtonController::ShowOn<false, FeedbackShowEvent>);
}

bool FastForwardButtonController::IsButtonActive() const {
    return key->GetObject().IsActiveSelf();
}

// One body serves four events: the type picks what to listen for and the flag what to do, so the
// event's contents are not read.
template <bool IS_SHOWN, class Event>
void FastForwardButtonController::ShowOn(const Event&) {
    key->GetObject().SetActive(IS_SHOWN);
}

FastForwardButtonController& BuildFastForwardButton(Object& parent, const Placement& placement) {
    constexpr const char* ICON = "chat/console/fast_forward";
    Object& socket = skin::AddPicture(parent, "FastForwardSocket", placement, "chat/console/send_off").GetObject();
    skin::AddPicture(socket, "Icon", {.position = {0, 1}}, ICON, palette::TEAL);
    GenericButtonScript& key = skin::AddButton(socket, "FastForward", Placement::Fill(), {.sound = ""});
    skin::AddPicture(*key.GetObject().Find("Label"), "Icon", {}, ICON, palette::ENGRAVING);
    skin::AddPadGlyph(key.GetObject(), ControlType::Action2, {.anchor = Anchor::TOP_RIGHT, .position = {3, 5}});
    key.GetObject().SetActive(false);
    // The controller sits on the socket because the key gets switched off, and something must
    // still be listening for the sentence that shows it again.
    return socket.Add<FastForwardButtonController>(key);
}

} // namespace veyla::chat

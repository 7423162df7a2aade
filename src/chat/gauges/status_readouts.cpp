/*
 * Writes the mood's word into labels, each at its own moment. The panel's label and the pressed
 * tag read the stored session variable, while UpdateStatusOnEnable takes the flow controller's
 * status. A press starts a chain of fade-in, pause and fade-out.
 */
#include "chat/gauges/status_readouts.h"

#include "chat/gauges/level_words.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "story/flow/flow_controller.h"
#include "story/variables/variable_names.h"

namespace veyla::chat {
namespace {

std::string StoredStatusWord() {
    return StatusWord(story::SessionVariables()->GetValue(story::Variables::CHARACTER_STATUS).AsString());
}

} // namespace

void BondingLiquidsController::OnEnable() {
    liquidsLabelText->SetText(CaptionWithReading(MOOD_CAPTION, "\n", StoredStatusWord()));
}

void StatusButton::OnCreate() {
    statusHolder->SetAlpha(0);
    PointerTarget::Of(GetObject()).onDown.Connect(this, &StatusButton::ShowStatus);
}

void StatusButton::ShowStatus() {
    // Presses are ignored until the fade-out is complete, 0.5 + 1 + 0.5 = 2 seconds after the
    // first, so that two chains never fade the tag against each other.
    if (std::exchange(isShowing, true))
        return;
    PlaySound("liquidsSelection");
    statusText->SetText(StoredStatusWord());
    FadeTo(statusHolder, 1, SPEED).OnComplete({this, &StatusButton::HideStatus});
}

void StatusButton::HideStatus() {
    FadeTo(statusHolder, 0, SPEED).Delayed(SHOW_DELAY).OnComplete({this, [this] { isShowing = false; }});
}

void UpdateStatusOnEnable::OnEnable() {
    if (story::FlowController::instance)
        myText->SetText(StatusWord(story::FlowController::instance->statusString));
}

} // namespace veyla::chat

/*
 * Builds the card of gamepad controls from a table and fades it in and out on request.
 * ChatScreenInputHandler sends both kinds of request as events and reads IsShown to keep the pad
 * from the chat meanwhile. That flag turns when a fade starts, not when it ends.
 */
#include "chat/controls/warning_chat_controller.h"

#include "framework/ui/skin.h"
#include "story/story_events.h"
#include "story/variables/flow_variable_storage.h"
#include "story/variables/variable_names.h"

namespace veyla::chat {
namespace {

/// The left column from the top, then the right one.
constexpr std::pair<ControlType, const char*> CONTROLS[] = {
    {ControlType::DPadLeft, "UI/[PAD_CHOOSE]"},      {ControlType::RightStickY, "UI/[PAD_SCROLL]"},
    {ControlType::LeftBumper, "UI/[PAD_CHAT]"},      {ControlType::RightBumper, "UI/[PAD_INVENTORY]"},
    {ControlType::LeftStickButton, "UI/[PAD_HELP]"}, {ControlType::Action1, "UI/[PAD_SELECT]"},
    {ControlType::Action2, "UI/[PAD_SEND]"},         {ControlType::Action3, "UI/[PAD_CLOCK]"},
    {ControlType::Action4, "UI/[PAD_BONDING]"},      {ControlType::Start, "UI/[PAD_QUIT]"},
};

} // namespace

void WarningChatController::OnCreate() {
    Listen(&WarningChatController::OnShow);
    Listen(&WarningChatController::OnHide);
}

void WarningChatController::OnShow(const story::XboxShowChatControls&) {
    // Set even if Fade then drops the request. From here on ToggleControlsCard lets the left
    // stick's button open the card.
    story::SessionVariables()->SetValue(story::Variables::CAN_SHOW_CONTROLS, dialogue::Value(true));
    Fade(true);
}

void WarningChatController::Fade(bool show) {
    // The running fade is tested first, because the exchange would otherwise change isShown with
    // no fade to follow it. A request for the state the card is already in ends here too.
    if (fade.IsActive() || std::exchange(isShown, show) == show)
        return;
    fade = show ? card.Show() : card.Hide();
}

WarningChatController& BuildControlsCard(Object& parent) {
    constexpr Vec2 SIZE{216, 112};
    constexpr Vec2 ROW{98, 15};
    // The table needs an even number of entries. Ten give 5 rows a column; eleven would still give
    // 5, and index 10 would land in a third column.
    constexpr int ROWS = std::size(CONTROLS) / 2;
    constexpr Placement CAPTION{.anchor = Anchor::FILL, .position = {8, 0}, .size = {-20, -2}};

    const skin::Dialog dialog = skin::AddDialog(parent, "Controls", SIZE, "UI/[PAD_CONTROLS]");
    for (int index = 0; const auto& [control, term] : CONTROLS) {
        // The quotient is the column and the remainder the row, negative because rows go down from
        // the top. Index 7, the clock's entry, gives (1, -2) and so the position (98, -30).
        const Vec2 place(index / ROWS, -(index % ROWS));
        Object& row = dialog.body.AddChild("Row", {.anchor = Anchor::TOP_LEFT, .position = place * ROW, .size = ROW});
        skin::AddPadGlyph(row, control, {.anchor = Anchor::LEFT, .position = {3, 0}});
        skin::AddLabel(row, "Caption", CAPTION, term, skin::BODY.Sized(5).Aligned(Alignment::MIDDLE_LEFT));
        ++index;
    }
    return parent.Add<WarningChatController>(FadingDialog(dialog.group));
}

} // namespace veyla::chat

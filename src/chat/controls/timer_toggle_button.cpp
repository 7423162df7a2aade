/*
 * Flips a clock between the time stayed and the time away, and builds the instrument around it.
 * currentType is the one record of the side chosen: TimerPressed changes it, and Show brings the
 * caption, the lever and the timer into line with it.
 */
#include "chat/controls/timer_toggle_button.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/skin.h"

namespace veyla::chat {

using story::TimerType;

void TimerToggleButton::TimerPressed() {
    currentType = currentType == TimerType::STAY ? TimerType::AWAY : TimerType::STAY;
    // Chosen after the flip, so the sound belongs to the new side: a press on STAY gives AWAY and
    // plays switchTimerUIOn.
    PlaySound(currentType == TimerType::AWAY ? "switchTimerUIOn" : "switchTimerUIOff");
    Show();
}

// OnEnable calls this too, which fills the caption that is built empty and restores the chosen
// side without a sound.
void TimerToggleButton::Show() {
    const bool isAway = currentType == TimerType::AWAY;
    SetTerm(*timerText, isAway ? "UI/[AWAY]" : "UI/[STAYED]");
    lever->SetSprite(isAway ? "chat/console/lever_on" : "chat/console/lever_off");
    timer->ChangeTo(currentType);
}

TimerToggleButton& BuildClockInstrument(Object& well) {
    constexpr Placement CAPTION{.anchor = Anchor::LEFT, .position = {0, 8}, .size = {39, 9}};
    constexpr Placement LEVER{.anchor = Anchor::RIGHT, .position = {0, 8}};
    constexpr Placement TRACE{.anchor = Anchor::BOTTOM, .position = {0.5f, 2}};
    constexpr float ROW_WIDTH = 52;

    // ClocksController sets the heights of the two rows.
    Object& toggle = well.AddChild("ToggleTimer", {.size = {ROW_WIDTH, 0}});
    Text& caption =
        skin::AddLabel(toggle, "Caption", CAPTION, "", skin::HEADING.Sized(5).Aligned(Alignment::MIDDLE_LEFT));
    // The lever starts as off to agree with currentType, which starts as STAY.
    Image& lever = skin::AddPicture(toggle, "Lever", LEVER, "chat/console/lever_off");
    Object& timerAnchor = well.AddChild("TimerAnchor");
    auto& timer = story::BuildPixelArtTimer(timerAnchor, {.position = {0.5f, 0.5f}});
    Image& glitch = skin::AddPicture(well, "Trace", TRACE, "chat/cabinet/trace");
    glitch.GetObject().Add<Animator>("chat/trace");
    well.Add<story::ClocksController>(glitch, timerAnchor, toggle);
    skin::AddPadGlyph(well, ControlType::Action3, {.anchor = Anchor::BOTTOM_RIGHT, .position = {3, -3}});

    auto& button = well.Add<TimerToggleButton>(caption, lever, timer);
    // A click and the gamepad's Action3 both end in TimerPressed, so they share its sound and
    // state.
    PointerTarget::Of(well).onClick.Connect(&button, &TimerToggleButton::TimerPressed);
    return button;
}

} // namespace veyla::chat

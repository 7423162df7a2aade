/*
 * Runs the menu's start and clear buttons. The start button hands over to the menu's fader. The
 * clear button keeps in doClean whether it has already asked, and after erasing it makes the start
 * button and the time texts read their values again.
 */
#include "menus/start_menu/desktop/desktop_buttons.h"

#include "engine/core/object.h"
#include "framework/events/framework_events.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/localized_text.h"
#include "menus/start_menu/clock_texts.h"
#include "menus/start_menu/menu_fader.h"
#include "menus/start_menu/start_menu_controller.h"
#include "story/saves/persistent_data_controller.h"
#include "story/time/clocks/text_clocks.h"

namespace veyla::menus {
namespace {

GenericButtonScript& ButtonOf(const Component& component) {
    return *component.GetObject().Get<GenericButtonScript>();
}

} // namespace

void StartButton::OnStart() {
    ButtonOf(*this).buttonPressedCallback.Connect(this, &StartButton::FadeOutMenu);
    DoUpdateButtonText();
}

void StartButton::DoUpdateButtonText() const {
    SetTerm(*ButtonOf(*this).GetText(), StartTerm());
}

void StartButton::FadeOutMenu() const {
    // Switched off before the fade begins, so that a second click cannot start another.
    ButtonOf(*this).SetInteractable(false);
    menuFaderScript->DoFadeOutMenu();
}

void ClearButton::OnStart() {
    ButtonOf(*this).buttonPressedCallback.Connect(this, &ClearButton::DoClearButton);
    // Data erased from elsewhere thus also takes back a pending question.
    Listen(&ClearButton::OnClearDataEvent);
    ShowText();
    if (!HasStoredGame())
        DisableButton();
}

void ClearButton::DoClearButton() {
    // The exchange returns the old value and leaves true. The first click gets false and only
    // changes the text; the second gets true and erases.
    if (std::exchange(doClean, true)) {
        ClearData();
        DisableButton();
    } else {
        ShowText();
    }
}

void ClearButton::ClearData() const {
    // Comes first, because the calls below show what is left after it.
    story::PersistentDataController::instance->ClearAllPersistentData();
    parts.stayedTimeTextScript->DoUpdateStayedTimeText();
    parts.startDateTextScript->DoUpdateStartDateText();
    parts.awayTimeTextScript->DoResetAwayTimeText();
    parts.totalAwayTimeTextScript->DoResetAwayTimeText();
    parts.startButton->DoUpdateButtonText();
}

void ClearButton::DisableButton() {
    // Must precede ShowText, which chooses its term by this flag.
    doClean = false;
    ShowText();
    ButtonOf(*this).DisableButton();
}

void ClearButton::ShowText() const {
    SetTerm(*ButtonOf(*this).GetText(), doClean ? "UI/[REALLY]" : "UI/[CLEAR_DATA]");
}

} // namespace veyla::menus

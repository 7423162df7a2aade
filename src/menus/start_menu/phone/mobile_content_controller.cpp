/*
 * Runs the content area of the phone menu: it activates the panel of the chosen section, sets the
 * title and fades the heading in and out. OnItemClicked and OnBack share currentController,
 * through which Back finds the panel to close. The question panels turn NO into the menu's own
 * Back and leave YES to their subclasses.
 */
#include "menus/start_menu/phone/mobile_content_controller.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/resources/terms.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/ui/localized_text.h"
#include "menus/start_menu/phone/start_menu_mobile_controller.h"

namespace veyla::menus {
namespace {

// The text is looked up at the time of the call, so a change of language needs a new call.
// Sections without a heading, such as LOGIN, give an empty title.
std::string TitleOf(MobileID id) {
    switch (id) {
    case MobileID::LANGUAGES:
        return Localize("UI/[LANGUAGE]");
    case MobileID::TEXT_SPEED:
        return Localize("UI/[SETTINGS]");
    case MobileID::STATS:
        return Localize("UI/[STATS]");
    case MobileID::BRIGHT:
        return Localize("UI/[BRIGHTNESS]");
    case MobileID::CLEAR:
        return Localize("UI/[CLEAR_DATA]");
    case MobileID::LOAD_NODE:
        return "PUZZLES";
    case MobileID::LOAD_CHAPTER:
        return "CHAPTERS";
    case MobileID::EXIT_GAME:
        return Localize("UI/[EXIT]");
    default:
        return {};
    }
}

} // namespace

void MobileContentController::OnCreate() {
    parts.separationImage->SetScale({0, 1});
    parts.textTitle->SetAlpha(0);
    parts.sheet->SetAlpha(0);
    // The title holds text that is already translated, so it has to be set again when the language
    // changes.
    Terms::LanguageChanged().Connect(this, &MobileContentController::UpdateText);
}

Handle<IContentMobileController> MobileContentController::Panel(MobileID id) const {
    const auto found = parts.panels.find(id);
    return found == parts.panels.end() ? nullptr : found->second;
}

void MobileContentController::OnItemClicked(MobileID id) {
    if (const Handle<IContentMobileController> panel = Panel(id)) {
        currentController = panel;
        if (id != MobileID::BRIGHT)
            panel->Activate();
        // The brightness panel opens along with the text speed. It is used unchecked here and in
        // OnBack, so `panels` must contain it.
        if (id == MobileID::TEXT_SPEED)
            Panel(MobileID::BRIGHT)->Activate();
        parts.textTitle->SetText(TitleOf(id));
    }
    currentID = id;
    // Back to no width, so that the line grows afresh when one section follows another directly.
    parts.separationImage->SetScale({0, 1});
    ShowHeading(1, DELAY);
}

void MobileContentController::OnBack() {
    if (currentController) {
        currentController->Deactivate();
        // Sent whichever section was open, so the brightness panel must bear a Deactivate without
        // an Activate before it.
        Panel(MobileID::BRIGHT)->Deactivate();
    }
    ShowHeading(0, 0);
}

void MobileContentController::ShowHeading(float amount, float delay) {
    // A fade-in that is still waiting would otherwise end after this.
    Tweens::KillOn(parts.textTitle);
    Tweens::KillOn(parts.separationImage);
    Tweens::KillOn(parts.sheet);
    FadeTo(parts.textTitle, amount, SPEED).Delayed(delay);
    ScaleTo(parts.separationImage, {amount, 1}, SPEED).Eased(Ease::OUT_CUBIC).Delayed(delay);
    // The sheet waits half as long, so it starts to appear before the title and the line: a delay
    // of 0.4 gives it 0.2. With no delay, as on Back, they go together.
    FadeTo(parts.sheet, amount, SPEED).Delayed(delay / 2);
}

void MobileContentController::UpdateText() const {
    parts.textTitle->SetText(currentID == MobileID::TEXT_SPEED ? Localize("UI/[TEXT_SPEED]") : TitleOf(currentID));
}

// Entries with another id are ignored.
void QuestionPanel::OnClicked(Object& entry) {
    if (IdOf(entry) == StartMenuItemID::NO)
        StartMenuMobileController::instance->OnBackItemMobileClicked();
    else if (IdOf(entry) == StartMenuItemID::YES)
        OnYes();
}

void ClearMobileController::OnYes() {
    StartMenuController::instance->DoClearData();
    // Unlike NO, this puts away the question without calling for Back.
    Deactivate();
}

void ExitGameMobileController::OnYes() {
    Application::Quit();
}

} // namespace veyla::menus

/*
 * Turns the pad's input into presses, clicks and moves of the focus in the phone menu. An update
 * first works out the active screen from the opacity of the panels, then handles login, credits,
 * back, stick and action in that order. While the credits are shown, the steps after them are
 * skipped. The stick moves the focus kept by PadFocus, and the action button presses and clicks
 * whatever has it.
 */
#include "menus/start_menu/phone/gamepad_navigation.h"

#include "framework/constants.h"
#include "framework/input/input_controller.h"

#include "framework/scene_change/scene_events.h"

#include "menus/settings/brightness_panel.h"
#include "menus/settings/language_panel.h"
#include "menus/settings/text_speed_panel.h"
#include "menus/start_menu/image_credits.h"
#include "menus/start_menu/phone/start_menu_mobile_controller.h"

#include "platform/platforms_wrapper.h"

namespace veyla::menus {
namespace {

using enum ControlType;
using Direction = InputController::Direction;

// FocusOn and FocusOut pass over items that are neither, such as the buttons of the language
// warning if they have neither component.
bool IsSectionButtonOrEntry(const Object& button) {
    return button.Get<ItemMobileButton>() || button.Get<ItemContentMobile>();
}

} // namespace

// The first panel in the list at full opacity wins, so the order of the list decides when two are
// opaque. A panel at 0.5 in the middle of a fade does not count, and the one behind it, or Main,
// is the answer.
StartMenuScreenInputHandler::Screen StartMenuScreenInputHandler::GetActiveScreen() const {
    const auto found = std::ranges::find_if(parts.panels, [](const Panel& panel) { return panel.group->Alpha() == 1; });
    return found == parts.panels.end() ? Screen::Main : found->screen;
}

// Null for a screen without an entry. HandleBack can use the result unchecked, because a screen
// other than Main that came from GetActiveScreen was found in this same list.
const StartMenuScreenInputHandler::Panel* StartMenuScreenInputHandler::PanelOf(Screen screen) const {
    const auto found = std::ranges::find(parts.panels, screen, &Panel::screen);
    return found == parts.panels.end() ? nullptr : &*found;
}

void StartMenuScreenInputHandler::OnUpdate() {
    if (isBlocked || !StartMenuController::instance->HearsKeys()) {
        // Forgets a press made before the block, or its release afterwards would click the focused
        // item.
        isActionHeld = false;
        return;
    }
    const InputController& input = *InputController::instance;
    // Taken once, so the later steps judge by the same screen even when HandleBack has just closed
    // it.
    const Screen screen = GetActiveScreen();

    if (input.WasPressedInput(Action4)) {
        QueueEvent(ChangeSceneEvent(Constants::SPLASH_LOADING));
        platform::PlatformsWrapper::instance->platform->DoRequestLogin();
    }
    if (Credits2Controller::instance->IsShown()) {
        isActionHeld = false;
        // Until the credits are fully opaque, their input is dropped rather than passed to the
        // menu behind them.
        if (screen == Screen::Credits2)
            HandleCredits(input);
        return;
    }
    HandleBack(input, screen);
    if (input.WasReleasedInput(Command))
        Credits2Controller::instance->DoShow();
    // The statistics answer to Back and Command, but not to the stick or the action button.
    if (screen == Screen::Stats)
        return;
    if (input.WasPressedLeftStick())
        HandleStick(input, screen);
    HandleAction(input, screen);
}

void StartMenuScreenInputHandler::HandleCredits(const InputController& input) const {
    Credits2Controller& credits = *Credits2Controller::instance;
    if (input.WasReleasedInput(Command) || input.WasReleasedInput(Action1))
        credits.DoHide();
    // The bumpers and the stick name a page outright instead of stepping, and OnChangeContent
    // ignores the one already shown.
    const Direction direction = input.WasPressedLeftStick() ? input.WasPressedDirection() : Direction::None;
    if (input.WasReleasedInput(LeftBumper) || direction == Direction::Left)
        credits.OnChangeContent(0);
    if (input.WasReleasedInput(RightBumper) || direction == Direction::Right)
        credits.OnChangeContent(1);
}

void StartMenuScreenInputHandler::HandleBack(const InputController& input, Screen screen) {
    if (screen == Screen::Main)
        return;
    if (screen == Screen::WarningChangeLanguage) {
        // Cancelling the warning leads back to the language entry that raised it, not out of the
        // section.
        if (input.WasReleasedInput(Action2)) {
            WarningChangeLanguage::instance->Hide(0);
            MoveFocus(lastLangFocusedItem, true);
        }
    } else if (input.WasPressedInput(Action2)) {
        // The press only makes the sound; the section closes on release. A warning that is still
        // fading in is not yet the active screen, so the release also checks IsShown, lest it
        // close the languages under the warning.
        parts.backButton->DoPress();
    } else if (input.WasReleasedInput(Action2) && !WarningChangeLanguage::instance->IsShown()) {
        parts.backButton->DoClick();
        MoveFocus(PanelOf(screen)->button);
    }
}

void StartMenuScreenInputHandler::HandleStick(const InputController& input, Screen screen) {
    if (screen != Screen::Brightness) {
        LookForNextButtonToFocus(screen);
        return;
    }
    // On this screen the stick works the two buttons directly: Right takes the lighter one, any
    // other direction the darker one, and it is pressed without waiting for the action button.
    MoveFocus(input.WasPressedDirection() == Direction::Right ? parts.lighterButton : parts.darkerButton);
    Focus()->Get<MenuItem>()->DoPress();
}

void StartMenuScreenInputHandler::HandleAction(const InputController& input, Screen screen) {
    MenuItem* item = FocusedItem();
    // While the warning is up, the focus may still be on an entry behind it, which must not
    // answer.
    if (!item || (screen == Screen::WarningChangeLanguage && !Focus()->Get<ItemWarningChangeLanguage>()))
        return;
    if (input.WasPressedInput(Action1)) {
        isActionHeld = true;
        item->DoPress();
    } else if (input.WasReleasedInput(Action1) && std::exchange(isActionHeld, false)) {
        PressUpOnButton(*Focus());
    }
}

void StartMenuScreenInputHandler::PressUpOnButton(Object& button) {
    // The click comes first, because FollowIntoSection asks whether it has opened a section. The
    // branches then move the focus to where the click has led.
    button.Get<MenuItem>()->DoClick();

    if (button.Get<ItemMobileButton>()) {
        FollowIntoSection(button);
    } else if (button.Get<ItemWarningChangeLanguage>()) {
        MoveFocus(lastLangFocusedItem);
    } else if (button.Get<LanguageTextPlugin>()) {
        lastLangFocusedItem = button;
        MoveFocus(parts.acceptWarningLanguageButton, true);
    } else if (&button == parts.clearNoButton.Get()) {
        MoveFocus(PanelOf(Screen::Clear)->button);
    }
}

void StartMenuScreenInputHandler::FollowIntoSection(const Object& button) {
    // The focus stays put for a button without a panel, for a panel without a first focus, and
    // when the click opened nothing. If two panels share a button, the first in the list counts.
    const auto panel =
        std::ranges::find_if(parts.panels, [&](const Panel& each) { return each.button.Get() == &button; });
    if (panel != parts.panels.end() && panel->firstFocus && StartMenuMobileController::instance->IsSectionShown())
        MoveFocus(panel->firstFocus, true);
}

void StartMenuScreenInputHandler::FocusOn(Object& button) {
    if (!IsSectionButtonOrEntry(button))
        return;
    // Section buttons and entries have a slot each, so giving an entry the look does not replace
    // the remembered section button. The roll-out comes before the roll-over, so that `button`
    // ends up lit even if it is the pad's own focus.
    Handle<Object>& slot = button.Get<ItemMobileButton>() ? currentMainMenuFocus : currentContentMenuFocus;
    FocusOut(std::exchange(slot, button));
    button.Get<MenuItem>()->DoPadRollOver();
}

void StartMenuScreenInputHandler::FocusOut(const Handle<Object>& button) const {
    if (button && IsSectionButtonOrEntry(*button) && Focus())
        Focus()->Get<MenuItem>()->DoRollOut();
}

void StartMenuScreenInputHandler::LookForNextButtonToFocus(Screen screen) {
    const Panel* panel = PanelOf(screen);
    // A section that is still opening counts as Main, and is left to finish.
    if (!panel && StartMenuMobileController::instance->IsSectionShown())
        return;
    // The pointer may have closed the panel on which the pad left its focus.
    if (!FocusedItem() || (panel && !Focus()->IsWithin(*panel->group->GetObject().Parent()))) {
        MoveFocus(panel ? panel->defaultFocus : parts.languagesButton);
        return;
    }
    if (const Handle<Object> found = FindNeighbour([&](const Object& item) { return MayTakeFocus(item, screen); }))
        MoveFocus(found);
}

// Needs a focus to compare with, which LookForNextButtonToFocus has made sure of. Siblings may
// always take it; the cases below let it cross between groups, as on Main to and from the continue
// button.
bool StartMenuScreenInputHandler::MayTakeFocus(const Object& found, Screen screen) const {
    if (found.Parent() == Focus()->Parent())
        return true;
    if (screen == Screen::Main)
        return &found == parts.continueButton.Get() || Focus() == parts.continueButton;
    if (screen == Screen::TextSpeed)
        return found.Get<BrightnessChangeButton>() || found.Get<ItemMobileSpeed>() || found.Get<ItemMobileSocial>();
    // The developers' panel has its achievements in a group of their own.
    return screen == Screen::LoadNodes && found.Get<ItemContentMobile>();
}

} // namespace veyla::menus

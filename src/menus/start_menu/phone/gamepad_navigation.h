#pragma once

#include "menus/common/menu_item.h"

namespace veyla {
class CanvasGroup;
class InputController;
} // namespace veyla

namespace veyla::menus {

class ItemBackMobile;

/// Lets a gamepad drive the phone menu. Its items are all below its object.
class StartMenuScreenInputHandler : public PadFocus {
public:
    enum class Screen {
        Main,
        Languages,
        Stats,
        TextSpeed,
        Clear,
        LoadNodes,
        WarningChangeLanguage,
        Credits2,
        Brightness
    };

    struct Panel {
        Screen screen;
        /// The panel is the active screen while this is fully opaque.
        Handle<CanvasGroup> group;
        /// The section's button, to which Back returns.
        Handle<Object> button;
        /// Takes the focus when the section is opened, and when nothing has it.
        Handle<Object> firstFocus;
        Handle<Object> defaultFocus;
    };

    struct Parts {
        /// Front to back.
        std::vector<Panel> panels;
        Handle<Object> languagesButton;
        Handle<Object> continueButton;
        Handle<ItemBackMobile> backButton;
        Handle<Object> acceptWarningLanguageButton;
        Handle<Object> clearNoButton;
        Handle<Object> darkerButton;
        Handle<Object> lighterButton;
    };

    explicit StartMenuScreenInputHandler(Parts parts) : PadFocus(FIRST_REACH), parts(std::move(parts)) {}

    Screen GetActiveScreen() const;
    /// Gives an item the look of the focus without moving the pad there. One section button and one entry can have it.
    void FocusOn(Object& button);
    /// Takes the look off the pad's focus, if `button` is a section button or an entry.
    void FocusOut(const Handle<Object>& button) const;
    void BlockInteraction() { isBlocked = false; }

    /// While set, it ignores the pad.
    bool isBlocked = false;

private:
    static constexpr float FIRST_REACH = 8;

    void OnUpdate() override;
    const Panel* PanelOf(Screen screen) const;
    void HandleCredits(const InputController& input) const;
    void HandleBack(const InputController& input, Screen screen);
    void HandleStick(const InputController& input, Screen screen);
    void HandleAction(const InputController& input, Screen screen);

    void PressUpOnButton(Object& button);
    void FollowIntoSection(const Object& button);

    void LookForNextButtonToFocus(Screen screen);
    bool MayTakeFocus(const Object& found, Screen screen) const;

    Parts parts;
    Handle<Object> currentMainMenuFocus;
    Handle<Object> currentContentMenuFocus;
    Handle<Object> lastLangFocusedItem;
    /// A release whose press went to something in front of the menu is not the menu's.
    bool isActionHeld = false;
};

} // namespace veyla::menus

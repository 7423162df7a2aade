#pragma once

#include "engine/core/component.h"

namespace veyla {
class CanvasGroup;
class InputController;
} // namespace veyla

namespace veyla::menus {

class ItemBackMobile;

/// Lets a gamepad drive the phone menu. It finds its way by the LookForCollider2D on its object, among the colliders
/// below that object.
class StartMenuScreenInputHandler : public Component {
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

    explicit StartMenuScreenInputHandler(Parts parts) : parts(std::move(parts)) {}

    Screen GetActiveScreen() const;
    const Handle<Object>& Focus() const { return currentFocusedButton; }

    /// While set, it ignores the pad.
    bool isBlocked = false;

private:
    void OnUpdate() override;
    const Panel* PanelOf(Screen screen) const;
    void HandleCredits(const InputController& input) const;
    void HandleBack(const InputController& input, Screen screen);
    void HandleStick(const InputController& input, Screen screen);
    void HandleAction(const InputController& input, Screen screen);

    /// The old focus loses its look unless `keepOldLook` is set.
    void MoveFocus(Handle<Object> button, bool keepOldLook = false);
    void PressUpOnButton(Object& button);
    void FollowIntoSection(const Object& button);

    void LookForNextButtonToFocus(Screen screen);
    bool MayTakeFocus(const Object& found, Screen screen) const;
    void EnableButtonColliders(bool enable, Screen screen) const;

    Parts parts;
    Handle<Object> currentFocusedButton;
    Handle<Object> lastLangFocusedItem;
    /// A release whose press went to something in front of the menu is not the menu's.
    bool isActionHeld = false;
};

} // namespace veyla::menus

#pragma once

#include "framework/events/framework_events.h"
#include "framework/ui/generic_button_script.h"

#include <string>
#include <vector>

namespace veyla {

class CanvasGroup;
struct Language;

/// A section of the phone menu.
class IContentMobileController {
public:
    virtual ~IContentMobileController() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// One of the section's entries has been tapped.
    virtual void OnClicked(Object& entry) = 0;
};

/// An entry of a section of the phone menu.
class MenuEntry : public Component {
public:
    virtual StartMenuItemID ItemId() const = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

/// The dialog that warns that a change of language erases the game.
class LanguageWarning {
public:
    virtual ~LanguageWarning() = default;

    virtual void Show() = 0;

    /// Hears the answer, "YES" or "NO".
    Callback<const std::string&> callback;
};

/// The phone menu's list of languages, faded by the CanvasGroup on its object. Any entry asks first, and confirming it
/// erases the saved game, even when it is the current language.
class LanguagesMobileController : public Component, public IContentMobileController {
public:
    /// Entries 6 and 9 are active only while the section is open.
    LanguagesMobileController(std::vector<Handle<MenuEntry>> items, Handle<LanguageWarning> warningChangeLanguage);

    void Activate() override;
    void Deactivate() override;
    void OnClicked(Object& entry) override;

    const std::vector<Handle<MenuEntry>>& Items() const { return items; }
    Handle<MenuEntry> GetLanguageItem(StartMenuItemID id) const;

private:
    static constexpr float SPEED = 0.5f;
    static constexpr float DELAY = 0.75f;

    void OnCreate() override;
    void OnWarningChangeLanguageCallback(const std::string& decisionID);
    void ChangeLanguage();
    void SelectItem(StartMenuItemID id);
    void SetSectionOnlyItemsActive(bool active);

    std::vector<Handle<MenuEntry>> items;
    Handle<LanguageWarning> warningChangeLanguage;
    Handle<CanvasGroup> panel;
    Handle<MenuEntry> currentLanguageActive;
    StartMenuItemID selectedItemID = StartMenuItemID::NO;
    Tween fade;
};

/// The look of a language's entry: its name as a tinted picture, dimmed until it is selected.
class LanguageTextPlugin : public Component {
public:
    LanguageTextPlugin(Handle<Image> text, Handle<CanvasGroup> canvasGroup, std::string colorString = "#33E334");

    void Enabled();
    void Select();
    void Deselect();
    void Disable();

private:
    void OnCreate() override;

    Handle<Image> text;
    Handle<CanvasGroup> canvasGroup;
    std::string colorString;
};

/// Adds the language's name, in its own letters, to the middle of an entry, and the plug-in to the entry itself.
LanguageTextPlugin& AddLanguageLabel(Object& entry, const Language& language, std::string colorString = "#8CF0B4");

/// Switches to a language without asking, which erases the saved game. Not for the phone menu.
class LanguageButton : public Component {
public:
    explicit LanguageButton(std::string languageToUse) : languageToUse(std::move(languageToUse)) {}

    void UseLanguage();

    const std::string languageToUse;
};

/// A LanguageButton that the GenericButtonScript on its object sets off.
class LanguageButtonScript : public LanguageButton {
public:
    using LanguageButton::LanguageButton;

private:
    void OnCreate() override;
};

/// A language's entry in the desktop menu. It does not ask either.
class LanguageItem : public LanguageButton {
public:
    /// `showSelected` gives the entry its selected look.
    LanguageItem(std::string lang, Callback<> showSelected)
        : LanguageButton(std::move(lang)), showSelected(std::move(showSelected)) {}

    void OnClick() { UseLanguage(); }

private:
    void OnStart() override { Listen(&LanguageItem::OnActivateLanguageItemEvent); }
    void OnActivateLanguageItemEvent(const ActivateLanguageItemEvent& event);

    Callback<> showSelected;
};

} // namespace veyla

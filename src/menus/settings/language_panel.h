#pragma once

#include "engine/core/object.h"
#include "framework/ui/fading_dialog.h"
#include "menus/common/entries.h"

namespace veyla::menus {

/// Asks before a change of language, which erases the game.
class WarningChangeLanguage : public Singleton<WarningChangeLanguage>, public LanguageWarning {
public:
    static constexpr const char* YES = "YES";
    static constexpr const char* NO = "NO";

    explicit WarningChangeLanguage(const FadingDialog& dialog) : dialog(dialog) {}

    void Show() override;
    /// Without an answer.
    void Hide(float delay);
    /// Only the first answer to each showing counts.
    void OnItemClick(const std::string& id);

    /// Until its fade-out is over.
    bool IsShown() const { return dialog.IsShown(); }

private:
    FadingDialog dialog;

    bool isAsking = false;
};

/// One of the dialog's two answers.
class ItemWarningChangeLanguage : public Component {
public:
    explicit ItemWarningChangeLanguage(std::string id) : id(std::move(id)) {}

    void OnClick() const { WarningChangeLanguage::instance->OnItemClick(id); }

private:
    void OnCreate() override;

    std::string id;
};

struct LanguageSection {
    Handle<LanguagesMobileController> panel;
    Handle<ItemContentMobile> acceptButton;
};

/// The twelve languages fill `body`, and the dialog covers `dialogLayer`.
LanguageSection BuildLanguagePanel(Object& body, Object& dialogLayer);

} // namespace veyla::menus

/*
 * Builds the grid of languages and the dialog that asks before a change. Each answer button passes
 * its id to the warning, which gives it to the callback and then starts to hide. The warning is
 * made before the controller of the grid, which needs it.
 */
#include "menus/settings/language_panel.h"

#include "framework/language/languages.h"
#include "framework/ui/skin.h"

#include <fmt/core.h>

namespace veyla::menus {
namespace {

ItemContentMobile& AddAnswer(Object& body, const char* id, StartMenuItemID itemID, Anchor corner) {
    auto& answer = AddEntry(body, fmt::format("Language{}", id), {.anchor = corner, .size = {84, 20}}, itemID,
                            {.term = fmt::format("UI/[{}]", id)});
    answer.GetObject().Add<ItemWarningChangeLanguage>(id);
    return answer;
}

} // namespace

void WarningChangeLanguage::Show() {
    isAsking = true;
    dialog.Show();
}

void WarningChangeLanguage::OnItemClick(const std::string& id) {
    // Hide clears isAsking at once, even when the dialog goes later, so a second click stops here.
    if (!isAsking)
        return;
    // This runs before Hide, so a Show from inside the callback would be undone by the next line.
    callback(id);
    Hide(id == NO ? 0 : SPEED);
}

void WarningChangeLanguage::Hide(float delay) {
    isAsking = false;
    dialog.Hide(delay);
}

void ItemWarningChangeLanguage::OnCreate() {
    // The entry must already be on the same object, as AddAnswer sees to.
    GetObject().Get<ItemContentMobile>()->clicked.Connect(this, &ItemWarningChangeLanguage::OnClick);
}

LanguageSection BuildLanguagePanel(Object& body, Object& dialogLayer) {
    constexpr std::size_t COLUMNS = 3;
    constexpr Vec2 ENTRY_SIZE{70, 25};
    constexpr Vec2 STEP{75, -29};

    const skin::Dialog dialog = skin::AddDialog(dialogLayer, "WarningChangeLanguage", {200, 100}, "UI/[LANGUAGE]");
    skin::AddLabel(dialog.body, "Question", {.anchor = Anchor::TOP_EDGE, .size = {-4, 38}}, "Menu/[LANGUAGE_QUESTION]");
    auto& accept = AddAnswer(dialog.body, WarningChangeLanguage::YES, StartMenuItemID::YES, Anchor::BOTTOM_LEFT);
    AddAnswer(dialog.body, WarningChangeLanguage::NO, StartMenuItemID::NO, Anchor::BOTTOM_RIGHT);
    auto& warning = dialogLayer.Add<WarningChangeLanguage>(FadingDialog(dialog.group));

    Object& panel = body.AddChild("LanguagesPanel", Placement::Fill());
    panel.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0, .blocksPointer = false});
    std::vector<Handle<MenuEntry>> entries;
    for (const Language& language : LANGUAGES) {
        // With 3 columns, the fifth language has index 4 and cell (1, 1), so it stands at (75,
        // -29). The negative step makes the rows run downwards.
        const Vec2 cell(entries.size() % COLUMNS, entries.size() / COLUMNS);
        auto& entry = AddEntry(panel, fmt::format("Language_{}", language.code),
                               {.anchor = Anchor::TOP_LEFT, .position = cell * STEP, .size = ENTRY_SIZE},
                               language.menuId, {.hasIcon = true});
        AddLanguageLabel(entry.GetObject(), language, "#FFF6D8");
        entries.emplace_back(entry);
    }

    // The controller takes the full list of entries, so they can be linked to it only in a second
    // loop.
    auto& controller = panel.Add<LanguagesMobileController>(entries, warning);
    for (const Handle<MenuEntry>& entry : entries)
        entry->GetObject().Get<ItemContentMobile>()->AddController(controller);
    return {controller, accept};
}

} // namespace veyla::menus

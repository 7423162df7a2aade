/*
 * Carries a choice of language from a menu entry to LocalizationController::SaveLanguage. In the
 * phone list a tap only stores the item and shows the warning; the answer arrives later in a
 * callback, which acts on the stored item. LanguageButton and the classes derived from it go
 * straight through. LanguageTextPlugin takes no part in the choice and only fades an entry's
 * label.
 */
#include "framework/language/language_choice.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/language/localization_controller.h"
#include "framework/ports.h"
#include "framework/utilities/utils.h"

namespace veyla {
namespace {

// These are positions in the list given to the constructor, not item IDs. A shorter list simply
// has no such items.
constexpr std::array<std::size_t, 2> SECTION_ONLY_ITEMS{6, 9};

constexpr float LABEL_FADE_SECONDS = 0.5f;
constexpr float DISABLING_SECONDS = 0.1f;
constexpr float DESELECTED_ALPHA = 0.5f;
constexpr float DISABLED_ALPHA = 0.1f;
/// The names are drawn at twice the art scale, which Chinese characters need.
constexpr float LABEL_PIXEL_SIZE = 0.5f;

void SaveLanguage(std::string_view code) {
    if (LocalizationController::instance)
        LocalizationController::instance->SaveLanguage(std::string(code));
}

} // namespace

LanguagesMobileController::LanguagesMobileController(std::vector<Handle<MenuEntry>> items,
                                                     Handle<LanguageWarning> warningChangeLanguage)
    : items(std::move(items)), warningChangeLanguage(warningChangeLanguage) {}

void LanguagesMobileController::OnCreate() {
    panel = GetObject().Get<CanvasGroup>();
    SetSectionOnlyItemsActive(false);
    warningChangeLanguage->callback = {this, &LanguagesMobileController::OnWarningChangeLanguageCallback};
}

void LanguagesMobileController::Activate() {
    SetSectionOnlyItemsActive(true);
    SelectItem(CurrentLanguage().menuId);
    // A fade-out that is still running would work against this one, and its end would switch the
    // section-only items off again.
    fade.Kill();
    fade = FadeTo(panel, 1, SPEED).Delayed(DELAY).OnStart({this, [this] { panel->SetBlocksPointer(true); }});
}

void LanguagesMobileController::Deactivate() {
    // Taps stop at once, while the section-only items stay active until the fade-out is complete.
    panel->SetBlocksPointer(false);
    fade.Kill();
    fade = FadeTo(panel, 0, SPEED).OnComplete({this, [this] { SetSectionOnlyItemsActive(false); }});
}

void LanguagesMobileController::OnClicked(Object& entry) {
    // An entry without a MenuEntry is ignored. Another tap before the answer replaces the stored
    // item, so the answer applies to the latest one.
    if (const auto* item = entry.Get<MenuEntry>()) {
        selectedItemID = item->ItemId();
        warningChangeLanguage->Show();
    }
}

Handle<MenuEntry> LanguagesMobileController::GetLanguageItem(StartMenuItemID id) const {
    const auto found = std::ranges::find(items, id, &MenuEntry::ItemId);
    return found == items.end() ? nullptr : *found;
}

void LanguagesMobileController::OnWarningChangeLanguageCallback(const std::string& decisionID) {
    // Any answer other than exactly "YES" drops the choice.
    if (decisionID == "YES")
        ChangeLanguage();
    else
        selectedItemID = StartMenuItemID::NO;
}

void LanguagesMobileController::ChangeLanguage() {
    // Deselecting comes before selecting, so that confirming the current language again still
    // leaves its entry selected.
    if (currentLanguageActive)
        currentLanguageActive->Deselect();
    const Language* language = LanguageOfMenuItem(selectedItemID);
    if (!language)
        return;
    SaveLanguage(language->code);
    // SaveLanguage erases nothing when the code is already the current one; this call is made in
    // either case.
    StartMenuPort::Get().DoClearData();
    SelectItem(selectedItemID);
}

void LanguagesMobileController::SelectItem(StartMenuItemID id) {
    // An item that is not in the list leaves currentLanguageActive as it was.
    if (const Handle<MenuEntry> item = GetLanguageItem(id)) {
        currentLanguageActive = item;
        item->Select();
    }
}

void LanguagesMobileController::SetSectionOnlyItemsActive(bool active) {
    for (const std::size_t index : SECTION_ONLY_ITEMS)
        if (index < items.size())
            items[index]->GetObject().SetActive(active);
}

LanguageTextPlugin::LanguageTextPlugin(Handle<Image> text, Handle<CanvasGroup> canvasGroup, std::string colorString)
    : text(text), canvasGroup(canvasGroup), colorString(std::move(colorString)) {}

void LanguageTextPlugin::OnCreate() {
    text->SetColor(HexUtility::hexToColor(colorString));
}

void LanguageTextPlugin::Enabled() {
    // The dimmed look is set at once here, whereas Select, Deselect and Disable fade to theirs.
    canvasGroup->SetAlpha(DESELECTED_ALPHA);
}

void LanguageTextPlugin::Select() {
    FadeTo(canvasGroup, 1, LABEL_FADE_SECONDS);
}

void LanguageTextPlugin::Deselect() {
    FadeTo(canvasGroup, DESELECTED_ALPHA, LABEL_FADE_SECONDS);
}

void LanguageTextPlugin::Disable() {
    FadeTo(canvasGroup, DISABLED_ALPHA, DISABLING_SECONDS);
}

LanguageTextPlugin& AddLanguageLabel(Object& entry, const Language& language, std::string colorString) {
    const std::string code(language.code);
    // The language's code names the sprite: "ja" uses "ui/languages/ja", so a new language needs a
    // picture under its code. The label does not block the pointer, which leaves taps to the
    // entry.
    Image& label = AddImage(entry, "Label " + code, {},
                            {.sprite = "ui/languages/" + code, .blocksPointer = false, .pixelSize = LABEL_PIXEL_SIZE});
    return entry.Add<LanguageTextPlugin>(label, label.GetObject().Add<CanvasGroup>(), std::move(colorString));
}

void LanguageButton::UseLanguage() {
    SaveLanguage(languageToUse);
}

void LanguageButtonScript::OnCreate() {
    if (auto* button = GetObject().Get<GenericButtonScript>())
        button->buttonPressedCallback.Connect(this, &LanguageButton::UseLanguage);
}

void LanguageItem::OnActivateLanguageItemEvent(const ActivateLanguageItemEvent& event) {
    // Each LanguageItem listens to the same event, and those for other languages drop out here.
    if (event.currentLanguage != languageToUse)
        return;
    showSelected();
    StartMenuPort::Get().SetDefaultLanguage(GetObject());
}

} // namespace veyla

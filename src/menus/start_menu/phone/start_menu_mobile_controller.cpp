/*
 * Runs the phone menu's column: a click sends the chosen button to the heading and the others off
 * to the left, and going back reverses this. `activeItem` holds the open section's button and is
 * empty while the column shows, and `isBusyMovingMenu` covers the return. The panels themselves
 * are left to MobileContentController, which is told of each opening and closing.
 * AndroidBackButton leads the back key into the same path.
 */
#include "menus/start_menu/phone/start_menu_mobile_controller.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utilities/game_compile_properties.h"
#include "menus/settings/language_panel.h"
#include "menus/start_menu/image_credits.h"
#include "menus/start_menu/phone/mobile_content_controller.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/time_controller.h"

namespace veyla::menus {
namespace {

constexpr const char* VERSION = "1.0.0";
// Negative, and so beyond the left edge of the screen, on which the column has its origin.
constexpr float HIDDEN_X = -90 * MENU_UNIT;
// Each button leaves more slowly than the one above it, and comes back later.
constexpr float LEAVING_SECONDS = 0.75f;
// The first button takes 0.75 seconds to leave and the fifth 0.75 + 4 * 0.15 = 1.35.
constexpr float LEAVING_STAGGER = 0.15f;
constexpr float RETURN_STAGGER = 0.05f;

// The mark is taken off as well, or the next visit to the menu would wipe the new game too.
void WipeFinishedGame() {
    if (!story::PlayerPrefsUtils::RetrieveIsGameFinished())
        return;
    story::PlayerPrefsUtils::StoreIsGameFinished(false);
    story::PersistentDataController::instance->ClearAllPersistentData();
    story::TimeController::instance->InitializeTimeAway();
}

} // namespace

void StartMenuMobileController::OnCreate() {
    // This comes first so that the trophy counts below are read after the wipe.
    WipeFinishedGame();
    isDebugMenu = GameCompileProperties::instance->isPuzzleLoaderVisible;
    UpdateLoadNodeVisibility();
    for (const Handle<ItemMobileButton>& item : parts.items) {
        Object& object = item->GetObject();
        object.SetAnchoredPosition(object.AnchoredPosition() - Vec2(0, COLUMN_DROP));
        // The entries match `parts.items` by index. The height is taken after the move; taken
        // before it, a closed section's button would return COLUMN_DROP too high.
        itemYPositions.push_back(object.LocalPosition().y);
    }
    parts.trophyTexts.UpdateTextStats();
    parts.versionText->SetText(std::string("Build ") + VERSION);
}

void StartMenuMobileController::OnUpdate() {
    // Holding 8 and pressing P works only on the column, so no button is switched on or off while
    // a section is open.
    if (Input::KeyHeld(Key::DIGIT_8) && Input::KeyPressed(Key::P) && !IsSectionShown())
        ToggleDebugMode();
}

void StartMenuMobileController::ToggleDebugMode() {
    isDebugMenu = !isDebugMenu;
    showsExit = !showsExit;
    UpdateLoadNodeVisibility();
}

void StartMenuMobileController::UpdateLoadNodeVisibility() const {
    const auto show = [this](MobileID id, bool shown) {
        // The loaders have no button outside debug builds, and a missing one is skipped.
        if (const Handle<ItemMobileButton> button = ButtonOf(id))
            button->GetObject().SetActive(shown);
    };
    show(MobileID::LOAD_CHAPTER, GameCompileProperties::instance->isChapterLoaderVisible);
    show(MobileID::LOAD_NODE, isDebugMenu);
    show(MobileID::EXIT_GAME, showsExit);
}

Handle<ItemMobileButton> StartMenuMobileController::ButtonOf(MobileID id) const {
    const auto found = std::ranges::find_if(parts.items, [id](const auto& item) { return item->itemID == id; });
    return found == parts.items.end() ? nullptr : *found;
}

void StartMenuMobileController::OnItemMobileClicked(ItemMobileButton& item) {
    // Both tests are needed: going back empties `activeItem` at once, while the buttons still
    // travel.
    if (isBusyMovingMenu || IsSectionShown())
        return;
    activeItem = item;
    item.DoSelected();
    parts.mobileContentController->OnItemClicked(item.itemID);

    Object& opened = item.GetObject();
    // The parent's origin is at half its height, so half the height is its top edge, and the
    // button ends HEADING_DEPTH below that.
    MoveYTo(opened, opened.Parent()->Size().y / 2 - HEADING_DEPTH, SPEED).Eased(Ease::OUT_CIRC).Delayed(SPEED);
    for (std::size_t i = 0; i < parts.items.size(); ++i) {
        if (parts.items[i] == activeItem)
            continue;
        const float seconds = LEAVING_SECONDS + LEAVING_STAGGER * static_cast<float>(i);
        MoveXTo(parts.items[i]->GetObject(), HIDDEN_X, seconds).Eased(Ease::OUT_CUBIC);
        parts.items[i]->DisableItem();
    }
    ShowColumnView(false);
}

void StartMenuMobileController::OnBackItemMobileClicked() {
    if (!IsSectionShown())
        return;
    SetBusy(true);
    const Handle<ItemMobileButton> closed = std::exchange(activeItem, nullptr);

    float delay = 0;
    for (std::size_t i = 0; i < parts.items.size(); ++i) {
        ItemMobileButton& item = *parts.items[i];
        // A quick return can come while buttons are still leaving, and the old movement would pull
        // against the new one.
        Tweens::KillOn(item.GetObject());
        if (parts.items[i] == closed) {
            MoveYTo(item.GetObject(), itemYPositions[i], SPEED).Eased(Ease::OUT_CIRC);
            item.DoUnSelected();
            item.DoRollOut();
        } else {
            // After the loop this holds the delay of the last button that returns, so the column
            // unlocks when that one arrives. With five buttons and the first closed, that is SPEED
            // + 0.2 + SPEED.
            delay = SPEED + RETURN_STAGGER * static_cast<float>(i);
            MoveXTo(item.GetObject(), COLUMN_X, SPEED).Eased(Ease::OUT_CUBIC).Delayed(delay);
            item.EnableItem(delay);
        }
    }
    After(delay + SPEED, [this] { SetBusy(false); }).Unscaled();
    ShowColumnView(true);
    parts.mobileContentController->OnBack();
}

void StartMenuMobileController::SetBusy(bool busy) {
    isBusyMovingMenu = busy;
    for (const Handle<ItemMobileButton>& item : parts.items)
        item->GetObject().Get<CanvasGroup>()->SetInteractable(!busy);
}

void StartMenuMobileController::ShowColumnView(bool shown) const {
    shown ? parts.continueButton->Show() : parts.continueButton->Hide();
    FadeTo(parts.clocksCanvasGroup, shown ? 1 : 0, SPEED);
    // Set at once and not after the fade, so the vanishing front view takes no more clicks.
    parts.clocksCanvasGroup->SetBlocksPointer(shown);
    parts.backItem->GetObject().SetActive(!shown);
}

void StartMenuMobileController::OnItemRollOver(GlowingItem& item) {
    // Only one item glows at a time, so the previous one is put out before the new one lights up.
    if (const Handle<GlowingItem> previous = std::exchange(rollOverItem, item))
        previous->DoMouseRollOut();
    item.DoRollOver();
}

void AndroidBackButton::OnUpdate() {
    if (!Input::KeyPressed(Key::ESCAPE) || !StartMenuController::instance->HearsKeys())
        return;
    // The order goes from the front to the back. The language warning stands over an open section,
    // so testing the section first would close it beneath the dialog.
    if (WarningChangeLanguage::instance->IsShown())
        WarningChangeLanguage::instance->OnItemClick(WarningChangeLanguage::NO);
    else if (Credits2Controller::instance->IsShown())
        Credits2Controller::instance->DoHide();
    else if (StartMenuMobileController::instance->IsSectionShown())
        StartMenuMobileController::instance->OnBackItemMobileClicked();
    else
        Application::Quit();
}

} // namespace veyla::menus

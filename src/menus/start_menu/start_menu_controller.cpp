/*
 * Holds the start menu's logic that the desktop and phone layouts share, working on whichever one
 * Shown() returns. SelectItem announces a chosen item, marks it as selected and lets
 * MakeActionItem carry out its action. `hasGameStarted` caches whether a game is stored, and
 * decides the start button's term and whether the clear button shows. Clearing the data runs
 * through a fade to black and ends by loading the menu again.
 */
#include "menus/start_menu/start_menu_controller.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/resources/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/effects/screen_effects.h"
#include "framework/events/framework_events.h"
#include "framework/ui/localized_text.h"
#include "menus/common/menu_style.h"
#include "menus/settings/game_settings.h"
#include "menus/start_menu/menu_fader.h"
#include "platform/achievements/trophy_controller.h"
#include "platform/china/client_events.h"
#include "platform/china/panels/panel.h"
#include "story/saves/persistent_data_controller.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/clocks/digit_clocks.h"
#include "story/time/time_controller.h"

#include <fmt/core.h>

namespace veyla::menus {
namespace {

// Needs a main camera with the effect on it, as neither lookup is checked.
ShutdownEffect& MainShutdownEffect() {
    return *Camera::Main()->GetObject().Get<ShutdownEffect>();
}

} // namespace

// The start date serves as the mark of a stored game: as long as none is set, there is no game to
// continue.
bool HasStoredGame() {
    return story::PlayerPrefsUtils::RetrieveGameStartDate() != story::PlayerPrefsKeys::STRING_KEY_NOT_SET;
}

const char* StartTerm() {
    return HasStoredGame() ? "UI/[CONTINUE]" : "UI/[START]";
}

void TrophyTexts::UpdateTextStats() const {
    using Trophies = platform::TrophyController;
    // A layout may leave out any of the counts, and an empty handle is skipped. Three trophies out
    // of ten would read "3 / 10".
    const auto show = [](const Handle<Text>& text, std::string_view category, int total) {
        if (text)
            text->SetText(
                fmt::format("{} / {}", Trophies::instance->GetTotalTrophiesAchievedForCategory(category), total));
    };
    show(objectsStatsText, Trophies::OBJECTS, Trophies::TOTAL_OBJECTS);
    show(roomsStatsText, Trophies::ROOMS, Trophies::TOTAL_ROOMS);
    show(endingsStatsText, Trophies::ENDINGS, Trophies::TOTAL_ENDINGS);
}

void ItemButton::OnItemClicked() {
    StartMenuController::instance->OnItemClicked(*this);
}

void StartMenuController::OnCreate() {
    StartMenuPort::Connect(this);
    // This also sets `hasGameStarted`, which the next two calls read, so it has to come before
    // them.
    DoUpdateButtonText();
    ShowLayout();
    currentColumnItems = GetFirstLevelMenu();
    Shown().trophyTexts.UpdateTextStats();
}

// Shows one of the two layouts and stacks its items from half the screen's height downwards,
// keeping their x. On a screen 1080 high the items lie at 540, 501, 462 and so on, each times the
// layout's unit.
void StartMenuController::ShowLayout() const {
    constexpr float ROW_HEIGHT = 39;
    parts.desktop.holder->SetActive(!parts.isMobile);
    parts.mobile.holder->SetActive(parts.isMobile);

    float y = Screen::Size().y / 2;
    for (const Handle<ItemButton>& item : Shown().items) {
        Object& object = item->GetObject();
        object.SetActive(true);
        object.SetLocalPosition({object.LocalPosition().x, y * Shown().unit});
        y -= ROW_HEIGHT;
    }
    // This follows the loop because the loop switches every item on, the clear button too if it is
    // among them.
    Shown().clearDataButton->GetObject().SetActive(hasGameStarted);
}

// Works on a copy, so the layout keeps its clear item even while the column leaves it out.
StartMenuController::Items StartMenuController::GetFirstLevelMenu() const {
    Items items = Shown().items;
    if (!hasGameStarted)
        std::erase_if(items, [](const auto& item) { return item->itemID == StartMenuItemID::CLEAR_DATA; });
    return items;
}

// Does more than its name says: it reads the saves again and refreshes `hasGameStarted` along with
// the button.
void StartMenuController::DoUpdateButtonText() {
    hasGameStarted = HasStoredGame();
    SetTerm(*Shown().continueText, StartTerm());
}

// Keys are ignored while the data is being cleared, while the menu fades out and while one of the
// edition's panels is open.
bool StartMenuController::HearsKeys() const {
    return !isClearing && !parts.menuFaderScript->IsClosing() && !platform::IsPanelOpen();
}

void StartMenuController::DoContinue() const {
    parts.menuFaderScript->DoFadeOutMenu();
}

// Wipes the game, then darkens the screen for a second before DoFadeIn loads the menu again.
void StartMenuController::DoClearData() {
    constexpr float FADE_SECONDS = 1;
    // The flag is set and tested in one step, so a second call during the fade does nothing.
    if (std::exchange(isClearing, true))
        return;
    ClearData();
    MainShutdownEffect().DoShutdown();
    // ClearData has stopped the count of the time away, and here it starts afresh. The clock on
    // the screen is reset separately, below.
    story::TimeController::instance->InitializeTimeAway();
    story::PlayerPrefsUtils::StoreIsGameFinished(false);
    parts.clockAwayController->ResetAwayTime();
    // The image is still transparent at this point but already catches the pointer, so nothing
    // beneath it can be clicked during the fade.
    parts.blackImage->SetBlocksPointer(true);
    // Slow at first, so that the screen is seen to switch off.
    FadeTo(parts.blackImage, 1, FADE_SECONDS).Eased(Ease::IN_QUART).OnComplete({this, &StartMenuController::DoFadeIn});
}

// Sets the flag directly instead of reading the saves again, and hides the clear button, which has
// nothing left to clear.
void StartMenuController::ClearData() {
    hasGameStarted = false;
    Shown().clearDataButton->GetObject().SetActive(false);
    story::PersistentDataController::instance->ClearAllPersistentData();
    parts.clockStayedController->ResetStayedTime();
    story::TimeController::instance->StopCountingTimeAway();
}

// In spite of its name it fades nothing itself: it runs once the screen is black, ends the
// shutdown effect and loads the menu's scene.
void StartMenuController::DoFadeIn() const {
    MainShutdownEffect().ClearScreen();
    Scenes::Load(Constants::MENU_VIEW);
}

// Selecting comes before the action because some actions collapse the selection. The other way
// round, a link to a policy page would stay selected after its page had opened.
void StartMenuController::SelectItem(ItemButton& item) {
    TriggerEvent(InitialScreenItemClickedEvent(item.itemID));
    activeItems.Select(item);
    MakeActionItem(item);
    // Only another item of the same level loses its glow. The clicked item keeps its own, and so
    // does one on a different level.
    if (itemRollOver && itemRollOver.Get() != &item && itemRollOver->level == item.level)
        itemRollOver->ForceRollOut();
}

void StartMenuController::MakeActionItem(ItemButton& item) {
    using enum StartMenuItemID;
    constexpr float CHILDREN_SHOWN_SECONDS = 0.3f;

    switch (item.itemID) {
    case LANGUAGE:
        // The event marks the current language among the child items, so it waits until they have
        // had time to appear.
        After(CHILDREN_SHOWN_SECONDS, &StartMenuController::ActivateCurrentLanguage);
        break;
    case TEXT_SPEED:
        After(CHILDREN_SHOWN_SECONDS, &StartMenuController::ActivateCurrentTextSpeed);
        break;
    case YES:
        ClickOnCollapsed();
        DoUpdateButtonText();
        // Not every YES item carries this component, so it is looked up and may be missing.
        if (const auto* warning = item.GetObject().Get<WarningClearData>())
            warning->OnRollOut();
        DoClearData();
        break;
    case NO:
        ClickOnCollapsed();
        break;
    case CONTINUE:
        DoContinue();
        break;
    // This item ends the program, although its name speaks of continuing.
    case YES_CONTINUE:
        Application::Quit();
        break;
    case UserAgreement:
    case PrivacyPolicy:
        platform::ClientEvents().DispatchClientEvent(item.itemID == PrivacyPolicy
                                                         ? platform::ClientEventType::OpenPrivacyPolicyPanel
                                                         : platform::ClientEventType::OpenUserAgreementPanel);
        // A selected item takes no clicks, so the page could not be opened a second time.
        activeItems.Collapse();
        break;
    default:
        // The ids of the text speeds end up here. An id that stands for no speed gives an empty
        // result and changes nothing.
        if (const auto speed = GameSettings::TextSpeedOf(item.itemID))
            GameSettings::instance->ChangeTextSpeed(*speed);
    }
    // Runs after every case, so choosing anything other than BRIGHTNESS hides the brightness
    // control again.
    parts.brightnessGO->SetActive(item.itemID == BRIGHTNESS);
}

void StartMenuController::ActivateCurrentLanguage() const {
    TriggerEvent(ActivateLanguageItemEvent(Terms::Language()));
}

// Reads the speed when the delay is over, so a change made in the meantime is included.
void StartMenuController::ActivateCurrentTextSpeed() const {
    TriggerEvent(ActivateTextSpeedItemEvent{.currentSpeed = GameSettings::instance->currentTextSpeed});
}

// Writes the selection directly, without going through SelectItem, so no event is sent and no
// action runs.
void StartMenuController::SetDefaultLanguage(Object& item) {
    activeItems.At(ItemSelection::MAX_LEVELS) = item.Get<TreeItem>();
}

// Returns the menu to its first level. The column is built again because `hasGameStarted` decides
// whether the clear item belongs to it.
void StartMenuController::ClickOnCollapsed() {
    activeItems.Collapse();
    parts.brightnessGO->SetActive(false);
    itemRollOverPos = -1;
    currentColumnItems = GetFirstLevelMenu();
}

// Makes a click on this object close the open branches of the menu, as a NO answer does, but with
// a sound.
void ItemMenuCollapser::OnCreate() {
    PointerTarget::Of(GetObject()).onClick.Connect(this, &ItemMenuCollapser::OnClick);
}

void ItemMenuCollapser::OnClick() const {
    PlaySound(UNSELECT_SOUND);
    StartMenuController::instance->ClickOnCollapsed();
}

} // namespace veyla::menus

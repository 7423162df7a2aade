/*
 * Builds the phone's panel of text speeds and game services, handles its clicks, and lets a
 * speed's item in the desktop menu select itself. The id of a clicked entry decides the path: one
 * that stands for a speed goes to GameSettings, any other to the game service. The entry is
 * selected in both cases. When the panel is activated, the selection is taken from the current
 * speed in GameSettings.
 */
#include "menus/settings/text_speed_panel.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/ui/skin.h"
#include "menus/start_menu/start_menu_controller.h"
#include "platform/device/device.h"
#include "platform/platforms_wrapper.h"

namespace veyla::menus {
namespace {

constexpr SettingChoice SERVICE_ENTRIES[] = {
    {StartMenuItemID::SHOW_ACHIEVEMENTS, "Achievements", "Menu/[ACHIEVEMENTS]"},
    {StartMenuItemID::LOAD_CLOUD_GAME, "LoadCloud", "Menu/[LOAD_CLOUD]"},
    {StartMenuItemID::SAVE_CLOUD_GAME, "SaveCloud", "Menu/[SAVE_CLOUD]"},
};

bool HasCloudAccount() {
    // A user object alone is not enough: one that bears the name USER_NOT_LOGGED counts as having
    // no account.
    const auto& user = platform::PlatformsWrapper::instance->platform->GetCurrentUser();
    return user && user->name != Constants::USER_NOT_LOGGED;
}

} // namespace

void TextSpeedMobileController::Activate() {
    EntryPanel::Activate();
    for (const Handle<ItemContentMobile>& item : items) {
        // Service entries have no ItemMobileSpeed, so the marker is null for them. If one of them
        // was clicked last, activating the panel moves the selection back to the current speed.
        const auto* marker = item->GetObject().Get<ItemMobileSpeed>();
        if (marker && marker->speed == GameSettings::instance->currentTextSpeed)
            MakeActive(*item);
    }
}

void TextSpeedMobileController::OnClicked(Object& entry) {
    if (const auto speed = GameSettings::TextSpeedOf(IdOf(entry)))
        GameSettings::instance->ChangeTextSpeed(*speed);
    else
        UseGameService(IdOf(entry));
    MakeActive(*entry.Get<ItemContentMobile>());
}

void TextSpeedMobileController::MakeActive(ItemContentMobile& item) {
    // Clicking the active item again deselects and reselects it, so it ends up selected.
    if (itemActive)
        itemActive->Deselect();
    itemActive = item;
    item.Select();
}

void TextSpeedMobileController::UseGameService(StartMenuItemID id) const {
    // Offline, no service is called, but OnClicked still selects the entry.
    if (!platform::InternetConnectionStatus::instance->GetConnection())
        return;
    if (id == StartMenuItemID::SHOW_ACHIEVEMENTS) {
        platform::Device::instance->gameService->ShowAchievements();
    } else if (id == StartMenuItemID::LOAD_CLOUD_GAME && HasCloudAccount()) {
        platform::PlatformsWrapper::instance->LoadCloudSave();
        FadeTo(loadingGroup, 1, SPEED);
    } else if (id == StartMenuItemID::SAVE_CLOUD_GAME && HasCloudAccount()) {
        platform::PlatformsWrapper::instance->OpenCloudSave();
    }
}

void TextSpeedItem::OnActivateTextSpeedItemEvent(const ActivateTextSpeedItemEvent& event) {
    // The items of the other speeds hear the same event and drop out here.
    if (event.currentSpeed != speed)
        return;
    itemButton->Selected();
    StartMenuController::instance->SetDefaultTextSpeed(GetObject());
}

TextSpeedMobileController& BuildTextSpeedPanel(Object& parent) {
    constexpr Vec2 ENTRY_SIZE{70, 20};
    constexpr float COLUMN_STEP = 75;
    constexpr float HEADING_HEIGHT = 11;

    Object& panel = parent.AddChild("TextSpeedPanel", Placement::Fill());
    panel.Add<CanvasGroup>();
    skin::AddLabel(panel, "Heading", {.anchor = Anchor::TOP_EDGE, .size = {-2, HEADING_HEIGHT}}, "UI/[TEXT_SPEED]",
                   skin::HEADING.Sized(6).Aligned(Alignment::MIDDLE_LEFT));
    // The service entries are 20 high and stand on the bottom edge, so at 26 the divider lies 6
    // above them.
    skin::AddPicture(panel, "Divider", {.anchor = Anchor::BOTTOM, .position = {0.5f, ENTRY_SIZE.y + 6}}, skin::DIVIDER);

    std::vector<Handle<ItemContentMobile>> items;
    const auto addEntry = [&](const SettingChoice& choice, Anchor anchor, float y, const EntryFace& face) -> Object& {
        // The column follows from the number of entries so far. The speeds get x = 0, 75 and 150;
        // the first service finds three entries and starts again at 0. This holds only while the
        // speeds fill a whole row.
        const float x = COLUMN_STEP * static_cast<float>(items.size() % std::size(SPEED_CHOICES));
        items.emplace_back(
            AddEntry(panel, choice.name, {.anchor = anchor, .position = {x, y}, .size = ENTRY_SIZE}, choice.id, face));
        return items.back()->GetObject();
    };
    for (const SettingChoice& speed : SPEED_CHOICES) {
        // The result is used without a test, so each id in SPEED_CHOICES must be one that
        // TextSpeedOf knows.
        addEntry(speed, Anchor::TOP_LEFT, -HEADING_HEIGHT, {.term = speed.term, .hasIcon = true})
            .Add<ItemMobileSpeed>(*GameSettings::TextSpeedOf(speed.id));
    }
    for (const SettingChoice& entry : SERVICE_ENTRIES)
        addEntry(entry, Anchor::BOTTOM_LEFT, 0, {.term = entry.term, .textSize = 5.5f}).Add<ItemMobileSocial>();

    Object& loading = skin::AddPanel(panel, "Loading", {.size = {96, 26}});
    skin::AddLabel(loading, "Text", Placement::Fill(4), "Loading/[LOADING]", skin::READING);
    // Starts transparent and lets the pointer through; UseGameService fades it in when a cloud
    // save is loaded.
    auto& loadingGroup = loading.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0, .blocksPointer = false});
    return panel.Add<TextSpeedMobileController>(items, loadingGroup);
}

} // namespace veyla::menus

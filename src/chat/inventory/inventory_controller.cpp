/*
 * Keeps what the player owns in two forms that must agree: a state for each id, and a list of
 * owned ids that the grid's cells read by index. Loading fills both from the story's variables;
 * later gifts pass through AddItemToInventory, which updates both, stores the state and refills
 * the grid. A gift with a popup also holds its routine until the popup's hidden signal sets
 * finishedPauseGiveItem.
 */
#include "chat/inventory/inventory_controller.h"

#include "chat/inventory/item_description_controller.h"
#include "chat/inventory/tab_buttons_script.h"
#include "chat/list/recycling_scroll_rect.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/events/framework_events.h"
#include "framework/utilities/analytics_controller.h"
#include "framework/utilities/game_compile_properties.h"
#include "story/saves/persistent_data_controller.h"
#include "story/story_events.h"
#include "story/variables/flow_variable_storage.h"

namespace veyla::chat {
namespace {

bool IsItem(int itemId) {
    return itemId >= 0 && itemId < ITEM_COUNT;
}

void AwardObject(int itemId) {
    AnalyticsController::NewInventoryItemAcquired(std::to_string(itemId));
    QueueEvent(story::GiveTrophyEvent{.trophyCategoryId = "OBJECTS", .trophyNumber = itemId});
}

} // namespace

InventoryController::InventoryController(Handle<RecyclingScrollRect> inventoryScrollRect,
                                         Handle<TabButtonsScript> tabScript,
                                         Handle<ItemDescriptionController> descriptionController)
    : inventoryScrollRect(inventoryScrollRect), tabScript(tabScript), descriptionController(descriptionController) {}

void InventoryController::OnCreate() {
    Connect(this);
    Listen(&InventoryController::OnGiveItemSilentEvent);
    descriptionController->hidden.Connect(this, &InventoryController::ItemDescriptionIsHidden);
}

void InventoryController::OnUpdate() {
    // Each press of U gives the next id, from 0 up to ITEM_COUNT - 1, after which IsItem fails. No
    // trophy is queued on this path.
    const auto& build = GameCompileProperties::instance;
    if (build && build->isDebugBuild && Input::KeyPressed(Key::U) && IsItem(debugItemToGive))
        Start(GiveItem(debugItemToGive++));
}

void InventoryController::LoadInventoryData() {
    owned.clear();
    // Ids are walked upwards, so after a load the highest owned id comes first in the grid: with
    // 2, 5 and 9 owned, index 0 reads owned[2], which is 9.
    for (int itemId = 0; itemId < ITEM_COUNT; ++itemId) {
        itemStateArray[itemId] = LoadItemState(*story::SessionVariables(), itemId);
        if (IsOwned(itemStateArray[itemId]))
            owned.push_back(itemId);
    }
    tabScript->OfferInventory(!owned.empty());
    RefillInventory();
}

Routine InventoryController::PauseGiveItem(int itemId) {
    // The chat tab stays disabled while the object is being given. OfferInventory(true) enables it
    // again, so every path through here has to reach that call.
    tabScript->DisableChatButton();
    AwardObject(itemId);
    if (IsItem(itemId))
        co_await Start(GiveItem(itemId));
    tabScript->OfferInventory(true);
    co_await NextFrame();
}

Routine InventoryController::GiveItem(int itemId) {
    AddItemToInventory(itemId);
    co_await Seconds(POPUP_DELAY);
    PlayNewItemSound();
    ShowItemDescription(itemId);
    // The flag is cleared after the popup opens, not before the delay, so that closing another
    // popup during the 1.5 seconds does not end the wait early.
    finishedPauseGiveItem = false;
    while (!finishedPauseGiveItem)
        co_await NextFrame();
}

Routine InventoryController::PlayGiveRoom(int roomID) {
    QueueEvent(story::GiveTrophyEvent{.trophyCategoryId = "ROOMS", .trophyNumber = roomID});
    co_await NextFrame();
}

void InventoryController::OnGiveItemSilentEvent(const GiveItemSilentEvent& event) {
    const std::optional<int> itemId = ParseInteger(event.itemID);
    if (!itemId || !IsItem(*itemId)) {
        Log::Error(R"(There is no object "{}" to give)", event.itemID);
        return;
    }
    AwardObject(*itemId);
    AddItemToInventory(*itemId);
    PlayNewItemSound();
    tabScript->OfferInventory(true);
}

void InventoryController::AddItemToInventory(int itemId) {
    // A second gift would otherwise list the id twice and turn an opened object back into a new
    // one.
    if (IsOwned(GetItemState(itemId)))
        return;
    story::PersistentDataController::GENERAL_StoreItemSeen(itemId);
    SetItemState(itemId, ItemState::NewItem);
    owned.push_back(itemId);
    RefillInventory();
}

void InventoryController::SetItemState(int itemId, ItemState state) {
    // at() throws for an id out of range, before anything is stored.
    itemStateArray.at(itemId) = state;
    StoreItemState(*story::SessionVariables(), itemId, state);
}

void InventoryController::RefillInventory() {
    inventoryScrollRect->totalCount = static_cast<int>(owned.size());
    inventoryScrollRect->RefillCells(0);
}

void InventoryController::ShowItemDescription(int itemId) {
    descriptionController->SetupItemDescription(ItemName(itemId), ItemDescription(itemId), ItemPicture(itemId));
}

void InventoryController::HideItemDescription() {
    if (inventoryScrollRect->IsRunning())
        descriptionController->HideDescription();
}

int InventoryController::GetTotalNewItems() const {
    return static_cast<int>(std::ranges::count(itemStateArray, ItemState::NewItem));
}

void InventoryController::UpdateNewSignInventoryTab() {
    tabScript->ShowNewSign(GetTotalNewItems() > 0);
}

} // namespace veyla::chat

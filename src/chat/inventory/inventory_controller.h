#pragma once

#include "chat/inventory/items.h"
#include "engine/core/component.h"
#include "story/ports.h"

#include <array>

namespace veyla {
struct GiveItemSilentEvent;
}

namespace veyla::chat {

class ItemDescriptionController;
class RecyclingScrollRect;
class TabButtonsScript;

/// The objects that the story has given, and the commands that give them.
class InventoryController : public Singleton<InventoryController>, public story::InventoryPort {
public:
    InventoryController(Handle<RecyclingScrollRect> inventoryScrollRect, Handle<TabButtonsScript> tabScript,
                        Handle<ItemDescriptionController> descriptionController);

    void LoadInventoryData() override;
    /// Ends after the player has closed the object's popup.
    Routine PauseGiveItem(int itemId) override;
    Routine PlayGiveRoom(int roomID) override;

    /// Does nothing for an object that is owned already.
    void AddItemToInventory(int itemId);
    void MarkItemAsInPossession(int itemId) { SetItemState(itemId, ItemState::InPossesion); }
    void ShowItemDescription(int itemId);
    /// Closes the popup only while the grid is shown.
    void HideItemDescription();
    void UpdateNewSignInventoryTab();

    ItemState GetItemState(int itemId) const { return itemStateArray.at(itemId); }
    /// Index 0 is the object that was added last.
    int GetItemIdForInventoryIndex(int inventoryIndex) const { return owned.at(owned.size() - 1 - inventoryIndex); }
    int GetTotalNewItems() const;

private:
    static constexpr float POPUP_DELAY = 1.5f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnGiveItemSilentEvent(const GiveItemSilentEvent& event);
    void ItemDescriptionIsHidden() { finishedPauseGiveItem = true; }

    Routine GiveItem(int itemId);
    void SetItemState(int itemId, ItemState state);
    void RefillInventory();

    Handle<RecyclingScrollRect> inventoryScrollRect;
    Handle<TabButtonsScript> tabScript;
    Handle<ItemDescriptionController> descriptionController;

    std::array<ItemState, ITEM_COUNT> itemStateArray{};
    /// In the order of adding.
    std::vector<int> owned;
    bool finishedPauseGiveItem = true;
    int debugItemToGive = 0;
};

} // namespace veyla::chat

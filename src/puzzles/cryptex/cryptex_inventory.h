#pragma once

#include "chat/inventory/items.h"
#include "engine/core/component.h"
#include "puzzles/cryptex/cryptex_events.h"

#include <array>
#include <vector>

namespace veyla {
class Image;
} // namespace veyla

namespace veyla::story {
class FlowVariableStorage;
}

namespace veyla::chat {
class ItemDescriptionController;
}

namespace veyla::puzzles {

/// Where a tab rests while it is offered and while it is put away.
struct TabPositions {
    float yShow;
    float yHide;
};

/// The drawer of the story's objects, which slides up over the lower part of the screen. Its anchored y is that of
/// its grid's top edge, which has the drawer's lip above it.
class CryptexInventario : public Singleton<CryptexInventario> {
public:
    enum class STATE { SHOW = 0, HIDE = 1, MOVING = 2 };

    static constexpr float yShow = -15; // NOLINT(readability-identifier-naming)
    static constexpr float SPEED = 0.5f;
    static constexpr TabPositions OPEN_TAB{.yShow = 6.5f, .yHide = -6.5f};
    static constexpr TabPositions CLOSE_TAB{.yShow = -122.5f, .yHide = -109.5f};
    /// What the drawer has above its anchored point, so that it is out of view at `yHide`.
    static constexpr float LIP = 40;

    CryptexInventario(Handle<Object> openTab, Handle<Object> closeTab, Handle<Object> holder)
        : openTab(openTab), closeTab(closeTab), holder(holder) {}

    void OnOpenButtonClicked();
    void OnCloseButtonClicked();
    void OnCryptexInventarioEvent(const CryptexInventarioEvent& event);
    void DoShowCloseTab();
    void DoHideCloseTab();
    /// Scrolls the grid up by `speed`, never further down than its top.
    void MoveHolder(float speed);
    STATE GetCurrentState() const { return currentState; }
    float HideY() const { return yHide; }

private:
    void OnStart() override;
    void SetY(Object& object, float y) const;
    /// The close tab comes into view and the open tab leaves, or the other way round.
    void SlideTabs(bool offerClose);

    Handle<Object> openTab;
    Handle<Object> closeTab;
    Handle<Object> holder;
    STATE currentState = STATE::HIDE;
    TabPositions openTabPositions{};
    TabPositions closeTabPositions{};
    float yHide = 0;
};

/// A tab's button: direction 1 opens the drawer, any other value closes it.
class CryptexInventarioTab : public Component {
public:
    explicit CryptexInventarioTab(int direction) : direction(direction) {}

    void OnClickTab();

private:
    int direction;
};

/// A pigeonhole of the grid.
class CryptexInventarioItem : public Component {
public:
    CryptexInventarioItem(Handle<Image> itemImage, Handle<Image> highlightImage)
        : itemImage(itemImage), highlightImage(highlightImage) {}

    void OnClick();
    void ShowHighlight();
    void HideHighlight();
    Image& ItemImage() const { return *itemImage; }
    bool IsHighlighted() const;

    int id = 0;

private:
    void OnCreate() override;

    Handle<Image> itemImage;
    Handle<Image> highlightImage;
};

/// Builds a pigeonhole under `parent`.
using CryptexCellTemplate = CryptexInventarioItem& (*)(Object& parent);

/// The drawer's contents: the objects that the story has given, six to a row, the last given first. It reads the
/// story's states once, at start, and never writes them.
class InventoryCryptexController : public Singleton<InventoryCryptexController> {
public:
    using ItemState = chat::ItemState;

    static constexpr int ITEM_STATES = 50;
    static constexpr int xInitial = -100; // NOLINT(readability-identifier-naming)
    static constexpr int yInitial = -27;  // NOLINT(readability-identifier-naming)
    static constexpr int xSpan = 40;      // NOLINT(readability-identifier-naming)
    static constexpr int ySpan = 52;      // NOLINT(readability-identifier-naming)
    static constexpr int maxColumns = 6;  // NOLINT(readability-identifier-naming)
    /// Owned in a scene that runs without the story.
    static constexpr int TESTING_ITEMS = 10;
    static constexpr float GIVE_ITEM_DELAY = 1.5f;

    InventoryCryptexController(CryptexCellTemplate itemInventoryPrefab,
                               Handle<chat::ItemDescriptionController> descriptionController,
                               Handle<Object> itemsHolder)
        : itemInventoryPrefab(itemInventoryPrefab), descriptionController(descriptionController),
          itemsHolder(itemsHolder) {}

    void Initialize();
    void LoadInventoryData();
    void AddItemsToInventory(const std::vector<int>& itemIds);
    void AddItemToInventory(int itemId);
    void UpdateHolderHeight();
    void ShowItemDescription(int itemId);
    void ClickSelectedItem();
    void ToggleInventoryItem();
    void ChangeSelectedItem(int step);
    void ClickCloseDetail() { HideItemDescription(); }
    void HideItemDescription();
    void ItemDescriptionIsHidden() { finishedPauseGiveItem = true; }
    ItemState GetItemState(int itemId) const { return itemStateArray.at(static_cast<std::size_t>(itemId)); }
    int GetItemIdForInventoryIndex(int index) const;
    Routine GiveItem(int itemId);

    /// The object that carries the detail view is active: the view shows or is coming in.
    bool DescriptionObjectIsActive() const;
    bool IsTesting() const { return isTesting; }
    int ItemsInPossessionCount() const { return itemsInPossessionCount; }
    int CurrentHighlightedItem() const { return currentHighlightedItem; }
    const std::vector<Handle<CryptexInventarioItem>>& Cells() const { return inventarioItems; }
    bool IsWaitingForGivenItem() const { return !finishedPauseGiveItem; }

private:
    void OnCreate() override;
    void OnStart() override { Initialize(); }

    CryptexCellTemplate itemInventoryPrefab;
    Handle<chat::ItemDescriptionController> descriptionController;
    Handle<Object> itemsHolder;
    Handle<story::FlowVariableStorage> variableStorage;
    std::array<ItemState, ITEM_STATES> itemStateArray{};
    int itemsInPossessionCount = 0;
    std::array<int, ITEM_STATES> inventoryIndexToItemIdArray{};
    bool finishedPauseGiveItem = true;
    int column = 0;
    int row = 0;
    int currentItem = 0;
    bool isTesting = false;
    std::vector<Handle<CryptexInventarioItem>> inventarioItems;
    int currentHighlightedItem = -1;
};

} // namespace veyla::puzzles

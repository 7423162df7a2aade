/*
 * Runs the drawer that slides in from below and fills its grid with the objects the story has
 * given. Tabs and clicks do not move the drawer themselves: they queue an event, and the handler
 * of that event starts the slide and steps the state through MOVING to SHOW or HIDE. The grid is
 * built from the story's states at start, with a running column and row that later additions
 * continue. Selection, detail view and scrolling meet in one check, whether the description is
 * active, which holds back the others while it is.
 */
#include "puzzles/cryptex/cryptex_inventory.h"

#include "chat/inventory/item_description_controller.h"
#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "framework/scaling/perfect_pixel.h"
#include "story/variables/flow_variable_storage.h"

#include <algorithm>

namespace veyla::puzzles {
namespace {

constexpr float HIGHLIGHT_SECONDS = 0.2f;

} // namespace

void CryptexInventario::OnStart() {
    openTabPositions = OPEN_TAB;
    closeTabPositions = CLOSE_TAB;
    currentState = STATE::HIDE;
    // Half the scaled screen height below the anchor, and the lip on top of that. A scaled height
    // of 240 gives -120 - 40 = -160.
    yHide = -static_cast<float>(Screen::Height() / PerfectPixel::Scale() / 2) - LIP;
    SetY(GetObject(), yHide);
    Listen(&CryptexInventario::OnCryptexInventarioEvent);
}

void CryptexInventario::SetY(Object& object, float y) const {
    object.SetAnchoredPosition({object.AnchoredPosition().x, y});
}

// Acts only when the drawer rests hidden, so a click during a slide queues nothing.
void CryptexInventario::OnOpenButtonClicked() {
    if (currentState == STATE::HIDE)
        QueueEvent(CryptexInventarioEvent(1));
}

void CryptexInventario::OnCloseButtonClicked() {
    if (currentState == STATE::SHOW)
        QueueEvent(CryptexInventarioEvent(-1));
}

void CryptexInventario::OnCryptexInventarioEvent(const CryptexInventarioEvent& event) {
    // Set before the tween starts, so that the tabs and the gamepad's toggle are refused until the
    // completion callback sets SHOW or HIDE.
    currentState = STATE::MOVING;
    const bool comesIn = event.direction > 0;
    // Ends an earlier slide of the drawer first; otherwise two tweens would write the same y.
    Tweens::KillOn(this);
    // Runs between the two fixed ends, not from the present y, and moves the tabs only once the
    // drawer has arrived.
    TweenValue(this, comesIn ? yHide : yShow, comesIn ? yShow : yHide, SPEED, [this](float y) { SetY(GetObject(), y); })
        .Eased(Ease::OUT_QUAD)
        .OnComplete({this, [this, comesIn] { comesIn ? DoShowCloseTab() : DoHideCloseTab(); }});
}

void CryptexInventario::DoShowCloseTab() {
    currentState = STATE::SHOW;
    SlideTabs(true);
}

void CryptexInventario::DoHideCloseTab() {
    currentState = STATE::HIDE;
    SlideTabs(false);
}

void CryptexInventario::SlideTabs(bool offerClose) {
    // Each tab has its own pair of heights. With `offerClose` true the open tab goes from 6.5 to
    // -6.5 and the close tab from -109.5 to -122.5; false runs both the other way.
    const auto slide = [this](const Handle<Object>& tab, TabPositions positions, bool show) {
        TweenValue(tab, show ? positions.yHide : positions.yShow, show ? positions.yShow : positions.yHide, SPEED,
                   [this, tab](float y) { SetY(*tab, y); })
            .Eased(Ease::OUT_QUAD);
    };
    slide(openTab, openTabPositions, !offerClose);
    slide(closeTab, closeTabPositions, offerClose);
}

void CryptexInventario::MoveHolder(float speed) {
    // The grid behind an open description stays where it is.
    if (InventoryCryptexController::instance && InventoryCryptexController::instance->DescriptionObjectIsActive())
        return;
    // A positive `speed` lowers the holder and a negative one raises it, with 0 as the lowest y:
    // from 30, a speed of 50 gives 0, not -20.
    SetY(*holder, std::max(holder->AnchoredPosition().y - speed, 0.0f));
}

void CryptexInventarioTab::OnClickTab() {
    if (!CryptexInventario::instance)
        return;
    if (direction == 1)
        CryptexInventario::instance->OnOpenButtonClicked();
    else
        CryptexInventario::instance->OnCloseButtonClicked();
}

void CryptexInventarioItem::OnCreate() {
    highlightImage->SetAlpha(0);
    PointerTarget::Of(GetObject()).onClick.Connect(this, &CryptexInventarioItem::OnClick);
}

void CryptexInventarioItem::OnClick() {
    if (InventoryCryptexController::instance)
        InventoryCryptexController::instance->ShowItemDescription(id);
}

void CryptexInventarioItem::ShowHighlight() {
    FadeTo(highlightImage, 1, HIGHLIGHT_SECONDS);
}

void CryptexInventarioItem::HideHighlight() {
    FadeTo(highlightImage, 0, HIGHLIGHT_SECONDS);
}

bool CryptexInventarioItem::IsHighlighted() const {
    // Reads the fading alpha, so it stays true during a fade-out until the alpha reaches 0.
    return highlightImage->Alpha() > 0;
}

void InventoryCryptexController::OnCreate() {
    // Closing the description is what ends the wait in GiveItem.
    descriptionController->hidden.Connect(this, &InventoryCryptexController::ItemDescriptionIsHidden);
}

void InventoryCryptexController::Initialize() {
    isTesting = false;
    column = 0;
    row = 0;
    currentItem = 0;
    inventarioItems.clear();
    currentHighlightedItem = -1;
    // Without session variables the controller adds a storage of its own, so that the loading
    // below has something to read, and marks the scene as a test.
    variableStorage = story::SessionVariables();
    if (!variableStorage) {
        variableStorage = &GetObject().Add<story::FlowVariableStorage>();
        isTesting = true;
    }
    LoadInventoryData();
}

// Keeps two orders: the id table rises with the id, while the grid is filled from the highest id
// down. Owning 2, 5 and 9 gives the table 2, 5, 9 and the cells 9, 5, 2.
// GetItemIdForInventoryIndex translates between them.
void InventoryCryptexController::LoadInventoryData() {
    itemStateArray.fill(ItemState::NeverSeen);
    inventoryIndexToItemIdArray.fill(0);
    itemsInPossessionCount = 0;
    std::vector<int> owned;
    for (int id = 0; id < ITEM_STATES; ++id) {
        ItemState state = chat::LoadItemState(*variableStorage, id);
        // A lone scene has no story to have given anything, and shows the first objects so that it can be played.
        if (isTesting && id < TESTING_ITEMS && !chat::IsOwned(state)) {
            Log::Debug("The inventory owns object {} for a scene without the story", id);
            state = ItemState::InPossesion;
        }
        // For a test object this holds the replaced state; the storage itself is not written.
        itemStateArray.at(id) = state;
        if (chat::IsOwned(state)) {
            inventoryIndexToItemIdArray.at(itemsInPossessionCount++) = id;
            owned.push_back(id);
        }
    }
    std::ranges::reverse(owned);
    AddItemsToInventory(owned);
    // Has to follow the filling of the grid, since the height comes from the row reached there.
    UpdateHolderHeight();
}

void InventoryCryptexController::AddItemsToInventory(const std::vector<int>& itemIds) {
    for (const int itemId : itemIds)
        AddItemToInventory(itemId);
}

void InventoryCryptexController::AddItemToInventory(int itemId) {
    CryptexInventarioItem& cell = itemInventoryPrefab(*itemsHolder);
    cell.id = itemId;
    cell.GetObject().SetName("Item" + std::to_string(currentItem));
    inventarioItems.emplace_back(&cell);
    cell.ItemImage().SetSprite(chat::ItemThumbnail(itemId));
    // Columns run to the right and rows downwards. The eighth cell has column 1 and row 1, so it
    // lies at x = -100 + 40 = -60 and y = -27 - 52 = -79.
    cell.GetObject().SetAnchoredPosition(
        {static_cast<float>(xInitial + xSpan * column), static_cast<float>(yInitial - ySpan * row)});
    ++currentItem;
    // Column and row always name the next free cell, which lets a later object continue the grid
    // without a rebuild.
    if (++column == maxColumns) {
        column = 0;
        ++row;
    }
}

void InventoryCryptexController::UpdateHolderHeight() {
    // Ten objects end in row 1, which gives 52 * 2 = 104.
    itemsHolder->SetSize({itemsHolder->Size().x, static_cast<float>(ySpan * (row + 1))});
}

bool InventoryCryptexController::DescriptionObjectIsActive() const {
    return descriptionController && descriptionController->IsShown();
}

void InventoryCryptexController::ShowItemDescription(int itemId) {
    // Also while its parts are still coming in.
    if (DescriptionObjectIsActive())
        return;
    descriptionController->SetupItemDescription(chat::ItemName(itemId), chat::ItemDescription(itemId),
                                                chat::ItemPicture(itemId));
}

void InventoryCryptexController::HideItemDescription() {
    if (DescriptionObjectIsActive())
        descriptionController->HideDescription();
}

void InventoryCryptexController::ClickSelectedItem() {
    // Nothing is highlighted at first, and the index is then -1, which opens nothing.
    if (currentHighlightedItem >= 0 && currentHighlightedItem < static_cast<int>(inventarioItems.size()))
        ShowItemDescription(inventarioItems.at(currentHighlightedItem)->id);
}

void InventoryCryptexController::ToggleInventoryItem() {
    if (DescriptionObjectIsActive())
        HideItemDescription();
    else
        ClickSelectedItem();
}

void InventoryCryptexController::ChangeSelectedItem(int step) {
    // The smaller of the two counts is the limit, so the index is valid for the cells as well.
    const int cells = std::min(itemsInPossessionCount, static_cast<int>(inventarioItems.size()));
    if (DescriptionObjectIsActive() || cells == 0)
        return;
    // With no highlight yet, a step of 1 lands on cell 0, and a negative step is clamped to it.
    int index = step - 1;
    if (currentHighlightedItem >= 0) {
        inventarioItems.at(currentHighlightedItem)->HideHighlight();
        index = currentHighlightedItem + step;
    }
    // Stops at the ends instead of wrapping: with ten cells, a step of 6 from cell 8 gives 14 and
    // is held at 9.
    currentHighlightedItem = std::clamp(index, 0, cells - 1);
    inventarioItems.at(currentHighlightedItem)->ShowHighlight();
}

int InventoryCryptexController::GetItemIdForInventoryIndex(int index) const {
    // Counts back from the end of the table, since the grid is in reverse order. With three
    // objects, index 0 reads entry 2. The index must lie between 0 and the count less one.
    return inventoryIndexToItemIdArray.at(static_cast<std::size_t>(itemsInPossessionCount - 1 - index));
}

// Puts the object in the grid at once, shows its description after the delay, and finishes only
// when the description has been hidden.
Routine InventoryCryptexController::GiveItem(int itemId) {
    AddItemToInventory(itemId);
    co_await Seconds(GIVE_ITEM_DELAY);
    chat::PlayNewItemSound();
    ShowItemDescription(itemId);
    // Cleared just before the wait; ItemDescriptionIsHidden sets it again, and the loop looks at
    // it once a frame.
    finishedPauseGiveItem = false;
    while (!finishedPauseGiveItem)
        co_await NextFrame();
}

} // namespace veyla::puzzles

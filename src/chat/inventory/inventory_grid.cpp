/*
 * Builds the grid and runs its cells. The list makes cells with BuildCell and calls
 * ScrollCellIndex to point one at an index; the cell then asks InventoryController for the id and
 * state and redraws itself. Highlighting comes from the pointer or from code that calls DoSelected
 * and DoUnSelected, and a press on an owned object opens the popup through the controller.
 */
#include "chat/inventory/inventory_grid.h"

#include "chat/inventory/inventory_controller.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"

#include <fmt/core.h>

#include <cmath>

namespace veyla::chat {
namespace {

/// Half a column.
constexpr float K_COLUMN_WIDTH = 17.5f;
constexpr float CELL_SIZE = 34;
// A column is 35 wide, so the spacing is 35 - 34 = 1.
constexpr float CELL_SPACING = 2 * K_COLUMN_WIDTH - CELL_SIZE;
constexpr float PADDING = 2;
// Half a collider is 15 and neighbours are 35 apart, so the next collider begins 20 from a cell's
// middle. A search ray that starts at 17 is past its own cell and short of the next.
constexpr Vec2 COLLIDER_SIZE{30, 30};
constexpr float MANUAL_SCROLL_SPEED = 10;
constexpr float UNOWNED_ALPHA = 0.25f;
constexpr float ROLL_OVER_PITCH = 1.5f;

// Half the list's width over half a column gives the whole columns that fit, for a rect centred on
// its origin: a list 150 wide has 75 / 17.5 = 4.28, hence 4.
int ColumnsOf(const Object& list) {
    return static_cast<int>(-list.LocalRect().min.x / K_COLUMN_WIDTH);
}

class UpdateInventoryOnEnable : public Component {
public:
    explicit UpdateInventoryOnEnable(Handle<RecyclingScrollRect> inventory) : inventory(inventory) {}

private:
    void OnEnable() override { inventory->RefillCells(0); }

    Handle<RecyclingScrollRect> inventory;
};

class InventoryColumnAdaptation : public Component {
public:
    explicit InventoryColumnAdaptation(Handle<GridLayout> grid) : grid(grid) {}

private:
    void OnCreate() override { grid->SetColumns(ColumnsOf(GetObject())); }

    Handle<GridLayout> grid;
};

/// Behind the cells, in the places that they take while the list is at rest.
void AddVacantPigeonholes(Object& list) {
    constexpr float PITCH = 2 * K_COLUMN_WIDTH;
    const Vec2 places(ColumnsOf(list), std::ceil(list.Size().y / PITCH));
    // The picture is a whole number of 35-pixel tiles wide, while the cells have no gap after the
    // last one. Four centred cells take 139, from -69.5 to 69.5, and four tiles take 140; moving
    // the tiles right by 0.5 makes the left edges meet.
    const Placement placement{.anchor = Anchor::TOP, .position = {CELL_SPACING / 2, -PADDING}, .size = places * PITCH};
    Image& vacant = skin::AddPicture(list, "Vacant", placement, "inventory/cabinet/vacant");
    vacant.SetType(ImageType::TILED);
    vacant.GetObject().SetSiblingIndex(0);
}

Object& BuildCell(Object& parent) {
    Image& background = AddImage(parent, "Item", {.size = Vec2{CELL_SIZE}}, {.sprite = "inventory/cabinet/pigeonhole"});
    Object& cell = background.GetObject();
    Text& text = AddText(cell, "Label", {});
    text.SetEnabled(false);
    cell.Add<BoxCollider>(COLLIDER_SIZE);
    cell.Add<InventoryItemIndexCallback>(InventoryItemIndexCallback::Parts{
        .text = text,
        .backgroundImage = background,
        .itemImage = skin::AddPicture(cell, "Thumbnail", Placement::Fill(1), {}),
        .highlightImage = skin::AddPicture(cell, "Highlight", {}, "inventory/cabinet/highlight", {1, 1, 1, 0}),
    });
    return cell;
}

} // namespace

void InventoryItemIndexCallback::OnCreate() {
    PointerTarget& target = PointerTarget::Of(GetObject());
    target.onEnter.Connect(this, &InventoryItemIndexCallback::DoRollOver);
    target.onExit.Connect(this, &InventoryItemIndexCallback::DoUnSelected);
    target.onClick.Connect(this, &InventoryItemIndexCallback::ItemButtonPressed);
}

// A reused cell still holds the previous object's data, so everything that depends on the object
// is set anew here.
void InventoryItemIndexCallback::ScrollCellIndex(int idx) {
    const InventoryController& inventory = *InventoryController::instance;
    currentItemId = inventory.GetItemIdForInventoryIndex(idx);
    currentState = inventory.GetItemState(currentItemId);
    GetObject().SetName(fmt::format("Item{}", idx));
    parts.text->SetText(fmt::format("Item {}\nState = {}", idx, NameOf(currentState)));

    // An owned object is drawn in full and one merely seen before at a quarter; one never seen
    // shows no thumbnail.
    const float alpha = IsOwned(currentState) ? 1 : UNOWNED_ALPHA;
    parts.backgroundImage->SetAlpha(alpha);
    parts.itemImage->SetAlpha(currentState == ItemState::NeverSeen ? 0 : alpha);
    parts.itemImage->SetSprite(ItemThumbnail(currentItemId));
}

void InventoryItemIndexCallback::DoSelected() {
    FadeTo(parts.highlightImage, 1, SPEED_ALPHA);
    GetObject().SetLayer(World::LayerNamed("Selected"));
}

void InventoryItemIndexCallback::DoUnSelected() {
    FadeTo(parts.highlightImage, 0, SPEED_ALPHA);
    GetObject().SetLayer(Layer::DEFAULT);
}

void InventoryItemIndexCallback::DoRollOver() {
    DoSelected();
    PlaySound("itemMenu_RollOver", 1, ROLL_OVER_PITCH);
}

void InventoryItemIndexCallback::ItemButtonPressed() {
    if (!IsOwned(currentState))
        return;
    InventoryController::instance->ShowItemDescription(currentItemId);
    PlaySound("itemMenu_Select");
    // The exchange returns the old state, so the controller is told just when a new object is
    // first opened; a later press finds InPossesion and stores nothing.
    if (std::exchange(currentState, ItemState::InPossesion) == ItemState::NewItem)
        InventoryController::instance->MarkItemAsInPossession(currentItemId);
}

RecyclingScrollRect& BuildInventoryGrid(Object& panel) {
    const GridSettings grid{.cellSize = Vec2{CELL_SIZE},
                            .spacing = Vec2{CELL_SPACING},
                            .padding = {.top = PADDING, .bottom = PADDING},
                            .alignment = Alignment::UPPER_CENTRE};
    RecyclingScrollRect& list = BuildRecyclingList(
        panel, "Grid", Placement::Fill(1), {.cell = BuildCell, .grid = grid, .manualScrollSpeed = MANUAL_SCROLL_SPEED});
    AddVacantPigeonholes(list.GetObject());
    list.GetObject().Add<InventoryColumnAdaptation>(list.Content().Get<GridLayout>());
    list.GetObject().Add<UpdateInventoryOnEnable>(list);
    return list;
}

} // namespace veyla::chat

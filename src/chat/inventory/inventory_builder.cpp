/*
 * Puts together the inventory's object tree and wires its parts. BuildInventory makes the tiled
 * panel with its grid, the popup, and a plate with two tabs, then hands all of these to
 * TabButtonsScript, and the grid, tabs and popup to InventoryController. The popup hangs from a
 * region of its own, apart from the panel.
 */
#include "chat/inventory/inventory_builder.h"

#include "chat/chat_layout.h"
#include "chat/inventory/inventory_controller.h"
#include "chat/inventory/inventory_grid.h"
#include "chat/inventory/item_description_controller.h"
#include "chat/inventory/tab_buttons_script.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/language/text_adapters.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/skin.h"

namespace veyla::chat {
namespace {

constexpr Vec2 TAB_SIZE{56, 15};
// Two tabs 15 high, centred at 8.5 and -8.5, cover 1 to 16 and -16 to -1, which leaves a gap of 2
// between them.
constexpr float TAB_Y = 8.5f;
/// The gamepad's rays start on a cell's edge, in art pixels from its middle.
constexpr float RAY_START = 17;

// ShowTab in the tab script finds the children by the names "Icon" and "Label", so renaming them
// here breaks its recolouring.
Button& AddTab(Object& plate, std::string name, float y, const std::string& icon, std::string term,
               ControlType control) {
    Button& tab = AddButton(plate, std::move(name), {.position = {0, y}, .size = TAB_SIZE}, {},
                            {.pressed = {.tint = palette::MIST}});
    Object& face = tab.GetObject();
    skin::AddPicture(face, "Icon", {.anchor = Anchor::LEFT, .position = {3, 0}}, "inventory/cabinet/" + icon);
    skin::AddPadGlyph(face, control, {.anchor = Anchor::LEFT, .position = {3, 0}});
    Text& label = skin::AddLabel(face, "Label", {.position = {4, 0}, .size = {35, 11}}, std::move(term),
                                 skin::ENGRAVED.Sized(5.5f));
    label.GetObject().Add<AdaptInventoryTextToLanguage>();
    return tab;
}

} // namespace

void BuildInventory(const ChatRegions& regions) {
    Object& panel = AddImage(regions.inventory, "InventoryPanel", Placement::Fill(),
                             {.sprite = "inventory/cabinet/panel", .type = ImageType::TILED})
                        .GetObject();
    panel.SetActive(false);
    RecyclingScrollRect& grid = BuildInventoryGrid(panel);
    ItemDescriptionController& description = BuildItemDescription(regions.popups);

    Image& plateImage = skin::AddPicture(regions.tabs, "TabPlate", {}, "inventory/cabinet/tabs");
    Object& plate = plateImage.GetObject();
    Button& chatTab = AddTab(plate, "ChatTab", TAB_Y, "chat_icon", "Inventory/[CHAT]", ControlType::LeftBumper);
    Button& itemsTab =
        AddTab(plate, "InventoryTab", -TAB_Y, "items_icon", "Inventory/[ITEMS]", ControlType::RightBumper);
    Object& newSign =
        skin::AddPicture(itemsTab.GetObject(), "NewSign", {.anchor = Anchor::TOP_RIGHT}, "inventory/cabinet/new_sign")
            .GetObject();
    newSign.SetActive(false);

    // RAY_START is in art pixels, so it is multiplied by the pixel scale: at a scale of 4 the rays
    // start 68 from the cell's middle.
    auto& search = plate.Add<LookForCollider2D>(
        ColliderSearch{.startRaycastOffcast = RAY_START * static_cast<float>(StandardPixelScale())});
    auto& tabs = plate.Add<TabButtonsScript>(
        TabButtonsScript::Parts{panel, grid, description, search, plateImage, chatTab, itemsTab, newSign});
    // The controller sits beside the panel, not inside it, so closing the panel does not switch
    // the controller off.
    regions.inventory.AddChild("InventoryController").Add<InventoryController>(grid, tabs, description);
}

} // namespace veyla::chat

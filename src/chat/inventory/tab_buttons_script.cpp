/*
 * Switches between the chat and inventory tabs, and moves a highlight through the grid for input
 * without a pointer. SelectTab keeps the panel and the look of both tabs in step. The highlight is
 * a single handle, currentItem, which MoveHighlight sets and PressHighlightedItem uses; it counts
 * only while its cell is running.
 */
#include "chat/inventory/tab_buttons_script.h"

#include "chat/inventory/inventory_grid.h"
#include "chat/inventory/item_description_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/ui/skin.h"

namespace veyla::chat {
namespace {

void PlayTabSound() {
    constexpr float PITCH = 1.5f;
    PlaySound("tab_change", 1, PITCH);
}

void ShowTab(Button& tab, bool selected) {
    tab.SetInteractable(true);
    const Object& face = tab.GetObject();
    face.Get<Image>()->SetSprite(selected ? "inventory/cabinet/tab_lit" : "inventory/cabinet/tab");
    face.Find("Icon")->Get<Image>()->SetColor(selected ? palette::ENGRAVING : palette::MIST);
    face.Find("Label")->Get<Text>()->SetColor(selected ? palette::ENGRAVING : palette::MIST);
}

} // namespace

void TabButtonsScript::OnCreate() {
    Connect(this);
    parts.chatButton->onClick.Connect(this, &TabButtonsScript::ChatButtonPressed);
    parts.inventoryButton->onClick.Connect(this, &TabButtonsScript::InventoryButtonPressed);
    HideInventory();
}

void TabButtonsScript::OnEnable() {
    parts.inventoryButton->SetInteractable(true);
    // A scene may have come between while the inventory was open, and the way back must stay free.
    parts.chatButton->SetInteractable(IsInventoryShown());
}

// This also ends what DisableChatButton began: the chat tab is enabled again whichever value is
// passed.
void TabButtonsScript::OfferInventory(bool offered) {
    parts.chatPanelImage->SetSprite(offered ? "inventory/cabinet/tabs" : "inventory/cabinet/tab_no_items");
    parts.inventoryButton->GetObject().SetActive(offered);
    parts.chatButton->SetEnabled(true);
}

void TabButtonsScript::DisableChatButton() {
    parts.chatButton->SetEnabled(false);
}

void TabButtonsScript::InventoryButtonPressed() {
    // Refuses a press while the tab is not running, as when OfferInventory(false) has hidden it.
    if (!parts.inventoryButton->IsRunning())
        return;
    PlayTabSound();
    ShowInventory();
}

void TabButtonsScript::ChatButtonPressed() {
    PlayTabSound();
    HideInventory();
}

void TabButtonsScript::ShowInventory() {
    SelectTab(true);
    // Opening the inventory clears the sign, though the objects keep their NewItem state until
    // they are opened from the grid.
    ShowNewSign(false);
}

void TabButtonsScript::SelectTab(bool inventory) {
    // Activating the panel also enables the grid, whose OnEnable refills it from the top.
    parts.inventoryPanel->SetActive(inventory);
    ShowTab(*parts.chatButton, !inventory);
    ShowTab(*parts.inventoryButton, inventory);
}

void TabButtonsScript::MakeInventoryButtonInteractable() {
    parts.inventoryButton->SetInteractable(true);
}

bool TabButtonsScript::IsDescriptionShown() const {
    return parts.description->IsShown();
}

void TabButtonsScript::HideDescription() {
    parts.description->HideDescription();
}

bool TabButtonsScript::HasHighlight() const {
    return currentItem && currentItem->IsRunning();
}

// With no running highlight the list's first cell is taken; otherwise the search looks around the
// current cell. If it finds nothing, next stays empty and the old highlight remains.
void TabButtonsScript::MoveHighlight() {
    Handle<Object> next;
    if (HasHighlight()) {
        Object& cell = currentItem->GetObject();
        if (const Collider* found = parts.lookForCollider2D->LookAroundForAPiece(cell, cell.WorldPosition()))
            next = found->GetObject();
    } else {
        next = parts.inventoryScroll->GetFirstItem();
    }
    auto* const item = next ? next->Get<InventoryItemIndexCallback>() : nullptr;
    if (!item)
        return;
    // This tests the handle and not HasHighlight, so that a cell that has stopped running but
    // still exists gives up its highlight and layer too.
    if (currentItem)
        currentItem->DoUnSelected();
    currentItem = item;
    currentItem->DoSelected();
}

void TabButtonsScript::PressHighlightedItem() {
    if (HasHighlight())
        currentItem->ItemButtonPressed();
}

void TabButtonsScript::DoManualScroll(float value) {
    parts.inventoryScroll->DoManualScroll(value);
}

} // namespace veyla::chat

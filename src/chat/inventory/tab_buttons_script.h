/*
 * Declares the switch between the chat and the inventory tabs, which also answers for the
 * inventory through InventoryTabPort, so that callers of the port need not know this class. It
 * works on handles given once at construction, and HideInventory goes straight to the private
 * SelectTab.
 */
#pragma once

#include "chat/ports.h"
#include "engine/core/component.h"

namespace veyla {
class Button;
class Image;
class LookForCollider2D;
} // namespace veyla

namespace veyla::chat {

class InventoryItemIndexCallback;
class ItemDescriptionController;
class RecyclingScrollRect;

/// The two tabs, and the gamepad's way through the inventory's.
class TabButtonsScript : public Component, public InventoryTabPort {
public:
    struct Parts {
        Handle<Object> inventoryPanel;
        Handle<RecyclingScrollRect> inventoryScroll;
        Handle<ItemDescriptionController> description;
        Handle<LookForCollider2D> lookForCollider2D;
        /// The plate that the tabs are set in.
        Handle<Image> chatPanelImage;
        Handle<Button> chatButton;
        Handle<Button> inventoryButton;
        Handle<Object> newSign;
    };

    // Copies the handles, so the caller's Parts may be a temporary. `newSign` and `inventoryPanel`
    // are used below without a check and must be set.
    explicit TabButtonsScript(const Parts& parts) : parts(parts) {}

    /// Shows or hides the inventory's tab, and enables both buttons.
    void OfferInventory(bool offered);
    void DisableChatButton();
    void ShowNewSign(bool shown) { parts.newSign->SetActive(shown); }

    // The panel's active flag is itself the record of the open tab. No member repeats it, so the
    // two cannot drift apart.
    bool IsInventoryShown() const override { return parts.inventoryPanel->IsActiveSelf(); }
    void InventoryButtonPressed() override;
    void ChatButtonPressed() override;
    void ShowInventory();
    void HideInventory() override { SelectTab(false); }
    void MakeInventoryButtonInteractable() override;

    bool IsDescriptionShown() const override;
    void HideDescription() override;

    void MoveHighlight() override;
    void PressHighlightedItem() override;
    void DoManualScroll(float value) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void SelectTab(bool inventory);
    bool HasHighlight() const;

    Parts parts;
    Handle<InventoryItemIndexCallback> currentItem;
};

} // namespace veyla::chat

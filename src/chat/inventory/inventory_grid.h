#pragma once

#include "chat/inventory/items.h"
#include "chat/list/recycling_scroll_rect.h"

namespace veyla {
class Image;
class Text;
} // namespace veyla

namespace veyla::chat {

/// One pigeonhole of the inventory.
class InventoryItemIndexCallback : public Component, public ScrollCell {
public:
    struct Parts {
        /// For inspection only; it is never drawn.
        Handle<Text> text;
        Handle<Image> backgroundImage;
        Handle<Image> itemImage;
        Handle<Image> highlightImage;
    };

    explicit InventoryItemIndexCallback(const Parts& parts) : parts(parts) {}

    void ScrollCellIndex(int idx) override;
    void DoSelected();
    void DoUnSelected();
    void ItemButtonPressed();

private:
    static constexpr float SPEED_ALPHA = 0.5f;

    void OnCreate() override;
    void DoRollOver();

    Parts parts;
    int currentItemId = 0;
    ItemState currentState = ItemState::NeverSeen;
};

/// The grid of the owned objects. It has as many columns as fit, and starts from the top whenever it is shown.
RecyclingScrollRect& BuildInventoryGrid(Object& panel);

} // namespace veyla::chat

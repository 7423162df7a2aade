#pragma once

#include "engine/core/placement.h"
#include "menus/common/fading_panel.h"
#include "menus/common/menu_item.h"

namespace veyla {
class Text;
}

namespace veyla::menus {

/// The room that the phone menu gives a section's panel, in art pixels.
inline constexpr Vec2 PANEL_SIZE{220, 112};

/// An entry of a section's panel.
class ItemContentMobile : public MenuEntry, public MenuItem {
public:
    struct Parts {
        Handle<Image> backgroundImage;
        /// Shown under the pointer or the pad's focus.
        Handle<Image> backgroundImageSelected;
        /// These two may be absent. The icon marks the chosen entry, and the text makes way for it.
        Handle<Text> text;
        Handle<Image> icon;
    };

    ItemContentMobile(StartMenuItemID itemID, const Parts& parts) : itemID(itemID), parts(parts) {}

    void AddController(Handle<IContentMobileController> panel) { controller = panel; }
    StartMenuItemID ItemId() const override { return itemID; }

    void DoRollOver() override;
    void DoRollOut() override { ShowFocus(0); }
    void DoClick() override;

    void Select() override { ShowChosen(true); }
    void Deselect() override { ShowChosen(false); }
    /// Fades it out and destroys it.
    void Kill();
    /// Ignores clicks from now on.
    void DoBlocked() { isBlocked = true; }

    const StartMenuItemID itemID;
    const Parts parts;
    /// An inactive entry is dimmed when it starts.
    bool isActive = true;
    /// For an entry that is in no panel.
    Signal<> clicked;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { ShowFocus(0); }
    void ShowFocus(float alpha) const;
    void ShowChosen(bool chosen) const;

    Handle<IContentMobileController> controller;
    bool isBlocked = false;
};

struct EntryFace {
    /// With none, set the text yourself.
    std::string term;
    bool hasIcon = false;
    float textSize = 6;
};

/// Best 14 to 20 high. Entries that the pad is to move between need the same parent.
ItemContentMobile& AddEntry(Object& parent, std::string name, const Placement& placement, StartMenuItemID itemID,
                            const EntryFace& face = {});

/// A panel that hears the clicks of its entries, which are active only while it shows.
class EntryPanel : public FadingPanel {
public:
    explicit EntryPanel(std::vector<Handle<ItemContentMobile>> items) : items(std::move(items)) {}

    const std::vector<Handle<ItemContentMobile>> items;

protected:
    void OnCreate() override;
    void SetItemsActive(bool active) override;
    static StartMenuItemID IdOf(const Object& entry) { return entry.Get<MenuEntry>()->ItemId(); }
};

} // namespace veyla::menus

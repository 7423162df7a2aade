#pragma once

#include "menus/start_menu/phone/phone_items.h"
#include "menus/start_menu/start_menu_controller.h"

namespace veyla::menus {

class MobileContentController;

/// The phone menu's column of section buttons, and the way in and out of a section.
///
/// It wipes a finished game, so it must be created before whatever shows the state of the game.
class StartMenuMobileController : public Singleton<StartMenuMobileController> {
public:
    /// Where the buttons rest, and how far they are moved down at creation, in art pixels.
    static constexpr float COLUMN_X = 25 * MENU_UNIT;
    static constexpr float COLUMN_DROP = 50 * MENU_UNIT;
    /// From the top of the screen to the open section's button.
    static constexpr float HEADING_DEPTH = 61 * MENU_UNIT;

    struct Parts {
        /// Their parent's origin is the middle of the screen's left edge.
        std::vector<Handle<ItemMobileButton>> items;
        Handle<ItemContinueMobileButton> continueButton;
        Handle<ItemBackMobile> backItem;
        /// The clocks, and all else that shows only while no section is open.
        Handle<CanvasGroup> clocksCanvasGroup;
        TrophyTexts trophyTexts;
        Handle<Text> versionText;
        Handle<MobileContentController> mobileContentController;
    };

    explicit StartMenuMobileController(Parts parts) : parts(std::move(parts)) {}

    /// Ignored while a section is open, and until the column is back in place.
    void OnItemMobileClicked(ItemMobileButton& item);
    void OnBackItemMobileClicked();
    /// Moves the pointer's glow.
    void OnItemRollOver(GlowingItem& item);
    /// Swaps the developers' puzzle loader for the exit section, or back.
    void ToggleDebugMode();

    bool IsSectionShown() const { return static_cast<bool>(activeItem); }
    /// Empty if the menu has no such section.
    Handle<ItemMobileButton> ButtonOf(MobileID id) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateLoadNodeVisibility() const;
    void SetBusy(bool busy);
    void ShowColumnView(bool shown) const;

    Parts parts;
    std::vector<float> itemYPositions;
    Handle<ItemMobileButton> activeItem;
    Handle<GlowingItem> rollOverItem;
    bool isBusyMovingMenu = false;
    bool isDebugMenu = false;
    bool showsExit = false;
};

/// The back key closes whatever is in front, and at last the game.
class AndroidBackButton : public Component {
    void OnUpdate() override;
};

} // namespace veyla::menus

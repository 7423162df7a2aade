#pragma once

#include "framework/language/start_menu_item_id.h"
#include "framework/ports.h"
#include "menus/common/item_tree.h"

namespace veyla::story {
class ClockController;
}

namespace veyla::menus {

class MenuFader;

/// Whether there is a game to continue.
bool HasStoredGame();
/// "UI/[CONTINUE]" or "UI/[START]".
const char* StartTerm();

/// The texts that count the player's trophies, as "3 / 12". Any may be absent.
struct TrophyTexts {
    Handle<Text> endingsStatsText;
    Handle<Text> roomsStatsText;
    Handle<Text> objectsStatsText;

    void UpdateTextStats() const;
};

/// An item of the start menu's tree.
class ItemButton : public TreeItem {
public:
    ItemButton(StartMenuItemID itemID, int level, const ItemParts& parts = {}, const ItemStyle& style = {})
        : TreeItem(level, parts, style), itemID(itemID) {}

    const StartMenuItemID itemID;

private:
    void OnItemClicked() override;
};

/// Shows a warning while the item on its object has the focus.
class WarningClearData : public Component {
public:
    explicit WarningClearData(Handle<Object> warningGO) : warningGO(warningGO) {}

    void OnRollOver() const { warningGO->SetActive(true); }
    void OnRollOut() const { warningGO->SetActive(false); }

private:
    Handle<Object> warningGO;
};

/// What both layouts of the start menu share: starting, clearing, and the item tree with its keys.
class StartMenuController : public Singleton<StartMenuController>, public StartMenuPort {
public:
    using Items = std::vector<Handle<ItemButton>>;

    /// One of the two layouts.
    struct Layout {
        Handle<Object> holder;
        /// The first level.
        Items items;
        Handle<ItemButton> continueButton;
        Handle<ItemButton> clearDataButton;
        Handle<Text> continueText;
        TrophyTexts trophyTexts;
        /// Canvas units to a menu unit.
        float unit = MENU_UNIT;
    };

    struct Parts {
        Layout mobile;
        Layout desktop;
        /// This edition always has the phone's layout.
        bool isMobile = true;
        Handle<Object> brightnessGO;
        Handle<story::ClockController> clockStayedController;
        Handle<story::ClockController> clockAwayController;
        Handle<Image> blackImage;
        Handle<MenuFader> menuFaderScript;
    };

    explicit StartMenuController(Parts parts) : parts(std::move(parts)) {}

    /// False once the menu is on its way out, and while one of the edition's panels covers it.
    bool HearsKeys() const;

    void DoContinue() const;
    void DoClearData() override;
    void DoUpdateButtonText();

    void OnItemClicked(ItemButton& item);
    void ClickOnCollapsed();
    /// Both record the item as the selected one of the third level.
    void SetDefaultLanguage(Object& item) override;
    void SetDefaultTextSpeed(Object& item) { SetDefaultLanguage(item); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    const Layout& Shown() const { return parts.isMobile ? parts.mobile : parts.desktop; }
    void ShowLayout() const;
    Items GetFirstLevelMenu() const;
    void ClearData();
    void DoFadeIn() const;

    void SelectItem(ItemButton& item);
    void MakeActionItem(ItemButton& item);
    void ActivateCurrentLanguage() const;
    void ActivateCurrentTextSpeed() const;

    void SelectRollOver(int direction);
    void ActionCurrentRollOver();
    void DeselectCurrentRollOver();
    void TryToContinue();
    void SelectFirstChildToRollOver();
    void FocusInColumn(Items column, const Handle<ItemButton>& item);
    void TakeLookOffFocus() const;

    Parts parts;
    bool hasGameStarted = true;
    bool isClearing = false;
    ItemSelection activeItems;
    Items currentColumnItems;
    Handle<ItemButton> itemRollOver;
    int itemRollOverPos = -1;
    bool isContinuedSelected = false;
    /// A release whose press went to a panel is not the menu's.
    bool isReturnHeld = false;
};

/// Closes the item tree.
class ItemMenuCollapser : public Component {
public:
    void OnClick() const;

private:
    void OnCreate() override;
};

} // namespace veyla::menus

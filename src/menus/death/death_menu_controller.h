#pragma once

#include "framework/events/event_manager.h"
#include "menus/common/item_tree.h"
#include "menus/common/menu_item.h"

namespace veyla {
class CanvasGroup;
}

namespace veyla::menus {

class ChapterTitle;
class DeathMenuInputHandler;
class RestartChapterController;

enum class DeathMenuItemID { EXIT = 0, EXIT_YES = 1, EXIT_NO = 2, RESTART = 3, CONTINUE = 4, BACK = 5 };

struct DeathScreenItemClickedEvent : GameStandardEvent {
    DeathMenuItemID itemID = DeathMenuItemID::EXIT;
};

class ItemDeathButton : public TreeItem, public MenuItem {
public:
    /// Art pixels to a menu unit. A child's row is 18 of them high.
    static constexpr float UNIT = 0.5f;

    ItemDeathButton(DeathMenuItemID itemID, int level, const ItemParts& parts);

    void DoRollOver() override { TreeItem::DoRollOver(); }
    void DoRollOut() override { TreeItem::DoRollOut(); }
    void DoClick() override { TreeItem::DoClick(); }

    const DeathMenuItemID itemID;
    /// After the menu has dealt with the click.
    Signal<> clicked;

private:
    void OnItemClicked() override;
};

/// The stepper's title plate, on the same object, which restarts its chapter as soon as it is pressed.
class RestartButton : public Component, public MenuItem {
public:
    RestartButton(Handle<Image> sign, Handle<ChapterTitle> chapterTitle) : sign(sign), chapterTitle(chapterTitle) {}

    void DoRollOver() override;
    void DoRollOut() override;
    void DoClick() override;

private:
    void OnCreate() override;

    Handle<Image> sign;
    Handle<ChapterTitle> chapterTitle;
};

/// The death menu, which restarts the stepper's chapter or leaves for the start menu. Its object has a CanvasGroup.
class DeathMenuController : public Singleton<DeathMenuController> {
public:
    /// Restarting this chapter number, counted from 0, spares the player the photo puzzle.
    static constexpr int PHOTO_PUZZLE_CHAPTER = 21;

    struct Parts {
        Handle<RestartChapterController> restartChapterController;
        /// A black cover, inactive until the player leaves.
        Handle<CanvasGroup> fadeDeathCanvasGroup;
        /// Darkens the scene behind the menu.
        Handle<Image> blackImage;
        /// Shown when a chapter could not be restored.
        Handle<Object> failureNotice;
        Handle<DeathMenuInputHandler> inputHandler;
    };

    explicit DeathMenuController(const Parts& parts) : parts(parts) {}

    void OnItemClicked(ItemDeathButton& item);
    void OnRestartClicked();

private:
    void OnCreate() override;
    void MakeActionItem(DeathMenuItemID itemID);
    void GotoMainMenu();
    void RestartFromChapter(int chapterNumber);
    void OnChapterRestored(int chapterNumber, bool success);
    void StartLeaving();
    void SetCovered(bool covered);

    Parts parts;
    ItemSelection activeItems;
    Tween coverFade;
};

} // namespace veyla::menus

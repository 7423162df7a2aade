#pragma once

#include "menus/common/entries.h"
#include "menus/debug/developer_load.h"
#include "story/achievement.h"

namespace veyla::menus {

/// On an entry of a loader: where it starts the story.
class ItemMobileLoadNode : public Component {
public:
    explicit ItemMobileLoadNode(DeveloperStart start) : start(std::move(start)) {}

    const DeveloperStart start;
};

/// On an entry of the puzzle loader: what it grants.
class ItemMobileCompleteAchievement : public Component {
public:
    explicit ItemMobileCompleteAchievement(story::Achievement achievementID) : achievementID(achievementID) {}

    const story::Achievement achievementID;
};

/// The start menu's chapter loader. Its other entries force the comeback that their id names, until it is closed.
class LoadChapterMobileController : public EntryPanel {
public:
    using EntryPanel::EntryPanel;

    void Deactivate() override;
    void OnClicked(Object& entry) override;

private:
    void OnClickedTimeAwayItem(StartMenuItemID timeAwayID);
    void ForceTimeAway(StartMenuItemID timeAwayID);
};

/// The start menu's loader of puzzles and other scenes, which also grants achievements.
class LoadNodeMobileController : public EntryPanel {
public:
    using EntryPanel::EntryPanel;

    void OnClicked(Object& entry) override;
};

/// These make `panel`, which has PANEL_SIZE and a CanvasGroup, that section. Their entries come from
/// "DebugMenuConfiguration".
LoadChapterMobileController& BuildLoadChapterPanel(Object& panel);
LoadNodeMobileController& BuildLoadNodePanel(Object& panel);

} // namespace veyla::menus

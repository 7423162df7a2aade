/*
 * Fills two sections of the start menu with grids of entries and answers clicks on them. What an
 * entry does depends on the component attached while the panel is built: one holds a start in the
 * story, another an achievement. Entries with neither are absences, known by their id. A start
 * goes through LoadForDeveloper and replaces the save, while an absence changes the stored time
 * away and the forced comeback.
 */
#include "menus/debug/loader_panels.h"

#include "engine/resources/content.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "framework/utilities/utils.h"

#include "menus/debug/debug_menu_controller.h"
#include "menus/settings/game_settings.h"
#include "story/saves/player_prefs_utils.h"
#include "story/time/date_code.h"

namespace veyla::menus {
namespace {

using Entries = std::vector<Handle<ItemContentMobile>>;

// A choice of how long the player was away. With 0 seconds the stored total stays as it is, and
// the entry works through its id alone.
struct Absence {
    StartMenuItemID id;
    const char* label;
    /// Added to the stored total.
    int seconds = 0;
};

/// They share the grid with the chapters, so each says that it is an absence.
constexpr Absence ABSENCES[] = {
    {StartMenuItemID::NO_TIME_AWAY, "Away: as measured"},
    {StartMenuItemID::TIME_AWAY_SHORT, "Away: short", 60},
    {StartMenuItemID::TIME_AWAY_MEDIUM, "Away: medium", 3600},
    {StartMenuItemID::TIME_AWAY_LONG, "Away: long", 86400},
    {StartMenuItemID::TIME_AWAY_EXCESSIVE_1, "Away: excessive 1"},
    {StartMenuItemID::TIME_AWAY_EXCESSIVE_2, "Away: excessive 2"},
    {StartMenuItemID::TIME_AWAY_EXCESSIVE_3, "Away: excessive 3"},
};

/// Four cells to a row.
/// The puzzle loader has six rows to fit where the chapter loader has five.
Object& AddGrid(Object& panel, float cellHeight = 75) {
    // Six rows of 60 take 360 menu units and five of 75 take 375, before the gaps, so both grids
    // need about the same height.
    const Vec2 cellSize = Vec2{187, cellHeight} * MENU_UNIT;
    Object& grid = panel.AddChild("Grid", Placement::Fill());
    grid.Add<GridLayout>(GridSettings{.cellSize = cellSize, .spacing = {2, 2}, .alignment = Alignment::UPPER_CENTRE});
    return grid;
}

Object& AddCell(Object& grid, Entries& entries, const std::string& label,
                StartMenuItemID id = StartMenuItemID::CONTINUE) {
    // CONTINUE, the default id, marks an entry that is not one of the absences; it gets no icon.
    const bool isChoice = id != StartMenuItemID::CONTINUE;
    ItemContentMobile& entry = AddEntry(grid, label, {.size = {1, 1}}, id, {.hasIcon = isChoice, .textSize = 5});
    entry.parts.text->SetText(label);
    entries.emplace_back(entry);
    return entry.GetObject();
}

// Leaves chapterNum empty, in which case LoadForDeveloper stores no count. The chapter loader
// fills it in afterwards.
DeveloperStart StartOf(const story::ChapterConfiguration& chapter) {
    return {chapter.scriptName, chapter.startNode, chapter.storyValues.variables};
}

} // namespace

void LoadChapterMobileController::Deactivate() {
    EntryPanel::Deactivate();
    // Ends the forced comeback. Seconds that clicks have added to the stored total remain.
    ForceTimeAway(StartMenuItemID::NO_TIME_AWAY);
}

void LoadChapterMobileController::OnClicked(Object& entry) {
    // The component is tested before the id, because chapter entries all carry CONTINUE, which is
    // not in ABSENCES.
    if (const auto* chapter = entry.Get<ItemMobileLoadNode>())
        LoadForDeveloper(chapter->start);
    else
        OnClickedTimeAwayItem(IdOf(entry));
}

void LoadChapterMobileController::OnClickedTimeAwayItem(StartMenuItemID timeAwayID) {
    using story::PlayerPrefsUtils;
    // The result is used without a check, so the id must be in ABSENCES. It is, because the
    // entries without a start are built from that table.
    const int seconds = std::ranges::find(ABSENCES, timeAwayID, &Absence::id)->seconds;
    // Clicks add up: "short" and then "medium" make the total 3660 seconds longer.
    PlayerPrefsUtils::StoreTotalTimeAway(story::AddSeconds(PlayerPrefsUtils::RetrieveTotalTimeAway(), seconds));
    ForceTimeAway(timeAwayID);
}

void LoadChapterMobileController::ForceTimeAway(StartMenuItemID timeAwayID) {
    GameSettings::instance->timeAwayForced = timeAwayID;
    // Goes through all the items, so that the earlier choice is deselected as the new one is
    // selected.
    for (const Handle<ItemContentMobile>& item : items) {
        if (item->itemID == timeAwayID)
            item->Select();
        else
            item->Deselect();
    }
}

void LoadNodeMobileController::OnClicked(Object& entry) {
    if (const auto* achievement = entry.Get<ItemMobileCompleteAchievement>())
        story::GrantAchievement(achievement->achievementID);
    else
        LoadForDeveloper(entry.Get<ItemMobileLoadNode>()->start);
}

LoadChapterMobileController& BuildLoadChapterPanel(Object& panel) {
    constexpr const char* LOWEST_TRUST = "-3";
    const auto chapters = story::ScriptableLoadChapter::Read(Content::Table(LOAD_CHAPTER_CONFIGURATION)).chapters;
    Entries entries;
    Object& grid = AddGrid(panel);
    // Two passes list the chapters twice, first as configured and then without trust.
    for (const bool distrusts : {false, true}) {
        for (const story::ChapterConfiguration& chapter : chapters) {
            DeveloperStart start = StartOf(chapter);
            // A script numbered 3 counts 2 chapters as completed. The lower limit keeps number 0
            // from giving -1.
            start.chapterNum = std::max(Utils::GetNumberOnString(chapter.scriptName) - 1, 0);
            if (distrusts)
                for (const std::string_view name : {story::Variables::TRUST_HISTORY, story::Variables::CURRENT_TRUST})
                    start.variables.push_back({std::string(name), LOWEST_TRUST});
            AddCell(grid, entries, distrusts ? chapter.scriptName + ", no trust" : chapter.description)
                .Add<ItemMobileLoadNode>(std::move(start));
        }
    }
    for (const Absence& absence : ABSENCES)
        AddCell(grid, entries, absence.label, absence.id);
    return panel.Add<LoadChapterMobileController>(std::move(entries));
}

LoadNodeMobileController& BuildLoadNodePanel(Object& panel) {
    constexpr std::pair<const char*, story::Achievement> ACHIEVEMENTS[] = {
        {"Grant: lights", story::Achievement::AchievementID_Solve_Puzzle_Lights},
        {"Grant: full moon", story::Achievement::AchievementID_See_Full_Moon},
        {"Grant: test", story::Achievement::Test},
    };
    Entries entries;
    Object& grid = AddGrid(panel, 60);
    const Json& table = Content::Table("DebugMenuConfiguration/LOAD_NODE_CONFIGURATION.json");
    for (const story::ChapterConfiguration& scene : story::ScriptableLoadChapter::Read(table).chapters)
        AddCell(grid, entries, scene.description).Add<ItemMobileLoadNode>(StartOf(scene));
    for (const auto& [label, achievement] : ACHIEVEMENTS)
        AddCell(grid, entries, label).Add<ItemMobileCompleteAchievement>(achievement);
    return panel.Add<LoadNodeMobileController>(std::move(entries));
}

} // namespace veyla::menus

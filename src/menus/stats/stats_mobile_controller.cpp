/*
 * Turns a click on one of three start menu entries into a call to the platform's game service or
 * leaderboards. BuildStatsPanel gives each entry a StartMenuItemID, and OnClicked reads it back to
 * choose the call, so a new entry needs a change in both.
 */
#include "menus/stats/stats_mobile_controller.h"

#include "platform/achievements/leaderboards.h"
#include "platform/device/device.h"
#include "story/saves/player_prefs_utils.h"

namespace veyla::menus {

// An id that matches none of the three branches does nothing.
void StatsMobileController::OnClicked(Object& entry) {
    const StartMenuItemID id = IdOf(entry);
    if (id == StartMenuItemID::GAME_CENTER_ACHIEVEMENTS)
        platform::Device::instance->gameService->ShowAchievements();
    else if (id == StartMenuItemID::GAME_CENTER_LEADERBOARDS)
        platform::Device::instance->gameService->ShowLeaderboards();
    else if (id == StartMenuItemID::REPORT_LEADERBOARD)
        platform::LeaderboardsWrapper::Instance().UpdateAchievement(platform::Leaderboard::Leaderboard_Time_Stayed,
                                                                    story::PlayerPrefsUtils::RetrieveTotalTimeStayed());
}

StatsMobileController& BuildStatsPanel(Object& panel) {
    constexpr Vec2 SIZE{71, 18};
    // Returns a handle, from which std::vector below deduces its element type.
    const auto add = [&](const char* name, Anchor anchor, StartMenuItemID id, const char* term) {
        return Handle<ItemContentMobile>(AddEntry(panel, name, {.anchor = anchor, .size = SIZE}, id, {.term = term}));
    };
    using enum StartMenuItemID;
    return panel.Add<StatsMobileController>(
        std::vector{add("Achievements", Anchor::BOTTOM_LEFT, GAME_CENTER_ACHIEVEMENTS, "Menu/[ACHIEVEMENTS]"),
                    add("Leaderboards", Anchor::BOTTOM, GAME_CENTER_LEADERBOARDS, "Stats/[LEADERBOARDS]"),
                    add("ReportTime", Anchor::BOTTOM_RIGHT, REPORT_LEADERBOARD, "Stats/[REPORT_TIME]")});
}

} // namespace veyla::menus

/*
 * Declares the iOS side of the platform, achievement and leaderboard interfaces, along with a
 * manager that reaches the same game service directly. The platform object starts the login
 * through AchievementsWrapper, once at initialization and again when the menu has loaded.
 */
#pragma once

#include "platform/achievements/achievements.h"
#include "platform/achievements/leaderboards.h"
#include "platform/generic/generic_platform.h"

namespace veyla::platform {

// CheckUserLoggedIn is inherited from GenericPlatform, so the player counts as logged in whether
// or not the game service accepts the login.
class iOSPlatform : public GenericPlatform {
public:
    void Initialize() override;
    void OnMenuFinishedLoading() override { AchievementsWrapper::Instance().Authenticate(); }
};

class iOSAchievements : public IAchievementPlatform {
public:
    void Initialize() override;
    void Authenticate() override;
    std::string GetAchievementId(Achievement achievement) const override;
    /// Always reports the achievement as complete.
    void UpdateAchievement(Achievement achievement, unsigned percent) override;
    // Progress is a percentage, and the id is passed on unchecked, so callers should get it from
    // GetAchievementId.
    void ReportAchievement(const std::string& achievementId, double progress);

private:
    void ProcessAuthentication(bool success);
    void ProcessLoadedAchievements(const std::vector<ServiceAchievement>& achievements);
};

class iOSLeaderboard : public ILeaderboardPlatform {
public:
    // Empty for a value that is not a known board.
    std::string GetLeaderboardId(Leaderboard leaderboard) const override;
    void UpdateLeaderboard(Leaderboard leaderboard, int score) override;
};

/// Score reports and the game service's overlays on an iPhone.
class GameCenterManager : public Singleton<GameCenterManager> {
public:
    static GameCenterManager& GetInstance();

    /// Skipped on other devices and while nobody is authenticated.
    void ReportScore(std::int64_t score, const std::string& leaderBoaedId);
    /// Skipped likewise.
    void ShowLeaderBoard();
    // Has to be started as a routine, since the overlay comes after a delay.
    Routine showAchievementsUI();
    void ProcessAuthentication(bool success);

private:
    void OnStart() override;
    void ProcessLoadedAchievements(const std::vector<ServiceAchievement>& achievements);
};

} // namespace veyla::platform

#pragma once

#include "platform/achievements/achievements.h"
#include "platform/generic/generic_platform.h"

namespace veyla::platform {

/// From Initialize on it always has a user: the game service's, or the local one named Constants::USER_NOT_LOGGED.
class AndroidPlatform : public IGenericPlatform {
public:
    void Initialize() override;
    /// Never Offline: without a network the answer is Unknown.
    OnlineState GetOnlineState() const override;
    void DoRequestLogin() override;
    void DoLogOut();

private:
    void OnAuthenticated(bool success);
};

/// Grants reach no service on Android; they are only recorded in the save.
class AndroidAchievements : public IAchievementPlatform {
public:
    std::string GetAchievementId(Achievement achievement) const override;
    void UpdateAchievement(Achievement, unsigned) override {}
    void ReportAchievement(const std::string& achievementId, double progress);
    void ProcessAuthentication(bool success);
};

namespace DetectAndroidTV {

/// Asks the device each time.
bool isAndroidTV();

} // namespace DetectAndroidTV

} // namespace veyla::platform

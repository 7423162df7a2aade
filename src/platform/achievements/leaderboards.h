#pragma once

#include "platform/global_object.h"

#include <memory>
#include <string>

namespace veyla::platform {

enum class Leaderboard { Leaderboard_Time_Away, Leaderboard_Time_Stayed };

class ILeaderboardPlatform : public Tracked {
public:
    virtual std::string GetLeaderboardId(Leaderboard leaderboard) const = 0;
    virtual void UpdateLeaderboard(Leaderboard leaderboard, int score) = 0;
};

/// Passes scores to the platform's back-end, and drops them where there is none, as on Android.
class LeaderboardsWrapper : public GlobalObject<LeaderboardsWrapper> {
public:
    void Init() override;
    /// Reports a score.
    void UpdateAchievement(Leaderboard leaderboard, int score);

private:
    std::unique_ptr<ILeaderboardPlatform> current;
};

} // namespace veyla::platform

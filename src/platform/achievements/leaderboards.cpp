/*
 * Hands scores to the back-end that Init chose for the platform, or shows the unavailable notice
 * when it chose none.
 */
#include "platform/achievements/leaderboards.h"

#include "engine/core/log.h"
#include "platform/device/service_notice.h"
#include "platform/ios/ios_platform.h"

namespace veyla::platform {
namespace {

// Keeps current set on Xbox and Steam, so a score there ends in a log line instead of the
// unavailable notice.
class GenericLeaderboard : public ILeaderboardPlatform {
public:
    std::string GetLeaderboardId(Leaderboard) const override { return {}; }
    void UpdateLeaderboard(Leaderboard, int) override { Log::Info("UpdateLeaderboard DO NOTHING!!!"); }
};

} // namespace

void LeaderboardsWrapper::Init() {
    const Platform type = Device::Settings().type;
    if (type == Platform::XBOX || type == Platform::STEAM)
        current = std::make_unique<GenericLeaderboard>();
    else if (type == Platform::iOS)
        current = std::make_unique<iOSLeaderboard>();
}

void LeaderboardsWrapper::UpdateAchievement(Leaderboard leaderboard, int score) {
    if (current)
        current->UpdateLeaderboard(leaderboard, score);
    else
        ServiceNotice::SayUnavailable();
}

} // namespace veyla::platform

/*
 * Connects achievements, leaderboards and the overlays to the device's game service. A login is
 * the start of the chain: its answer arrives later in ProcessAuthentication, which on success asks
 * for the achievements, and these are only logged. Reports go straight to the service, and their
 * outcome is logged too, with no second attempt after a failure.
 */
#include "platform/ios/ios_platform.h"

#include "engine/core/log.h"
#include "platform/kept_instance.h"

namespace veyla::platform {
namespace {

constexpr float OVERLAY_DELAY_SECONDS = 2;

// Needs a built device that has a game service, as neither pointer is checked here.
GameService& Service() {
    return *Device::instance->gameService;
}

bool IsAuthenticatedOnIphone() {
    // The device type comes first, so that the service is not touched at all on a device of
    // another type.
    return Device::Settings().type == Platform::iOS && Service().IsAuthenticated();
}

} // namespace

void iOSPlatform::Initialize() {
    // The base forgets the current user, so each run starts without one before the achievements
    // are set up.
    GenericPlatform::Initialize();
    AchievementsWrapper::Instance().Initialize();
}

void iOSAchievements::Initialize() {
    Log::Info("[iOSAchievements] Initialize!!");
    Authenticate();
}

void iOSAchievements::Authenticate() {
    Service().Authenticate({this, &iOSAchievements::ProcessAuthentication});
}

std::string iOSAchievements::GetAchievementId(Achievement achievement) const {
    const AchievementIds* ids = IdsOf(achievement);
    // Test has no counterpart in the service, and an achievement without an entry has no suffix to
    // use; both get the placeholder id. Otherwise the id is the prefix from the settings and the
    // suffix joined as they are: "game." and "first" would give "game.first".
    if (!ids || achievement == Achievement::Test)
        return NO_ACHIEVEMENT_ID;
    return Device::Settings().iosAchievementPrefix + ids->iosSuffix;
}

void iOSAchievements::UpdateAchievement(Achievement achievement, unsigned) {
    const AchievementIds* ids = IdsOf(achievement);
    // The entry may be null, which GetAchievementId below handles for itself; here the log needs
    // its own check.
    Log::Info("[iOSAchievements] UpdateAchievement, achievement {}", ids ? ids->name : NO_ACHIEVEMENT_ID);
    ReportAchievement(GetAchievementId(achievement), AchievementsWrapper::ACHIEVEMENT_COMPLETE_PERCENTAGE);
}

void iOSAchievements::ReportAchievement(const std::string& achievementId, double progress) {
    Log::Info("ReportAchievement achievementId {} progress: {}", achievementId, progress);
    const auto note = [](bool success) {
        Log::Info("{}", success ? "Achievement successful" : "Error en el Achievement");
    };
    Service().ReportProgress(achievementId, progress, {this, note});
}

void iOSAchievements::ProcessAuthentication(bool success) {
    Log::Info("{}", success ? "Authenticated, checking achievements" : "Failed to authenticate");
    if (success)
        Service().LoadAchievements({this, &iOSAchievements::ProcessLoadedAchievements});
}

void iOSAchievements::ProcessLoadedAchievements(const std::vector<ServiceAchievement>& achievements) {
    if (achievements.empty())
        Log::Info("Error: no achievements found");
    else
        Log::Info("Got {} achievements", achievements.size());
}

std::string iOSLeaderboard::GetLeaderboardId(Leaderboard leaderboard) const {
    switch (leaderboard) {
    case Leaderboard::Leaderboard_Time_Away:
        return "time_away";
    case Leaderboard::Leaderboard_Time_Stayed:
        return "time_stayed";
    }
    // Reached only by a value outside the listed boards. As the switch has no default, a compiler
    // can warn when a new board is added without an id.
    return {};
}

void iOSLeaderboard::UpdateLeaderboard(Leaderboard leaderboard, int score) {
    const auto note = [](bool success) { Log::Info("score submission {}", success ? "successful" : "failed"); };
    Service().ReportScore(score, GetLeaderboardId(leaderboard), {this, note});
}

GameCenterManager& GameCenterManager::GetInstance() {
    return KeptInstance<GameCenterManager>("GameCenterManager");
}

void GameCenterManager::ReportScore(std::int64_t score, const std::string& leaderBoaedId) {
    // The empty callback means that the outcome of this report is not logged, unlike that of
    // iOSLeaderboard.
    if (IsAuthenticatedOnIphone())
        Service().ReportScore(score, leaderBoaedId, {});
}

void GameCenterManager::ShowLeaderBoard() {
    if (IsAuthenticatedOnIphone())
        Service().ShowLeaderboards();
}

Routine GameCenterManager::showAchievementsUI() {
    // The overlay is asked for 2 seconds after the routine starts. The list requested after it
    // does not feed the overlay; it only goes to the log.
    co_await Seconds(OVERLAY_DELAY_SECONDS);
    Service().ShowAchievements();
    Service().LoadAchievements({this, &GameCenterManager::ProcessLoadedAchievements});
}

void GameCenterManager::ProcessAuthentication(bool success) {
    Log::Info("{}", success ? "登录成功" : "登录失败");
}

void GameCenterManager::OnStart() {
    // An instance made by GetInstance already sits under the kept root; this also covers one that
    // was added to an object of a scene.
    GetObject().KeepAcrossScenes();
    Log::Info("登录成功");
}

void GameCenterManager::ProcessLoadedAchievements(const std::vector<ServiceAchievement>& achievements) {
    if (achievements.empty())
        Log::Info("后台没有配置成就");
    else
        Log::Info("Got {} achievements", achievements.size());
    for (const ServiceAchievement& achievement : achievements)
        Log::Info(":::::::{}::::{}", achievement.id, achievement.lastReportedDate);
}

} // namespace veyla::platform

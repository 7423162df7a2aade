/*
 * Keeps the current user in step with the Android game service, and gives achievements their ids.
 * A login runs through a callback: DoRequestLogin hands OnAuthenticated to the service, and a
 * success there replaces currentUser, prepares the achievements, announces the login and starts
 * the first load of the game. A logout puts the local user back and announces that. The service is
 * reached through Device::instance, so the device must exist before a login or a report.
 */
#include "platform/android/android_platform.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/reachability.h"
#include "framework/constants.h"
#include "framework/ports.h"
#include "platform/platform_events.h"
#include "platform/platforms_wrapper.h"

namespace veyla::platform {
namespace {

/// The Base64 text of one byte, without its padding.
std::string Base64(std::uint8_t byte) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The upper six bits pick the first character and the lower two, moved up by four, the second:
    // 77 gives 19 and 16, so "TQ".
    return {ALPHABET[byte >> 2], ALPHABET[(byte & 0b11) << 4]};
}

} // namespace

void AndroidPlatform::Initialize() {
    currentUser = User{.name = std::string(Constants::USER_NOT_LOGGED)};
}

OnlineState AndroidPlatform::GetOnlineState() const {
    return Reachability::IsReachable() ? OnlineState::Online : OnlineState::Unknown;
}

void AndroidPlatform::DoRequestLogin() {
    Device::instance->gameService->Authenticate({this, &AndroidPlatform::OnAuthenticated});
}

void AndroidPlatform::DoLogOut() {
    Initialize();
    QueueEvent(LoginChangedEvent{.isLoggedIn = false});
}

void AndroidPlatform::OnAuthenticated(bool success) {
    if (!success) {
        QueueEvent(story::CancelGooglePlayWindowEvent{});
        return;
    }
    const GameService& service = *Device::instance->gameService;
    // An id that does not parse as an integer becomes 0. The user is set before the achievements,
    // the event and the load, so that they find the new one.
    currentUser = User{.Id = ParseInteger(service.UserId()).value_or(0), .name = service.UserName()};
    AchievementsWrapper::Instance().Initialize();
    QueueEvent(LoginChangedEvent{.isLoggedIn = true});
    PlatformsWrapper::instance->DoInitialGameLoading();
}

std::string AndroidAchievements::GetAchievementId(Achievement achievement) const {
    const AchievementIds* ids = IdsOf(achievement);
    return ids ? Device::Settings().androidAchievementPrefix + Base64(ids->androidByte) : NO_ACHIEVEMENT_ID;
}

void AndroidAchievements::ReportAchievement(const std::string& achievementId, double progress) {
    Device::instance->gameService->ReportProgress(achievementId, progress, {});
}

void AndroidAchievements::ProcessAuthentication(bool success) {
    if (success)
        Device::instance->gameService->LoadAchievements({});
    else
        Log::Info("Failed to authenticate");
}

bool DetectAndroidTV::isAndroidTV() {
    const bool television = Device::instance->activity->IsInTelevisionMode();
    ScreenLogPort::Get().Send(television ? "Android TV sí" : "Android TV NO");
    return television;
}

} // namespace veyla::platform

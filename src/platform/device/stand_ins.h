#pragma once

// The far side of each service, as far as this machine can play it. Their public fields say how they answer.

#include "engine/core/component.h"
#include "platform/china/sdk/ios_sdk.h"
#include "platform/device/services.h"

#include <map>
#include <optional>
#include <set>

namespace veyla::platform {

/// A phone and the publisher's SDK on it. It speaks the real protocol, shows a short intermission in place of each
/// rewarded video, and only logs all other requests.
class StandInActivity : public Singleton<StandInActivity>, public AndroidActivity {
public:
    static constexpr float VIDEO_SECONDS = 2;

    explicit StandInActivity(Handle<Object> video) : video(video) {}

    void Call(std::string_view method, int type, const std::string& message) override;
    bool CallFlag(std::string_view method) override;
    bool IsInTelevisionMode() override { return television; }
    Permission CheckPermission(std::string_view) override { return permission; }
    Permission RequestPermission(std::string_view) override { return permission; }

    /// The messages that the game has sent, by type.
    std::map<U8SDK::SendAndroid, std::vector<std::string>> received;
    std::map<std::string, bool, std::less<>> flags{
        {"getVideoFlag", true}, {"getIntersFlag", true}, {"getBigNativeFlag", false}, {"isSupportExit", false}};
    std::string videoResult = U8SDK::REWARDED;
    bool television = false;
    Permission permission = Permission::GRANTED;

private:
    void OnStart() override;
    void OnIosCall(IOSSDKManager::Call call);
    Routine PlayVideo();

    Handle<Object> video;
    RoutineHandle playing;
};

/// A game service to which nobody can log in, unless it is given an account.
class StandInGameService : public Singleton<StandInGameService>, public GameService {
public:
    struct Account {
        std::string id;
        std::string name;
    };

    void Authenticate(Callback<bool> answer) override;
    bool IsAuthenticated() const override { return authenticated; }
    std::string UserId() const override { return account.value_or(Account{}).id; }
    std::string UserName() const override { return account.value_or(Account{}).name; }
    void ReportProgress(const std::string& achievementId, double percent, Callback<bool> answer) override;
    void LoadAchievements(AchievementsAnswer answer) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback<bool> answer) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    std::optional<Account> account;
    std::set<std::string> achieved;

private:
    bool authenticated = false;
};

/// A console that is online and has one user, whom its account picker chooses at once.
class StandInConsole : public Singleton<StandInConsole>, public Console {
public:
    void RequestSignIn(bool allowGuests, std::uint64_t controllerId) override;
    ConsoleUser FindUserById(int userId) override;
    void GetGamerPictureAsync(int userIndex, Callback<int, const std::string&> answer) override;
    ConsoleOnlineState GetOnlineState() const override { return onlineState; }
    std::string PrimaryServiceConfigId() const override { return "00000000-0000-0000-0000-000000000001"; }
    void SetPresenceAsync(int userId, const std::string& serviceConfigId, std::string_view presenceKey) override;
    /// Types the user's name.
    void VirtualKeyboardGetTextAsync(const std::string& defaultText, const std::string& title,
                                     const std::string& description) override;
    void GetAchievementsAsync(const ConsoleUser& user, int titleId, int maxItems, AchievementsAnswer answer) override;
    void UpdateAchievementAsync(const ConsoleUser& user, const std::string& achievementId, unsigned percent,
                                Callback<> done) override;
    /// Uploads the picture that was asked for, which answers the request.
    void RunRenderThreadEvent(int eventId) override;

    void SetOnlineState(ConsoleOnlineState state);

    ConsoleUser onlyUser{.Id = 1, .Index = 0, .UID = "1", .GameDisplayName = "Guest"};
    int signInResult = SUCCESS;
    int pictureResult = SUCCESS;
    int pictureRequests = 0;
    bool refusesAchievements = false;
    int achievementUpdates = 0;
    std::set<std::string> achieved;

private:
    ConsoleOnlineState onlineState = ConsoleOnlineState::ONLINE;
    Callback<int, const std::string&> pictureAnswer;
};

} // namespace veyla::platform

#pragma once

// What the game needs of the services around it. On this machine the stand-ins answer; a port brings the real ones.
// All answers come on the main thread, in a later frame than the question.

#include "engine/core/callback.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::platform {

enum class Permission { DENIED, GRANTED, SHOULD_ASK };

/// The application's Android activity, behind which the publisher's SDK sits. A call that fails throws.
class AndroidActivity {
public:
    virtual void Call(std::string_view method, int type, const std::string& message) = 0;
    virtual bool CallFlag(std::string_view method) = 0;
    virtual bool IsInTelevisionMode() = 0;
    virtual Permission CheckPermission(std::string_view name) = 0;
    /// Returns when the player has answered the system's dialog.
    virtual Permission RequestPermission(std::string_view name) = 0;

protected:
    ~AndroidActivity() = default;
};

struct ServiceAchievement {
    std::string id;
    bool achieved = false;
    std::string lastReportedDate;
};

using AchievementsAnswer = Callback<const std::vector<ServiceAchievement>&>;

/// A phone's game service: its account, achievements and leaderboards.
class GameService {
public:
    virtual void Authenticate(Callback<bool> answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Callback<bool> answer) = 0;
    virtual void LoadAchievements(AchievementsAnswer answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback<bool> answer) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;

protected:
    ~GameService() = default;
};

struct ConsoleUser {
    /// The number in a sign-in notice when the player chose nobody.
    static constexpr int NOBODY = -1;

    int Id = NOBODY;
    int Index = 0;
    std::string UID;
    std::string GameDisplayName;
};

enum class ConsoleOnlineState { UNKNOWN, OFFLINE, ONLINE };

/// The console's plug-ins for users, utilities, text systems and achievements.
class Console {
public:
    static constexpr int SUCCESS = 0;
    static constexpr std::uint64_t ANY_CONTROLLER = ~std::uint64_t{0};

    virtual void RequestSignIn(bool allowGuests, std::uint64_t controllerId) = 0;
    /// Throws when there is no such user.
    virtual ConsoleUser FindUserById(int userId) = 0;
    /// Answers with a result code and, on success, the name of the sprite that shows the user.
    virtual void GetGamerPictureAsync(int userIndex, Callback<int, const std::string&> answer) = 0;
    virtual ConsoleOnlineState GetOnlineState() const = 0;
    virtual std::string PrimaryServiceConfigId() const = 0;
    virtual void SetPresenceAsync(int userId, const std::string& serviceConfigId, std::string_view presenceKey) = 0;
    virtual void VirtualKeyboardGetTextAsync(const std::string& defaultText, const std::string& title,
                                             const std::string& description) = 0;
    virtual void GetAchievementsAsync(const ConsoleUser& user, int titleId, int maxItems,
                                      AchievementsAnswer answer) = 0;
    virtual void UpdateAchievementAsync(const ConsoleUser& user, const std::string& achievementId, unsigned percent,
                                        Callback<> done) = 0;
    /// The users plug-in's function for the thread that draws.
    virtual void RunRenderThreadEvent(int eventId) = 0;

    Signal<int> userSignedIn;
    /// A result code and the user's number.
    Signal<int, int> signInCompleted;
    Signal<int> signOutStarted;
    /// The user's number, and whether the user was added.
    Signal<int, bool> usersChanged;
    Signal<ConsoleOnlineState> onlineStateChanged;
    /// Whether the player completed the entry, and the text.
    Signal<bool, const std::string&> keyboardClosed;
    /// The users plug-in wants RunRenderThreadEvent called with this number.
    Signal<int> renderThreadEventRequired;

protected:
    ~Console() = default;
};

/// A component that native code can call by name.
class NativeMessageReceiver {
public:
    /// False when it has no such method.
    virtual bool OnNativeMessage(std::string_view method, const std::string& argument) = 0;

protected:
    ~NativeMessageReceiver() = default;
};

/// How native code reaches the game: the call is made between frames, and is lost if no such object is active then.
void SendNativeMessage(std::string objectName, std::string method, std::string argument);

} // namespace veyla::platform

#pragma once

#include "platform/achievements/achievements.h"
#include "platform/generic/generic_platform.h"

namespace veyla::platform {

/// Holds the console's signed-in user. A login loads that user's save; a sign-out goes back to the first scene.
class XboxPlatform : public IGenericPlatform {
public:
    static constexpr std::string_view PRESENCE_KEY_CONNECTING = "connecting";

    explicit XboxPlatform(Handle<Console> console);

    static OnlineState CreateOnlineState(ConsoleOnlineState state);

    void Initialize() override {}
    OnlineState GetOnlineState() const override { return CreateOnlineState(console->GetOnlineState()); }
    bool IsVirtualKeyboardNeeded() const override { return true; }
    void DoRequestLogin() override;
    void DoShowKeyboard(Handle<TextField> field, const std::string& title, const std::string& subtitle,
                        const std::string& defaultText) override;

    /// The name of the sprite that shows the user; empty until it has loaded.
    const std::string& GamerPic() const { return gamerPic; }

private:
    void OnUserSignInComplete(int resultType, int userId);
    void OnUserSignOutStarted(int id);
    void OnUsersChanged(int id, bool wasAdded);
    void OnOnlineStateChanged(ConsoleOnlineState state);
    void OnVirtualKeyboardInput(bool completed, const std::string& resultData);
    void UsersManager_OnRenderThreadEventRequestRequired(int eventId);

    bool IsCurrentUser(int id) const { return currentUser && currentUser->Id == id; }
    void DoLoginUser(int userId);
    void UserLoggedIn(const ConsoleUser& user);
    void OnCurrentUserLoggedOut(bool alreadyLoggedOut);
    void GetUserPic();
    void OnUserPic(int resultCode, const std::string& picture);
    void ResetUserPic();
    void SetPresence(std::string_view presenceKey);

    Handle<Console> console;
    Handle<TextField> inputField;
    std::string gamerPic;
    int retryGetUserPic = 0;
    Tween pictureRetry;
};

class XboxAchievements : public IAchievementPlatform {
public:
    void Initialize() override { QueryUser(); }
    std::string GetAchievementId(Achievement achievement) const override;
    void UpdateAchievement(Achievement achievement, unsigned percent) override;
    /// As of the last query, which follows each login and each update.
    int GetAchievementsCompleted() const override { return totalAchievements; }

private:
    void QueryUser();
    void OnAchievements(const std::vector<ServiceAchievement>& achievements);

    int totalAchievements = 0;
};

/// Leaves the story for another scene, as after a sign-out or a lost controller.
void LeaveForScene(int scene);

} // namespace veyla::platform

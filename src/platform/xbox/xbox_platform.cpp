/*
 * Turns the console's signals into the state of one signed-in user and into game events. A login
 * stores the user, fetches the picture, presence, stats and achievements, and then has
 * PlatformsWrapper load the save. A sign-out undoes this in a fixed order and returns to the
 * splash scene, from where the start-up begins again. The achievements part reads the same user
 * through the wrapper, sends updates to the console and then queries the total afresh. Most
 * console calls are asynchronous and answer through callbacks.
 */
#include "platform/xbox/xbox_platform.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/text_field.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/constants.h"
#include "framework/scene_change/scene_events.h"
#include "platform/achievements/stats.h"
#include "platform/platform_events.h"
#include "platform/platforms_wrapper.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/persistent_data_controller.h"

#include <algorithm>

namespace veyla::platform {
namespace {

// Retries come on top of the first request: four requests at most, with 5 seconds before each of
// the last three.
constexpr int PICTURE_RETRIES = 3;
constexpr float PICTURE_RETRY_SECONDS = 5;
constexpr float MUSIC_FADE_SECONDS = 1;

// Empty when nobody is signed in, and also when the user carries no console user, so callers need
// only one test.
std::optional<ConsoleUser> SignedInUser() {
    const std::optional<User>& user = PlatformsWrapper::instance->platform->GetCurrentUser();
    return user ? user->platformUser : std::nullopt;
}

} // namespace

XboxPlatform::XboxPlatform(Handle<Console> console) : console(console) {
    // A login can be reported by both of the first two signals. DoLoginUser ignores a user who is
    // already current, so the second report does not load the save again.
    console->userSignedIn.Connect(this, &XboxPlatform::DoLoginUser);
    console->signInCompleted.Connect(this, &XboxPlatform::OnUserSignInComplete);
    console->signOutStarted.Connect(this, &XboxPlatform::OnUserSignOutStarted);
    console->usersChanged.Connect(this, &XboxPlatform::OnUsersChanged);
    console->onlineStateChanged.Connect(this, &XboxPlatform::OnOnlineStateChanged);
    console->keyboardClosed.Connect(this, &XboxPlatform::OnVirtualKeyboardInput);
    console->renderThreadEventRequired.Connect(this, &XboxPlatform::UsersManager_OnRenderThreadEventRequestRequired);
}

OnlineState XboxPlatform::CreateOnlineState(ConsoleOnlineState state) {
    switch (state) {
    case ConsoleOnlineState::OFFLINE:
        return OnlineState::Offline;
    case ConsoleOnlineState::ONLINE:
        return OnlineState::Online;
    default:
        return OnlineState::Unknown;
    }
}

void XboxPlatform::DoRequestLogin() {
    console->RequestSignIn(true, Console::ANY_CONTROLLER);
}

void XboxPlatform::DoShowKeyboard(Handle<TextField> field, const std::string& title, const std::string& subtitle,
                                  const std::string& defaultText) {
    // The console's answer brings only the text, so the field is kept here until
    // OnVirtualKeyboardInput puts it into the event.
    inputField = field;
    console->VirtualKeyboardGetTextAsync(defaultText, title, subtitle);
    QueueEvent(VirtualKeyboardStatusChangedEvent{.opened = true});
}

void XboxPlatform::OnUserSignInComplete(int resultType, int userId) {
    if (resultType == Console::SUCCESS)
        DoLoginUser(userId);
    else
        Log::Warning("The console's sign-in failed with result {}", resultType);
}

void XboxPlatform::OnUserSignOutStarted(int id) {
    // Once this has run there is no current user, so a later usersChanged for the same id no
    // longer matches and the log-out is not done twice.
    if (IsCurrentUser(id))
        OnCurrentUserLoggedOut(false);
}

void XboxPlatform::OnUsersChanged(int id, bool) {
    if (IsCurrentUser(id))
        OnCurrentUserLoggedOut(true);
}

void XboxPlatform::OnOnlineStateChanged(ConsoleOnlineState state) {
    QueueEvent(OnlineStateChangedEvent{.state = CreateOnlineState(state)});
    // The event goes out for every state, but a sign-in is asked for only when the console is
    // online and nobody is signed in.
    if (state == ConsoleOnlineState::ONLINE && !currentUser)
        DoRequestLogin();
}

void XboxPlatform::OnVirtualKeyboardInput(bool completed, const std::string& resultData) {
    // The text is queued before the closing, and a cancelled entry carries an empty text whatever
    // the console returned.
    QueueEvent(VirtualKeyboardEnterTextEvent{
        .inputField = inputField, .cancelled = !completed, .text = completed ? resultData : ""});
    QueueEvent(VirtualKeyboardStatusChangedEvent{.opened = false});
}

// The engine draws on the main thread, and has no drawing under way between frames.
void XboxPlatform::UsersManager_OnRenderThreadEventRequestRequired(int eventId) {
    Application::Post({this, [this, eventId] { console->RunRenderThreadEvent(eventId); }});
}

void XboxPlatform::DoLoginUser(int userId) {
    if (IsCurrentUser(userId))
        return;
    // An id that stands for no user opens the sign-in again and loads nothing yet; the next
    // sign-in signal comes back here.
    if (userId == ConsoleUser::NOBODY) {
        DoRequestLogin();
        return;
    }
    // A user who cannot be found is only logged, and the save is still retrieved afterwards. If
    // nobody is current then, the wrapper stays in its scene instead of loading the next one.
    try {
        UserLoggedIn(console->FindUserById(userId));
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
    }
    PlatformsWrapper::instance->DoInitialGameLoading();
}

void XboxPlatform::UserLoggedIn(const ConsoleUser& user) {
    // The user is stored first, because GetUserPic and SetPresence below read it and do nothing
    // without one.
    currentUser = User{.Id = user.Id, .name = user.GameDisplayName, .platformUser = user};
    ResetUserPic();
    GetUserPic();
    SetPresence(PRESENCE_KEY_CONNECTING);
    StatsWrapper::Instance().GetUserStats();
    AchievementsWrapper::Instance().Initialize();
}

// Needs a current user, which both callers check with IsCurrentUser. The stats take the Id before
// the user is reset, and the save is closed before its storage is reset. SafeQuit runs only while
// the sign-out is still under way, not once the user has already gone.
void XboxPlatform::OnCurrentUserLoggedOut(bool alreadyLoggedOut) {
    StatsWrapper::Instance().OnCurrentUserLoggedOut(currentUser->Id);
    ResetUserPic();
    if (!alreadyLoggedOut)
        story::PersistentDataController::instance->SafeQuit();
    story::PersistenceWrapper::instance->ResetStorage();
    currentUser.reset();
    LeaveForScene(Constants::SPLASH_LOADING);
}

void XboxPlatform::GetUserPic() {
    // The picture is asked for by the user's Index, not by the Id that the rest of the class
    // compares.
    if (const std::optional<ConsoleUser> user = SignedInUser())
        console->GetGamerPictureAsync(user->Index, {this, &XboxPlatform::OnUserPic});
}

void XboxPlatform::OnUserPic(int resultCode, const std::string& picture) {
    if (resultCode == Console::SUCCESS)
        gamerPic = picture;
    else if (retryGetUserPic++ < PICTURE_RETRIES)
        pictureRetry = Tweens::DelayedCall(PICTURE_RETRY_SECONDS, this, {this, &XboxPlatform::GetUserPic}).Unscaled();
}

// Run at login and at log-out. Killing the planned retry keeps a request made for one user from
// firing again after another has signed in.
void XboxPlatform::ResetUserPic() {
    gamerPic.clear();
    retryGetUserPic = 0;
    pictureRetry.Kill();
}

void XboxPlatform::SetPresence(std::string_view presenceKey) {
    if (currentUser)
        console->SetPresenceAsync(currentUser->Id, console->PrimaryServiceConfigId(), presenceKey);
}

std::string XboxAchievements::GetAchievementId(Achievement achievement) const {
    const AchievementIds* ids = IdsOf(achievement);
    // An achievement without an entry in the table gets NO_ACHIEVEMENT_ID instead of a null
    // access.
    return ids ? ids->xbox : NO_ACHIEVEMENT_ID;
}

void XboxAchievements::UpdateAchievement(Achievement achievement, unsigned percent) {
    if (const std::optional<ConsoleUser> user = SignedInUser())
        Device::instance->console->UpdateAchievementAsync(*user, GetAchievementId(achievement), percent,
                                                          {this, &XboxAchievements::QueryUser});
}

void XboxAchievements::QueryUser() {
    if (const std::optional<ConsoleUser> user = SignedInUser())
        Device::instance->console->GetAchievementsAsync(*user, Device::Settings().xboxTitleId,
                                                        AchievementsWrapper::MAX_ACHIEVEMENTS,
                                                        {this, &XboxAchievements::OnAchievements});
}

void XboxAchievements::OnAchievements(const std::vector<ServiceAchievement>& achievements) {
    // The list may hold achievements still in progress, so only those marked as achieved are
    // counted; of five with two achieved, the total is 2.
    totalAchievements = static_cast<int>(std::ranges::count_if(achievements, &ServiceAchievement::achieved));
    Log::Info("totalAchievements {}", totalAchievements);
    AchievementsWrapper::Instance().OnTotalAchievementsUpdateEvent({totalAchievements});
}

void LeaveForScene(int scene) {
    // The scene change is requested by an event, while the music is told directly to stop, with a
    // transition of one second.
    QueueEvent(ChangeSceneEvent(scene));
    GeneralAudioHolder::instance->StopMusicWithTransition(MusicTransitionTypes::FADE_IN_FADE_OUT, MUSIC_FADE_SECONDS);
}

} // namespace veyla::platform

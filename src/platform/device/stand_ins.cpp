/*
 * Plays the far side of the phone SDK, the game service and the console, so that the game's
 * requests get their answers on this machine. Requests come in through the virtual methods or, on
 * iOS, through the signal of IOSSDKManager; answers go back as native messages, posted callbacks
 * or signals. The public fields steer the outcome and can be changed between requests. Completed
 * achievements stay in memory, in one set for the game service and another for the console.
 */
#include "platform/device/stand_ins.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/resources/json.h"
#include "platform/device/device.h"
#include "platform/device/service_notice.h"

#include <stdexcept>

namespace veyla::platform {
namespace {

constexpr unsigned COMPLETE_PERCENT = 100;

bool IsIos() {
    return Device::Settings().type == Platform::iOS;
}

// The type travels as its number, and msg is written even when there is no text, so a login
// arrives as {"type": n, "msg": ""}.
void SendToGame(U8SDK::FromAndroid type, const std::string& message = {}) {
    const Json json = Json::Object({{"type", static_cast<int>(type)}, {"msg", message}});
    SendNativeMessage(U8SDK::RECEIVER_OBJECT, U8SDK::RECEIVER_METHOD, json.Write());
}

// On iOS the result is the argument of a method called by name; elsewhere it is a type inside the
// JSON that goes to the SDK's one receiver method.
void ReportLogin() {
    if (IsIos())
        SendNativeMessage(IosOmbrelCallBack::OBJECT_NAME, "LogoInCallBack", IosOmbrelCallBack::LOGIN_SUCCEEDED);
    else
        SendToGame(U8SDK::FromAndroid::LoginSuccess);
}

/// Answers between frames, as the real services do.
template <class Answer, class... Values>
void AnswerLater(Answer answer, Values... values) {
    // The closure holds copies, because the caller's values are gone by the time it runs. A list
    // of achievements is therefore the state at the time of the question, not of the answer.
    Application::Post({&Application::Current(), [=] { answer(values...); }});
}

// The set hands out its ids sorted and without duplicates, so the list does not show the order in
// which they were achieved. The date of each entry stays empty.
std::vector<ServiceAchievement> ListOf(const std::set<std::string>& achieved) {
    std::vector<ServiceAchievement> list;
    for (const std::string& id : achieved)
        list.push_back({.id = id, .achieved = true});
    return list;
}

} // namespace

// The messages arrive after all of this frame's starts, by which time their receiver exists.
void StandInActivity::OnStart() {
    // A phone opens its browser or its store; this device has neither, and says so in their place.
    Application::SetLinksAnsweredInPlace(true);
    Application::UrlOpened().Connect(this, [](const std::string&) { ServiceNotice::SayUnavailable(); });
    // On iOS requests reach this object through the signal, so it has to be connected here; on
    // other devices the game calls Call directly and first hears that the SDK is ready.
    if (IsIos())
        IOSSDKManager::Instance().called.Connect(this, &StandInActivity::OnIosCall);
    else
        SendToGame(U8SDK::FromAndroid::InitSDKSuccessful);
    // The login is reported on both kinds of device without waiting for a request; a later Login
    // request reports it again.
    ReportLogin();
}

void StandInActivity::Call(std::string_view method, int type, const std::string& message) {
    if (method != U8SDK::ACTIVITY_METHOD)
        throw std::invalid_argument(fmt::format("The activity has no method {}", method));
    Log::Info("SDK request: type {}, payload \"{}\"", type, message);

    // Any number is accepted: one that matches no branch below is still logged and stored under
    // its type, and gets no answer.
    const auto request = static_cast<U8SDK::SendAndroid>(type);
    received[request].push_back(message);
    if (request == U8SDK::SendAndroid::Login)
        ReportLogin();
    else if (request == U8SDK::SendAndroid::ShowRewardedVideo)
        playing = Start(PlayVideo());
    else if (request == U8SDK::SendAndroid::OpenMoreGame)
        ServiceNotice::SayUnavailable();
}

bool StandInActivity::CallFlag(std::string_view method) {
    const auto flag = flags.find(method);
    if (flag == flags.end())
        throw std::invalid_argument(fmt::format("The activity has no method {}", method));
    // A name that is not in flags throws above instead of counting as false, so a new flag has to
    // be added to the map before the game asks for it.
    return flag->second;
}

void StandInActivity::OnIosCall(IOSSDKManager::Call call) {
    Log::Info("iOS SDK request {}", static_cast<int>(call));
    if (call == IOSSDKManager::Call::LOGIN)
        ReportLogin();
    else if (call == IOSSDKManager::Call::SHOW_VIDEO)
        playing = Start(PlayVideo());
}

Routine StandInActivity::PlayVideo() {
    // Read before the first wait, while playing still names the previous video, since the caller
    // assigns the new handle only after Start returns. Two requests in one frame thus play in
    // turn, 2 seconds each, instead of sharing the one video object.
    const RoutineHandle earlier = playing;
    co_await NextFrame();
    co_await earlier;

    video->SetActive(true);
    Application::PauseChanged().Emit(true);
    co_await UnscaledSeconds(VIDEO_SECONDS);
    video->SetActive(false);
    Application::PauseChanged().Emit(false);

    // The result goes out after the video is hidden and the pause is lifted, and videoResult is
    // read only now, so a change made during the video still counts.
    if (IsIos())
        SendNativeMessage(IosOmbrelCallBack::OBJECT_NAME, "ShowVideoCallBack", videoResult);
    else
        SendToGame(U8SDK::FromAndroid::onResult, videoResult);
}

void StandInGameService::Authenticate(Callback<bool> answer) {
    // The account is looked at only here. One that is set later has no effect on IsAuthenticated
    // until the next call, and one that is removed logs the player out at the next call.
    authenticated = account.has_value();
    Log::Info("Game service: login {}", authenticated ? "succeeded" : "failed");
    if (!authenticated)
        ServiceNotice::SayUnavailable();
    AnswerLater(answer, authenticated);
}

void StandInGameService::ReportProgress(const std::string& achievementId, double percent, Callback<bool> answer) {
    // Partial progress is not kept: 99.5 stores nothing, though a logged-in player still gets true
    // as the answer. Reporting 100 twice leaves one entry.
    if (authenticated && percent >= COMPLETE_PERCENT)
        achieved.insert(achievementId);
    AnswerLater(answer, authenticated);
}

void StandInGameService::LoadAchievements(AchievementsAnswer answer) {
    AnswerLater(answer, ListOf(achieved));
}

void StandInGameService::ReportScore(std::int64_t score, const std::string& leaderboardId, Callback<bool> answer) {
    Log::Info("Game service: score {} on {}", score, leaderboardId);
    AnswerLater(answer, authenticated);
}

void StandInGameService::ShowAchievements() {
    Log::Info("Game service: the achievements overlay");
    ServiceNotice::SayUnavailable();
}

void StandInGameService::ShowLeaderboards() {
    Log::Info("Game service: the leaderboards overlay");
    ServiceNotice::SayUnavailable();
}

void StandInConsole::RequestSignIn(bool, std::uint64_t) {
    // The result is read when the post runs, not when sign-in is requested. The user's number is
    // sent along even if the result is a failure, so listeners have to look at the result first.
    Application::Post({this, [this] { signInCompleted.Emit(signInResult, onlyUser.Id); }});
}

ConsoleUser StandInConsole::FindUserById(int userId) {
    if (userId != onlyUser.Id)
        throw std::out_of_range(fmt::format("The console has no user {}", userId));
    return onlyUser;
}

void StandInConsole::GetGamerPictureAsync(int, Callback<int, const std::string&> answer) {
    pictureAnswer = std::move(answer);
    // The answer is stored before the signal goes out, because a listener may call
    // RunRenderThreadEvent from within it. The number ties the two halves together: after a second
    // request only event 2 is answered, with the second callback, and event 1 is ignored.
    renderThreadEventRequired.Emit(++pictureRequests);
}

void StandInConsole::RunRenderThreadEvent(int eventId) {
    if (eventId == pictureRequests)
        pictureAnswer(pictureResult, "platform/emblems/guest");
}

void StandInConsole::SetPresenceAsync(int userId, const std::string&, std::string_view presenceKey) {
    Log::Info("Console: the presence of user {} is {}", userId, presenceKey);
}

void StandInConsole::VirtualKeyboardGetTextAsync(const std::string&, const std::string&, const std::string&) {
    Application::Post({this, [this] { keyboardClosed.Emit(true, onlyUser.GameDisplayName); }});
}

void StandInConsole::GetAchievementsAsync(const ConsoleUser&, int, int, AchievementsAnswer answer) {
    AnswerLater(answer, ListOf(achieved));
}

void StandInConsole::UpdateAchievementAsync(const ConsoleUser&, const std::string& achievementId, unsigned percent,
                                            Callback<> done) {
    // Counts refused and partial updates too. The caller cannot tell them apart either, as done
    // carries no result and is called in each case.
    ++achievementUpdates;
    if (!refusesAchievements && percent >= COMPLETE_PERCENT)
        achieved.insert(achievementId);
    AnswerLater(done);
}

void StandInConsole::SetOnlineState(ConsoleOnlineState state) {
    // Stored before the signal, so that a listener that asks GetOnlineState sees the new state.
    // Setting the same state again still notifies.
    onlineState = state;
    onlineStateChanged.Emit(state);
}

} // namespace veyla::platform

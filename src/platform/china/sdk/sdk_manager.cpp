/*
 * Filters the game's requests by the SDK's flags and the store channel, and acts on resumes. A
 * resume first serves a login that is still due; otherwise it may show an advert, governed by a
 * flag that each resume sets and that a rewarded video clears. Creation makes the SDK's receiver
 * and connects the pause signal and the ReturnGame event that this depends on.
 */
#include "platform/china/sdk/sdk_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "platform/china/sdk/sdk_callback.h"
#include "platform/china/sdk/sdk_interface.h"
#include "platform/device/device.h"
#include "platform/kept_instance.h"

namespace veyla::platform {
namespace {

constexpr float LOGIN_RETRY_SECONDS = 2.5f;

U8SDKInterface& Sdk() {
    return U8SDKInterface::Instance();
}

PelVersion Channel() {
    return Device::Settings().channel;
}

bool IsLoginDue() {
    const U8SDKCallback& receiver = U8SDKCallback::InitCallback();
    return !receiver.IsLogin && receiver.IsShowLogin;
}

} // namespace

SDKManager& SDKManager::Instance() {
    return KeptInstance<SDKManager>("SDKManager");
}

void SDKManager::Login() {
    if (U8SDKCallback::InitCallback().IsLogin)
        Log::Debug("玩家已经登录");
    else
        Sdk().Login();
}

bool SDKManager::IsInterFlag() const {
    return Sdk().getIntersFlag();
}

bool SDKManager::IsVideoFlag() const {
    return Sdk().getVideoFlag();
}

void SDKManager::ShowInters2() {
    if (IsInterFlag())
        Sdk().ShowInters();
}

void SDKManager::ShowSplash() {
    Sdk().ShowSplash();
}

void SDKManager::ShowBanner(const std::string& msg) {
    // On Is233 only the first banner passes, as nothing sets CanShowBanner back to true. On other
    // channels the flag is not touched.
    if (Channel() != PelVersion::Is233 || std::exchange(CanShowBanner, false))
        Sdk().ShowBanner(msg);
}

void SDKManager::HidenBanner() {
    Sdk().HideBanner();
}

void SDKManager::ShowReward() {
    if (!IsVideoFlag())
        return;
    // Comes before the request, so that the resume advert is already disarmed when the video
    // pauses the game.
    ClientEvents().DispatchClientEvent(ClientEventType::ReturnGame);
    Sdk().ShowReward();
}

void SDKManager::ShowReward(Callback<> onRewarded) {
    const auto grant = [onRewarded = std::move(onRewarded)](const std::string& code) {
        if (code == U8SDK::REWARDED)
            onRewarded();
    };
    // Set before the request, so that the result finds this handler. It ignores any code but "1".
    Sdk().OnRewardVideo = {this, grant};
    ShowReward();
}

void SDKManager::showBigNative() {
    if (Sdk().getBigNativeFlag())
        Sdk().showBigNative();
}

void SDKManager::QueryGameDate(const std::string& url) {
    Sdk().queryGameData(url);
}

void SDKManager::OpenMoreGame() {
    Sdk().OpenMoreGame();
}

void SDKManager::UmEvent(const std::string& eventStr) {
    Sdk().UmengEvent(eventStr);
}

void SDKManager::Exit() {
    Sdk().Exit();
}

void SDKManager::OnCreate() {
    U8SDKCallback::InitCallback();
    Application::PauseChanged().Connect(this, &SDKManager::OnPauseChanged);
    // Not later: its first use may be the request for a video.
    ClientEvents().RegisterClientEventListener(ClientEventType::ReturnGame, this);
}

void SDKManager::OnUpdate() {
    if (Device::Settings().type != story::Platform::ANDROID)
        return;
    for (const Key key : {Key::ESCAPE, Key::HOME})
        if (Input::KeyPressed(key))
            Exit();
}

// The resume that ends a rewarded video must not bring another advert.
void SDKManager::OnClientEventHandler(ClientEventType, const ClientEventParams&) {
    if (bool* armed = ResumeAdvertArmed())
        *armed = false;
}

void SDKManager::OnPauseChanged(bool paused) {
    if (paused)
        return;
    // A due login takes the whole resume: no advert is shown and its flag is left alone.
    if (IsLoginDue()) {
        Restart(cor, RetryLogin());
        return;
    }
    bool* armed = ResumeAdvertArmed();
    // Shows the advert if the flag was set, and sets it either way. On IsXiaoMi it starts true, so
    // the first resume brings an interstitial. On IsOppo and IsVivo it starts false, so the first
    // resume only arms it and the second brings a splash. After a rewarded video one resume is
    // skipped in the same way.
    if (armed && std::exchange(*armed, true))
        Channel() == PelVersion::IsXiaoMi ? ShowInters2() : ShowSplash();
}

// Returns the flag itself, not its value, because the callers also change it.
bool* SDKManager::ResumeAdvertArmed() {
    switch (Channel()) {
    case PelVersion::IsXiaoMi:
        return &timerTool.IsFirstShowInters;
    case PelVersion::IsOppo:
    case PelVersion::IsVivo:
        return &timerTool.IsFirstShowSplash;
    default:
        return nullptr;
    }
}

Routine SDKManager::RetryLogin() {
    co_await Seconds(LOGIN_RETRY_SECONDS);
    // Checked again because the login may have been reported during the wait.
    if (IsLoginDue())
        Login();
}

} // namespace veyla::platform

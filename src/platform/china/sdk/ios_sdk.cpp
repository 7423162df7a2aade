/*
 * Passes login requests to the iOS SDK and turns its named messages into the calls that
 * U8SDKCallback also makes for Android messages. Logins and logouts are stored in the preferences
 * before they are relayed. A failed login, a logout and a finished video also raise a tip.
 */
#include "platform/china/sdk/ios_sdk.h"

#include "engine/core/log.h"
#include "engine/resources/preferences.h"
#include "platform/china/client_events.h"
#include "platform/china/sdk/sdk_callback.h"
#include "platform/kept_instance.h"

namespace veyla::platform {
namespace {

constexpr int LOGGED_IN = 100;
constexpr int LOGGED_OUT = 0;

void StoreLoginState(int state) {
    Preferences::SetInt("Logo", state);
    Preferences::Flush();
}

void ShowTip(std::string tip) {
    ClientEvents().DispatchClientEvent(ClientEventType::ShowTip, {std::move(tip)});
}

} // namespace

IOSSDKManager& IOSSDKManager::Instance() {
    return KeptInstance<IOSSDKManager>("IOSSDKManager");
}

void SDKInterfaceIOS::Login() {
    IOSSDKManager::Instance().PelSDKLogin();
    Log::Debug("Asked the iOS SDK for a login");
}

void IosOmbrelCallBack::LogoInCallBack(const std::string& msg) {
    if (msg == LOGIN_SUCCEEDED) {
        StoreLoginState(LOGGED_IN);
        U8SDKCallback::InitCallback().OnLoginSuccess();
    } else {
        // The stored login state stays as it was; only a success or a logout writes it.
        U8SDKCallback::InitCallback().OnLoginFail();
        ShowTip("登录失败");
    }
}

void IosOmbrelCallBack::LogoOutCallBack() {
    StoreLoginState(LOGGED_OUT);
    U8SDKCallback::InitCallback().OnLoginOut();
    ShowTip("登出");
}

void IosOmbrelCallBack::ShowVideoCallBack() {
    // The message brings no result code, so the rewarded one is supplied here for handlers that
    // compare against it.
    U8SDKCallback::InitCallback().OnRewardVideo(U8SDK::REWARDED);
    ShowTip("播放激励视频回调");
}

bool IosOmbrelCallBack::OnNativeMessage(std::string_view method, const std::string& argument) {
    if (method == "LogoInCallBack")
        LogoInCallBack(argument);
    else if (method == "LogoOutCallBack")
        LogoOutCallBack();
    else if (method == "ShowVideoCallBack")
        ShowVideoCallBack();
    else
        return false;
    // Reached only when one of the three names matched.
    return true;
}

} // namespace veyla::platform

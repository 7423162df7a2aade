#pragma once

#include "platform/device/services.h"
#include "platform/global_object.h"

#include <string>
#include <string_view>

namespace veyla::platform {

/// The message protocol of the publisher's SDK.
namespace U8SDK {

enum class SendAndroid {
    InitSDK = 0,
    Login = 1,
    ShowInterVideo = 3,
    BannerAD = 4,
    ShowRewardedVideo = 5,
    Exit = 8,
    ShowSplash = 11,
    queryGameData = 12,
    OpenMoment = 13,
    HideBanner = 14,
    getBigNativeFlag = 15,
    hideBigNative = 16,
    checkBigNative = 17,
    OpenMoreGame = 18,
    showBigNative = 19,
    UmCustomEvent = 20,
};

enum class FromAndroid {
    InitSDKSuccessful = 0,
    InitSDKFail = 1,
    LoginSuccess = 2,
    LoginFail = 3,
    Exit = 4,
    onResult = 7,
    onResourceResult = 8,
    LogOut = 9,
    onSwitchAccount = 10,
};

inline constexpr const char* ACTIVITY_METHOD = "ReciveMessageFromOmbrel";
inline constexpr const char* RECEIVER_OBJECT = "PelReceive";
inline constexpr const char* RECEIVER_METHOD = "recieveMessageFromAndroid";
/// The result code of a video that was watched to its end.
inline constexpr const char* REWARDED = "1";

} // namespace U8SDK

/// The game's side of the publisher's SDK. Requests go through SDKManager; answers come to the slots below.
class U8SDKInterface : public Tracked {
public:
    /// The iOS implementation on iOS, otherwise the Android one.
    static U8SDKInterface& Instance();

    virtual void Login() = 0;
    virtual void ShowBanner(const std::string& msg) = 0;
    virtual void ShowInters() = 0;
    virtual void ShowReward() = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual bool getIntersFlag() = 0;
    virtual bool getVideoFlag() = 0;
    virtual bool isSupportExit() = 0;

    // Only the Android SDK has these.
    void HideBanner() { Send(U8SDK::SendAndroid::HideBanner); }
    void ShowSplash() { Send(U8SDK::SendAndroid::ShowSplash); }
    void Exit() { Send(U8SDK::SendAndroid::Exit); }
    void queryGameData(const std::string& url) { Send(U8SDK::SendAndroid::queryGameData, url); }
    void Openforum() { Send(U8SDK::SendAndroid::OpenMoment); }
    void showBigNative() { Send(U8SDK::SendAndroid::showBigNative); }
    void hideBigNative() { Send(U8SDK::SendAndroid::hideBigNative); }
    void checkBigNative() { Send(U8SDK::SendAndroid::checkBigNative); }
    void OpenMoreGame() { Send(U8SDK::SendAndroid::OpenMoreGame); }
    void UmengEvent(const std::string& name) { Send(U8SDK::SendAndroid::UmCustomEvent, name); }

    // Each slot holds one handler, which the next assignment replaces. A handler whose owner is gone is not called.
    Callback<const std::string&> OnRewardVideo;
    Callback<> OnInitSDKSuccessful;
    Callback<> OnInitSDKFail;
    Callback<> OnLoginSuccess;
    Callback<> OnLoginFail;
    Callback<> OnLoginOut;
    Callback<> OnSwitchAccount;
    Callback<const std::string&> OnResourceResult;

protected:
    void Send(U8SDK::SendAndroid type, const std::string& msg = {}) { SendMessageToAndroid(type, msg); }

private:
    virtual void SendMessageToAndroid(U8SDK::SendAndroid type, const std::string& msg) = 0;
};

/// Turns each operation into a call of the activity. A call that fails is logged and has no effect.
class SDKInterfaceAndroid : public U8SDKInterface {
public:
    explicit SDKInterfaceAndroid(Handle<AndroidActivity> activity) : jo(activity) {}

    void Login() override { Send(U8SDK::SendAndroid::Login); }
    void ShowBanner(const std::string& msg) override { Send(U8SDK::SendAndroid::BannerAD, msg); }
    void ShowInters() override { Send(U8SDK::SendAndroid::ShowInterVideo); }
    void ShowReward() override { Send(U8SDK::SendAndroid::ShowRewardedVideo); }
    bool getBigNativeFlag() override { return ReadFlag("getBigNativeFlag"); }
    bool getIntersFlag() override { return ReadFlag("getIntersFlag"); }
    bool getVideoFlag() override { return ReadFlag("getVideoFlag"); }
    bool isSupportExit() override { return ReadFlag("isSupportExit"); }

private:
    void SendMessageToAndroid(U8SDK::SendAndroid type, const std::string& msg) override;
    bool ReadFlag(std::string_view method);

    Handle<AndroidActivity> jo;
};

} // namespace veyla::platform

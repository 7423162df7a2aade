/*
 * Puts the iOS SDK behind the interface that the Android one also implements. Login and the three
 * kinds of advert become values of one signal, and answers come back later through a separate
 * receiver, as a method name with a text argument.
 */
#pragma once

#include "engine/core/component.h"
#include "platform/china/sdk/sdk_interface.h"

namespace veyla::platform {

/// The place of the calls into the publisher's iOS SDK. Whatever plays that SDK listens to `called`.
class IOSSDKManager : public Singleton<IOSSDKManager> {
public:
    enum class Call { LOGIN, SHOW_BANNER, SHOW_INTERS, SHOW_VIDEO };

    static IOSSDKManager& Instance();

    void PelSDKLogin() { called.Emit(Call::LOGIN); }
    void PelSdkShowBanner() { called.Emit(Call::SHOW_BANNER); }
    void PelSdkShowInters() { called.Emit(Call::SHOW_INTERS); }
    void PelSdkShowVideo() { called.Emit(Call::SHOW_VIDEO); }

    Signal<Call> called;
};

class SDKInterfaceIOS : public U8SDKInterface {
public:
    void Login() override;
    // The banner's message is dropped, because the signal carries only the kind of call.
    void ShowBanner(const std::string&) override { IOSSDKManager::Instance().PelSdkShowBanner(); }
    void ShowInters() override { IOSSDKManager::Instance().PelSdkShowInters(); }
    void ShowReward() override { IOSSDKManager::Instance().PelSdkShowVideo(); }
    // With false here, SDKManager::showBigNative stops before it sends anything.
    bool getBigNativeFlag() override { return false; }
    // This flag and the next are constant, so SDKManager does not hold back interstitials or
    // rewarded videos on iOS.
    bool getIntersFlag() override { return true; }
    bool getVideoFlag() override { return true; }
    bool isSupportExit() override { return true; }

private:
    // The base class sends HideBanner, ShowSplash and its other Android operations through here,
    // so on iOS they do nothing.
    void SendMessageToAndroid(U8SDK::SendAndroid, const std::string&) override {}
};

/// Receives the iOS SDK's answers, and outlives scenes.
class IosOmbrelCallBack : public Singleton<IosOmbrelCallBack>, public NativeMessageReceiver {
public:
    static constexpr const char* OBJECT_NAME = "IosOmbrelCallBack";
    static constexpr const char* LOGIN_SUCCEEDED = "200";

    void LogoInCallBack(const std::string& msg);
    void LogoOutCallBack();
    /// Every finished video counts as rewarded.
    void ShowVideoCallBack();

private:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
    bool OnNativeMessage(std::string_view method, const std::string& argument) override;
};

} // namespace veyla::platform

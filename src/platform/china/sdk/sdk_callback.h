#pragma once

#include "engine/core/component.h"
#include "platform/device/services.h"

#include <string>

namespace veyla::platform {

/// Receives the SDK's messages and relays them to the handlers of U8SDKInterface.
class U8SDKCallback : public Singleton<U8SDKCallback>, public NativeMessageReceiver {
public:
    /// The receiver, made on first use. Messages sent before that are lost.
    static U8SDKCallback& InitCallback();

    /// Takes `{"type": 7, "msg": "1"}`, where the type may be a text too. Anything else is logged and dropped.
    void recieveMessageFromAndroid(const std::string& data);
    void Dowork(int type, const std::string& msg);

    void OnInitSDKSuccessful();
    void OnInitSDKFail();
    void OnLoginSuccess();
    void OnLoginFail();
    void OnLoginOut();
    void OnSwitchAccount();
    void OnResourceResult(const std::string& msg);
    void OnRewardVideo(const std::string& code);

    /// The SDK has reported a login in this run.
    bool IsLogin = false;
    /// Set while the SDK's login is due; SDKManager then asks for it again after each resume.
    bool IsShowLogin = false;

private:
    bool OnNativeMessage(std::string_view method, const std::string& argument) override;
};

/// Installs the handlers for the SDK's start-up reports, once a run.
class FirstIn : public Singleton<FirstIn> {
private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace veyla::platform

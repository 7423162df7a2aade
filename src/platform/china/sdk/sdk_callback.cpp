/*
 * Decodes the SDK's JSON messages and calls the matching handler slot of U8SDKInterface. A message
 * passes from OnNativeMessage through parsing to Dowork, which picks the relay by its type number.
 * The iOS callbacks enter at the relays directly. FirstIn fills the login and start-up slots and
 * resets the login flag.
 */
#include "platform/china/sdk/sdk_callback.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/json.h"
#include "platform/china/sdk/sdk_interface.h"
#include "platform/kept_instance.h"

namespace veyla::platform {
namespace {

// Makes 7 and "7" the same text, so that a type or a message may arrive as either.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.String() : value.Write();
}

U8SDKInterface& Sdk() {
    return U8SDKInterface::Instance();
}

} // namespace

U8SDKCallback& U8SDKCallback::InitCallback() {
    return KeptInstance<U8SDKCallback>(U8SDK::RECEIVER_OBJECT);
}

bool U8SDKCallback::OnNativeMessage(std::string_view method, const std::string& argument) {
    if (method != U8SDK::RECEIVER_METHOD)
        return false;
    recieveMessageFromAndroid(argument);
    return true;
}

void U8SDKCallback::recieveMessageFromAndroid(const std::string& data) {
    // Text that does not parse becomes an empty Json and is then dropped by the check below.
    const Json message = Json::Parse(data).value_or(Json());
    const std::optional<int> type = ParseInteger(TextOf(message["type"]));
    // The message is required even for types that ignore it: type 2 with a null msg is dropped,
    // not taken as a login.
    if (!type || message["msg"].IsNull()) {
        Log::Error("Dropped a malformed SDK message: {}", data);
        return;
    }
    Dowork(*type, TextOf(message["msg"]));
}

void U8SDKCallback::Dowork(int type, const std::string& msg) {
    using enum U8SDK::FromAndroid;
    Log::Debug("SDK message {} received", type);
    // The cast accepts any int. A number without a case, such as 5, falls out of the switch to the
    // warning, since every case returns.
    switch (static_cast<U8SDK::FromAndroid>(type)) {
    case InitSDKSuccessful:
        return OnInitSDKSuccessful();
    case InitSDKFail:
        return OnInitSDKFail();
    case LoginSuccess:
        return OnLoginSuccess();
    case LoginFail:
        return OnLoginFail();
    // A known type that needs no action, so it returns before the warning.
    case Exit:
        return;
    case onResult:
        return OnRewardVideo(msg);
    case onResourceResult:
        return OnResourceResult(msg);
    case LogOut:
        return OnLoginOut();
    case onSwitchAccount:
        return OnSwitchAccount();
    }
    Log::Warning("Dropped an SDK message of the unknown type {}", type);
}

void U8SDKCallback::OnInitSDKSuccessful() {
    Sdk().OnInitSDKSuccessful();
}

void U8SDKCallback::OnInitSDKFail() {
    Sdk().OnInitSDKFail();
}

void U8SDKCallback::OnLoginSuccess() {
    // Without a handler the login is not recorded either, and IsLogin keeps its value.
    if (!Sdk().OnLoginSuccess)
        return;
    Sdk().OnLoginSuccess();
    IsLogin = true;
}

void U8SDKCallback::OnLoginFail() {
    Sdk().OnLoginFail();
}

void U8SDKCallback::OnLoginOut() {
    Sdk().OnLoginOut();
}

void U8SDKCallback::OnSwitchAccount() {
    Sdk().OnSwitchAccount();
}

void U8SDKCallback::OnResourceResult(const std::string& msg) {
    Sdk().OnResourceResult(msg);
}

void U8SDKCallback::OnRewardVideo(const std::string& code) {
    Sdk().OnRewardVideo(code);
}

void FirstIn::OnCreate() {
    const auto noteLogin = [] {
        U8SDKCallback::InitCallback().IsLogin = true;
        Log::Debug("The SDK has logged in");
    };
    // The handlers belong to this object and are called only while it lives, which is why OnStart
    // keeps it across scenes.
    Sdk().OnLoginSuccess = {this, noteLogin};
    Sdk().OnLoginFail = {this, [] { Log::Error("The SDK could not log in"); }};
    Sdk().OnInitSDKSuccessful = {this, [] { Log::Debug("The SDK has started"); }};
    Sdk().OnInitSDKFail = {this, [] { Log::Debug("The SDK could not start"); }};
}

void FirstIn::OnStart() {
    // This also makes the receiver if nothing has used it yet.
    U8SDKCallback::InitCallback().IsLogin = false;
    GetObject().KeepAcrossScenes();
}

} // namespace veyla::platform

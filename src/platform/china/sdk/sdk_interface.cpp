/*
 * Holds the one SDK implementation, picked by the device's platform, and carries the Android
 * requests to the activity. Device must exist before the first use, because the choice reads its
 * settings and activity.
 */
#include "platform/china/sdk/sdk_interface.h"

#include "engine/core/log.h"
#include "platform/china/sdk/ios_sdk.h"
#include "platform/device/device.h"

namespace veyla::platform {
namespace {

std::unique_ptr<U8SDKInterface> ChooseSdk() {
    if (Device::Settings().type == story::Platform::iOS)
        return std::make_unique<SDKInterfaceIOS>();
    return std::make_unique<SDKInterfaceAndroid>(Device::instance->activity);
}

struct SdkOfTheRun : GlobalObject<SdkOfTheRun> {
    std::unique_ptr<U8SDKInterface> sdk = ChooseSdk();
};

} // namespace

U8SDKInterface& U8SDKInterface::Instance() {
    return *SdkOfTheRun::Instance().sdk;
}

void SDKInterfaceAndroid::SendMessageToAndroid(U8SDK::SendAndroid type, const std::string& msg) {
    Guarded([&] { jo->Call(U8SDK::ACTIVITY_METHOD, static_cast<int>(type), msg); });
}

bool SDKInterfaceAndroid::ReadFlag(std::string_view method) {
    // Stays false if the call fails, so a failed getVideoFlag means that SDKManager requests no
    // video.
    bool flag = false;
    Guarded([&] { flag = jo->CallFlag(method); });
    return flag;
}

} // namespace veyla::platform

#pragma once

#include "engine/core/component.h"
#include "platform/device/services.h"
#include "story/saves/platform_link.h"

#include <string>

namespace veyla::platform {

using story::OnlineState;
using story::Platform;
using story::PlatformError;

/// The Android store that a build is for.
enum class PelVersion { IsXiaoMi, IsOppo, IsVivo, Is233 };

struct PlatformSettings {
    /// Reads all but the first two from "ScriptedData/PlatformSettings.json".
    static PlatformSettings Load(Platform type, std::string holidayServer);

    Platform type = Platform::ANDROID;
    /// A scheme and host, or empty for none.
    std::string holidayServer;
    PelVersion channel = PelVersion::IsXiaoMi;
    std::string privacyPolicyUrl;
    std::string userAgreementUrl;
    std::string storeUrl;
    std::string androidAchievementPrefix;
    std::string iosAchievementPrefix;
    int xboxTitleId = 0;
};

/// What the game runs on: the build's settings and the services around it.
class Device : public Singleton<Device> {
public:
    Device(PlatformSettings settings, Handle<AndroidActivity> activity, Handle<GameService> gameService,
           Handle<Console> console)
        : activity(activity), gameService(gameService), console(console), settings(std::move(settings)) {}

    static const PlatformSettings& Settings() { return instance->settings; }

    const Handle<AndroidActivity> activity;
    const Handle<GameService> gameService;
    const Handle<Console> console;

private:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }

    PlatformSettings settings;
};

} // namespace veyla::platform

/*
 * Picks the device platform and runs the road from the splash to the first playable scene.
 * Initialize starts the platform and asks for the saved data; the answer arrives in
 * OnRetrievedSavedData, which announces it and loads the scene. A console with nobody signed in
 * stops there, and a later login enters the same road again through DoInitialGameLoading.
 * InternetConnectionStatus stands apart and polls the network each frame.
 */
#include "platform/platforms_wrapper.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/net/reachability.h"
#include "framework/constants.h"
#include "platform/android/android_platform.h"
#include "platform/ios/ios_platform.h"
#include "platform/xbox/xbox_platform.h"
#include "story/saves/persistence_wrapper.h"
#include "story/saves/player_prefs_utils.h"

#include <array>

namespace veyla::platform {
namespace {

constexpr float DELAYED_LOAD_SECONDS = 5;

// The enum's value is the index, so the names must keep the order of Platform's values, and a new
// value needs a name here.
std::string_view NameOf(Platform type) {
    constexpr std::array NAMES{"XBOX", "PS4", "iOS", "ANDROID", "STEAM", "SWITCH"};
    return NAMES[static_cast<std::size_t>(type)];
}

} // namespace

void PlatformsWrapper::Initialize() {
    Log::Info("Initialize platformType: {}", NameOf(platformType));
    platform->Initialize();
    DoInitialGameLoading();
}

void PlatformsWrapper::DoInitialGameLoading() {
    Log::Info("DoInitialGameLoading platform.CheckUserLoggedIn() {}", platform->CheckUserLoggedIn());
    LoadCloudSave();
}

void PlatformsWrapper::LoadInitialScene() {
    Log::Info(">>> LoadInitialScene <<<");
    Scenes::Load(Constants::INITIAL);
}

void PlatformsWrapper::LoadCloudSave() {
    story::PersistenceWrapper::instance->RetrieveSavedData({this, &PlatformsWrapper::OnRetrievedSavedData});
}

void PlatformsWrapper::OpenCloudSave() {
    story::PersistenceWrapper::instance->SaveToNewCloudSlot();
}

void PlatformsWrapper::OnSavedDataFromCloud(bool fromCloud) {
    Log::Info(">>> OnSavedDataFromCloud fromCloud: {}", fromCloud);
    if (fromCloud)
        LoadInitialScene();
}

Routine PlatformsWrapper::LoadSceneAfterSeconds() {
    co_await Seconds(DELAYED_LOAD_SECONDS);
    LoadInitialScene();
}

// The callback is taken by value, so the coroutine's frame keeps its own copy.
Routine PlatformsWrapper::PerformAsync(Callback<> action) {
    action();
    co_await NextFrame();
}

void PlatformsWrapper::DoShowCursor(bool visible) const {
    Application::SetCursorVisible(visible && !IsXBOX());
}

void PlatformsWrapper::OnCreate() {
    GetObject().KeepAcrossScenes();
    // The platform is made before the port is connected, because OnMenuStartedLoading uses it
    // without a check.
    SetupPlatforms();
    Connect(this);
}

void PlatformsWrapper::SetupPlatforms() {
    platformType = Device::Settings().type;
    switch (platformType) {
    case Platform::ANDROID:
        platform = std::make_unique<AndroidPlatform>();
        break;
    case Platform::iOS:
        platform = std::make_unique<iOSPlatform>();
        break;
    case Platform::XBOX:
        platform = std::make_unique<XboxPlatform>(Device::instance->console);
        break;
    // Platforms without a class of their own, such as STEAM, share the generic one.
    default:
        platform = std::make_unique<GenericPlatform>();
    }
}

void PlatformsWrapper::OnRetrievedSavedData() {
    Log::Info(">>> PUNTO DE SALIDA!");
    story::PlayerPrefsUtils::StoreFlagIsPlaying(false);
    // Set before the event and the scene load, so whoever reacts to either already sees the data
    // as retrieved.
    isDataRetrieved = true;
    QueueEvent(story::UserDataRetrievedEvent{});
    if (!IsXBOX() || isUserLoggedIn())
        LoadInitialScene();
}

void InternetConnectionStatus::OnUpdate() {
    const bool reachable = Reachability::IsReachable();
    // The empty optional equals neither true nor false, so the first frame reports even when
    // offline. The exchange stores the new state first, and DoCallBack therefore passes on the new
    // value: empty, true, true, false gives reports on the first, second and fourth reading only.
    if (std::exchange(hasConnection, reachable) == reachable)
        return;
    DoCallBack();
    QueueEvent(story::InternetConnectionStatusEvent{.hasConnection = reachable});
}

} // namespace veyla::platform

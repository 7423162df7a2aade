#pragma once

#include "framework/ports.h"
#include "platform/generic/generic_platform.h"
#include "story/ports.h"
#include "story/saves/platform_link.h"

#include <memory>

namespace veyla::platform {

/// The platform front: the game's way to the device platform, and the road from the splash's end to scene 1.
class PlatformsWrapper : public Singleton<PlatformsWrapper>, public MenuHookPort {
public:
    /// Called by the splash when it has faded out.
    void Initialize();
    /// Retrieves the saved data and then, whatever the answer, loads scene 1. Only a console on which nobody is signed
    /// in stays in the first scene, where a user is chosen.
    void DoInitialGameLoading();
    void LoadInitialScene();
    /// Retrieves the saved data again, and so runs the rest of the start-up road again.
    void LoadCloudSave();
    void OpenCloudSave();
    void OnSavedDataFromCloud(bool fromCloud);
    void OnPermissionCallback() { LoadInitialScene(); }
    Routine LoadSceneAfterSeconds();
    /// Runs the action at once, and ends a frame later.
    static Routine PerformAsync(Callback<> action);
    void OnMenuStartedLoading() override { platform->OnMenuFinishedLoading(); }

    bool isUserLoggedIn() const { return platform->CheckUserLoggedIn(); }
    bool IsXBOX() const { return platformType == Platform::XBOX; }
    bool IsSTEAM() const { return platformType == Platform::STEAM; }
    /// The console never shows one.
    void DoShowCursor(bool visible) const;

    std::unique_ptr<IGenericPlatform> platform;
    Platform platformType = Platform::ANDROID;
    /// True from the first answer of a retrieval on.
    bool isDataRetrieved = false;

private:
    void OnCreate() override;
    void SetupPlatforms();
    void OnRetrievedSavedData();
};

/// Reports the network's state on its first frame and at every change: to its callback, then by an event.
class InternetConnectionStatus : public Singleton<InternetConnectionStatus> {
public:
    void SetCallback(Callback<bool> newCallback) { callback = std::move(newCallback); }
    bool GetConnection() const { return hasConnection.value_or(false); }
    void DoCallBack() const { callback(GetConnection()); }

private:
    void OnUpdate() override;

    std::optional<bool> hasConnection;
    Callback<bool> callback;
};

} // namespace veyla::platform

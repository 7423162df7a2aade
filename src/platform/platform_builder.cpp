#include "platform/platform_builder.h"

#include "platform/achievements/achievements.h"
#include "platform/achievements/trophy_controller.h"
#include "platform/android/android_permissions.h"
#include "platform/android/android_platform.h"
#include "platform/china/age/age_panels.h"
#include "platform/china/sdk/sdk_callback.h"
#include "platform/china/sdk/sdk_manager.h"
#include "platform/device/service_notice.h"
#include "platform/device/stand_ins.h"
#include "platform/ios/ios_platform.h"
#include "platform/notice.h"
#include "platform/platform_filters.h"
#include "platform/platforms_wrapper.h"
#include "platform/xbox/xbox_views.h"

namespace veyla::platform {
namespace {

// Holds only once PlatformsWrapper exists and has picked its platform, since nothing here checks
// for either.
IGenericPlatform& CurrentPlatform() {
    return *PlatformsWrapper::instance->platform;
}

/// Answers what the layers below ask of this one.
class PlatformPorts : public Component,
                      public InterstitialPort,
                      public story::AchievementsPort,
                      public story::AdvertsPort,
                      public story::DevicePort,
                      public story::SavePlatformPort {
    void OnCreate() override {
        InterstitialPort::Connect(this);
        AchievementsPort::Connect(this);
        AdvertsPort::Connect(this);
        DevicePort::Connect(this);
        SavePlatformPort::Connect(this);
    }

    void ShowInters2() override { SDKManager::Instance().ShowInters2(); }
    void ShowReward(const Callback<std::string>& onResult) override {
        static_assert(std::string_view(U8SDK::REWARDED) == REWARDED,
                      "the SDK's result codes are passed on as they are");
        // The receiver is set before the advert is asked for, so a result that comes back at once
        // still finds it. A second request replaces the receiver of the first.
        U8SDKInterface::Instance().OnRewardVideo = {this, onResult};
        SDKManager::Instance().ShowReward();
    }
    void UmEvent(const std::string& eventName) override { SDKManager::Instance().UmEvent(eventName); }

    void UpdateAchievement(Achievement achievement, unsigned percent) override {
        AchievementsWrapper::Instance().UpdateAchievement(achievement, percent);
    }
    void CheckMogulAchievement() override {
        AchievementsWrapper& achievements = AchievementsWrapper::Instance();
        achievements.CheckMogulAchievement(achievements.GetAchievementsCompleted());
    }

    bool IsVirtualKeyboardNeeded() const override { return CurrentPlatform().IsVirtualKeyboardNeeded(); }
    bool IsPlayedWithGamepad() const override {
        return PlatformsWrapper::instance->IsXBOX() || DetectAndroidTV::isAndroidTV();
    }

    OnlineState GetOnlineState() const override { return CurrentPlatform().GetOnlineState(); }
    bool CheckUserLoggedIn() const override { return CurrentPlatform().CheckUserLoggedIn(); }
    // With nobody signed in this is the Id of a default User, so the caller gets a number in
    // either case.
    int CurrentUserId() const override { return CurrentPlatform().GetCurrentUser().value_or(User{}).Id; }
    void PerformAsync(const Callback<>& action) override { Start(PlatformsWrapper::PerformAsync(action)); }
    void DoLogOut() override {
        // On a platform that is not an AndroidPlatform the cast gives null, and the log-out does
        // nothing.
        if (auto* android = dynamic_cast<AndroidPlatform*>(&CurrentPlatform()))
            android->DoLogOut();
    }
};

Object& AddIntermission(Object& parent) {
    Object& canvas = AddPixelCanvas(parent, "Intermission", CanvasOrder::ADVERT).GetObject();
    AddImage(canvas, "Cover", Placement::Fill(), {.color = palette::WELL});
    AddMovingPicture(canvas, "Projector", {.position = {0, 12}}, "platform/intermission", 12);
    skin::AddLabel(canvas, "Caption", {.position = {0, -46}, .size = {200, 12}}, "Edition/[INTERMISSION]",
                   skin::HEADING);
    // Starts inactive, so that the cover does not lie over the first scene before an advert is
    // due.
    canvas.SetActive(false);
    return canvas;
}

void AddDevice(Object& scene, const PlatformSettings& settings) {
    Object& device = scene.AddChild("Device");
    BuildServiceNotice(device);
    auto& activity = device.Add<StandInActivity>(AddIntermission(device));
    auto& gameService = device.Add<StandInGameService>();
    // The console is added within the call's arguments, so it exists, like the activity and the
    // game service, before the Device is constructed.
    device.Add<Device>(settings, activity, gameService, device.Add<StandInConsole>());
}

} // namespace

void BuildPlatform(Object& scene, const PlatformSettings& settings) {
    AddDevice(scene, settings);

    Object& front = scene.AddChild("PlatformsWrapper");
    front.Add<PlatformsWrapper>();
    front.Add<InternetConnectionStatus>();
    front.Add<PlatformPorts>();
    front.Add<TrophyController>();

    scene.AddChild("FirstIn").Add<FirstIn>();
    BuildAgeCheck(scene);
    // The panels are built on every platform, and the filter destroys them at the start wherever
    // the settings do not say Android.
    BuildPermissionPanels(scene).Add<PlatformActivator>(std::vector{Platform::ANDROID});
    // These are chosen while building, from the settings passed in, so on other platforms they are
    // not created at all.
    if (settings.type == Platform::iOS) {
        scene.AddChild(IosOmbrelCallBack::OBJECT_NAME).Add<IosOmbrelCallBack>();
        scene.AddChild("GameCenterManager").Add<GameCenterManager>();
    } else if (settings.type == Platform::XBOX) {
        BuildXboxWarning(scene);
    }
}

} // namespace veyla::platform

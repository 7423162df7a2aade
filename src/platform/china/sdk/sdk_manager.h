#pragma once

#include "engine/core/component.h"
#include "platform/china/client_events.h"

#include <string>

namespace veyla::platform {

/// The game's one way to the publisher's SDK: adverts, reports and the exit. Every request returns at once.
///
/// It is made on first use. Only from then on does the back key reach the SDK and a resume bring an advert.
class SDKManager : public Singleton<SDKManager>, public IClientEventListener {
public:
    static SDKManager& Instance();

    void Login();
    bool IsInterFlag() const;
    bool IsVideoFlag() const;
    /// An interstitial, if the SDK has one.
    void ShowInters2();
    void ShowSplash();
    void ShowBanner(const std::string& msg);
    void HidenBanner();
    /// A rewarded video, if the SDK has one. The result goes to U8SDKInterface::OnRewardVideo.
    void ShowReward();
    /// Asks for a rewarded video in place of any earlier requester; `onRewarded` is called if it is watched to its end.
    void ShowReward(Callback<> onRewarded);
    void showBigNative();
    void QueryGameDate(const std::string& url);
    void OpenMoreGame();
    /// Reports a custom event.
    void UmEvent(const std::string& eventStr);
    void Exit();

private:
    /// Whether the next resume may show the store channel's advert.
    struct TimerTool {
        bool IsFirstShowSplash = false;
        bool IsFirstShowInters = true;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;
    void OnPauseChanged(bool paused);
    /// Null on the channels that show nothing on resume.
    bool* ResumeAdvertArmed();
    Routine RetryLogin();

    TimerTool timerTool;
    RoutineHandle cor;
    bool CanShowBanner = true;
};

} // namespace veyla::platform

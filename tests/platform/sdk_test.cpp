#include "engine/resources/preferences.h"
#include "platform/china/sdk/sdk_callback.h"
#include "platform/china/sdk/sdk_manager.h"
#include "platform/device/stand_ins.h"
#include "support/game_test.h"

namespace veyla::platform {
namespace {

using U8SDK::SendAndroid;

class SdkTest : public GameTest {
protected:
    // The manager comes into being with this Instance() call, so the game runs for a moment before
    // it and again after it.
    void StartWithManager() {
        Walk("wait 0.1");
        SDKManager::Instance();
        Walk("wait 0.1");
    }

    // Doubled braces are literal ones in fmt, so "Oppo" gives {"channel": "Oppo"}. A game already
    // running needs a relaunch to pick it up.
    void OnChannel(std::string_view channel) {
        content.Write("ScriptedData/PlatformSettings.json", fmt::format(R"({{"channel": "{}"}})", channel));
    }

    void RequestVideo() {
        SDKManager::Instance().ShowReward({&SDKManager::Instance(), [this] { ++rewards; }});
    }

    // Counts messages of the current activity. The count starts afresh with a relaunch, which the
    // channel test relies on.
    static std::size_t Sent(SendAndroid type) { return StandInActivity::instance->received[type].size(); }

    int rewards = 0;
};

TEST_F(SdkTest, AVideoRewardsOnceLaterAndBringsNoSecondAdvert) {
    StartWithManager();
    RequestVideo();
    // The reward must not come from inside the request itself; it waits for the video to finish.
    EXPECT_EQ(rewards, 0);
    Walk("see \"intermission\" 1\ngone \"intermission\" 3\nwait 1");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Sent(SendAndroid::ShowInterVideo), 0U);

    // The count was still 0 after the video, so both interstitials here belong to the two real
    // absences.
    Walk("away 5\nwait 1\naway 5\nwait 1");
    EXPECT_EQ(Sent(SendAndroid::ShowInterVideo), 2U);
}

TEST_F(SdkTest, ASkippedOrMissingVideoRewardsNothing) {
    StartWithManager();
    // With the result "0" the video is requested but earns nothing. Without the flag method the
    // second request ends in an error and sends nothing, so the total stays at 1.
    StandInActivity::instance->videoResult = "0";
    RequestVideo();
    Walk("wait 3");

    StandInActivity::instance->flags.erase("getVideoFlag");
    RequestVideo();
    Walk("wait 3");
    EXPECT_EQ(errors.Take("no method getVideoFlag"), 1U);
    EXPECT_EQ(Sent(SendAndroid::ShowRewardedVideo), 1U);
    EXPECT_EQ(rewards, 0);
}

TEST_F(SdkTest, TheStoreChannelPacesSplashesAndBanners) {
    const std::tuple<const char*, std::size_t, std::size_t> cases[] = {{"Oppo", 2, 2}, {"Vivo", 2, 2}, {"233", 0, 1}};
    for (const auto& [channel, splashes, banners] : cases) {
        OnChannel(channel);
        Relaunch();
        StartWithManager();
        // Three short absences yield two splashes on Oppo and Vivo, not three, and none on 233,
        // where the second banner request is also held back.
        Walk("away 1\naway 1\naway 1");
        SDKManager::Instance().ShowBanner("top");
        SDKManager::Instance().ShowBanner("top");
        EXPECT_EQ(Sent(SendAndroid::ShowSplash), splashes) << channel;
        EXPECT_EQ(Sent(SendAndroid::BannerAD), banners) << channel;
        EXPECT_EQ(Sent(SendAndroid::ShowInterVideo), 0U) << channel;
    }
}

TEST_F(SdkTest, TheBackKeyReachesTheSdkOnlyOnceTheManagerExistsAndQuitsNothing) {
    Walk("key Escape");
    EXPECT_EQ(Sent(SendAndroid::Exit), 0U);
    StartWithManager();
    // Both keys arrive as Exit messages, hence 2, and leaving is up to the SDK: the game itself
    // keeps running.
    Walk("key Escape\nkey Home\nwait 0.1");
    EXPECT_EQ(Sent(SendAndroid::Exit), 2U);
    EXPECT_FALSE(Player().HasQuit());
}

TEST_F(SdkTest, MalformedAndUnknownMessagesAreDropped) {
    Walk("wait 0.1");
    U8SDKCallback& receiver = U8SDKCallback::InitCallback();
    // The flag starts out true, so it is cleared here; otherwise the login at the end could not be
    // told from the initial state.
    EXPECT_TRUE(std::exchange(receiver.IsLogin, false));

    for (const char* bad : {"", "[2]", R"({"type": 2})", R"({"msg": ""})", R"({"type": "two", "msg": ""})",
                            R"({"type": 2.5, "msg": ""})"}) {
        receiver.recieveMessageFromAndroid(bad);
        EXPECT_EQ(errors.Take("malformed"), 1U) << bad;
    }
    // A well-formed message of an unknown type changes nothing. The check after it also shows that
    // none of the malformed ones, some of them with type 2, logged in.
    receiver.recieveMessageFromAndroid(R"({"type": -1, "msg": ""})");
    EXPECT_FALSE(receiver.IsLogin);

    // A type written as a string of digits is accepted like a number.
    receiver.recieveMessageFromAndroid(R"({"type": "2", "msg": ""})");
    EXPECT_TRUE(receiver.IsLogin);
}

TEST_F(SdkTest, OnIosEveryFinishedVideoIsRewarded) {
    options.platform = app::PlatformChoice::IOS;
    StartWithManager();
    EXPECT_EQ(Preferences::GetInt("Logo"), 100);
    // The same result that earns nothing on Android is ignored here, and the reward is still
    // given.
    StandInActivity::instance->videoResult = "0";
    RequestVideo();
    Walk("wait 3");
    EXPECT_EQ(rewards, 1);
}

struct Listener : Tracked, IClientEventListener {
    explicit Listener(std::function<void()> hear) : hear(std::move(hear)) {}
    void OnClientEventHandler(ClientEventType, const ClientEventParams&) override { hear(); }

    std::function<void()> hear;
};

// The second registration of a is refused, so the first dispatch gives "ba", last registered
// first. Then c joins and is heard first; it removes itself and b while the dispatch is running,
// so b is skipped and a still hears it: "ca".
TEST_F(SdkTest, ClientEventsReachTheLastListenerFirstAndSurviveRemovals) {
    constexpr auto TYPE = ClientEventType::GetCoin;
    Launch();
    std::string heard;
    Listener a([&] { heard += 'a'; });
    Listener b([&] { heard += 'b'; });
    Listener c([&] {
        heard += 'c';
        ClientEvents().UnRegisterClientEventListener(TYPE, c);
        ClientEvents().UnRegisterClientEventListener(TYPE, b);
    });
    for (Listener* listener : {&a, &b, &a})
        ClientEvents().RegisterClientEventListener(TYPE, listener);
    ClientEvents().DispatchClientEvent(TYPE);
    ClientEvents().RegisterClientEventListener(TYPE, c);
    ClientEvents().DispatchClientEvent(TYPE);
    EXPECT_EQ(heard, "baca");
    EXPECT_TRUE(errors.Saw("has been registered for Client Event"));
}

} // namespace
} // namespace veyla::platform

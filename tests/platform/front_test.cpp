#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/resources/preferences.h"
#include "framework/constants.h"
#include "platform/android/android_permissions.h"
#include "platform/china/client_events.h"
#include "platform/device/stand_ins.h"
#include "platform/platform_filters.h"
#include "platform/platforms_wrapper.h"
#include "support/game_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace veyla::platform {
namespace {

using FrontTest = GameTest;

std::string UserName() {
    return PlatformsWrapper::instance->platform->GetCurrentUser()->name;
}

std::size_t CountNamed(std::string_view name) {
    std::size_t count = 0;
    // Both trees are searched, so a second copy is found whether it is kept between scenes or
    // belongs to the current one.
    for (Object* root : {&World::KeptRoot(), &World::SceneRoot()})
        root->ForEachInTree([&](const Object& object) { count += object.Name() == name ? 1 : 0; });
    return count;
}

TEST_F(FrontTest, EveryPlatformGetsFromTheSplashToTheChatWithoutANetwork) {
    using enum app::PlatformChoice;
    Script("Chapter1", "== E_0\nHello?\n@option E_0 Hi&Hi.");
    for (const app::PlatformChoice platform : {ANDROID, IOS, GENERIC, XBOX}) {
        options.platform = platform;
        Relaunch();
        Walk("offline\nwait 3.9\nabsent \"Privacy policy\"");
        // XBOX stops to ask for a user before the menu; the others reach the menu within a second.
        // The same "enter" then leads on from either place.
        Walk(platform == XBOX ? "see \"Choose a user\" 1" : "scene 2 1");
        Walk("enter\nsee \"Hello?\"");
    }
}

TEST_F(FrontTest, ReplayingTheSplashDuplicatesNothing) {
    // Action4 in the menu leads back to the splash, which therefore runs three times. Objects that
    // outlive a scene would pile up if the splash made them again on each run.
    Walk("scene 2\npad Action4\nscene 0 2\nscene 2\npad Action4\nscene 0 2\nscene 2");
    for (const char* name : {"PlatformsWrapper", "Device", "FirstIn", "AgeCheck", "PelReceive", "PrivacyPolicy"})
        EXPECT_EQ(CountNamed(name), 1U) << name;

    for (const char* document : {"Privacy policy", "User agreement"})
        Walk(fmt::format("tap \"{}\"\nsee \"Read on the web\" 1\ntap \"Close\"\ngone \"Read on the web\" 0.1",
                         document));
}

TEST_F(FrontTest, ALoginLastsUntilTheConnectionIsLost) {
    Walk("scene 2");
    EXPECT_EQ(UserName(), Constants::USER_NOT_LOGGED);
    // The first field cannot be read as a number, and the login has to succeed all the same.
    StandInGameService::instance->account = {"not a number", "Ann"};
    Walk("pad Action4\nwait 1");
    EXPECT_EQ(UserName(), "Ann");
    Walk("offline\nwait 1");
    EXPECT_EQ(UserName(), Constants::USER_NOT_LOGGED);
}

TEST_F(FrontTest, OnlySomePlatformsHaveALeaderboard) {
    // ANDROID runs first, so the message that GENERIC logs cannot be mistaken for one of its own.
    for (const app::PlatformChoice platform : {app::PlatformChoice::ANDROID, app::PlatformChoice::GENERIC}) {
        options.platform = platform;
        Relaunch();
        Walk("scene 2\ntap \"LEDGER\"\ntap \"Send my time\"\nwait 0.1");
        EXPECT_EQ(errors.Saw("UpdateLeaderboard DO NOTHING!!!"), platform == app::PlatformChoice::GENERIC);
    }
}

TEST_F(FrontTest, ObjectsForOtherDevicesRemoveThemselves) {
    Walk("scene 2");
    Object& scene = World::SceneRoot();
    // A handle turns false once its component is destroyed, so it can still be asked after the
    // object has removed itself; a plain reference could not.
    const Handle<Component> ours = scene.AddChild("A").Add<DisplayIfPlatform>(std::vector{Platform::ANDROID});
    const Handle<Component> theirs = scene.AddChild("B").Add<DisplayIfPlatform>(std::vector{Platform::XBOX});
    const Handle<Component> television = scene.AddChild("C").Add<DisplayIfTVBox>();
    Walk("wait 0.1");
    EXPECT_TRUE(ours);
    EXPECT_FALSE(theirs || television);
}

TEST_F(FrontTest, ThePermissionPanelsAskUntilItIsGranted) {
    Walk("wait 0.5\nabsent \"storage\"");
    bool granted = false;
    AndroidPermissions& permissions = *AndroidPermissions::instance;
    permissions.OnPermissionCallback = {&permissions, [&] { granted = true; }};
    StandInActivity::instance->permission = Permission::SHOULD_ASK;
    permissions.Initialize();
    // Each new answer is set before the tap that asks for it. SHOULD_ASK brings up "needs access",
    // DENIED makes the OK there lead to "was refused", and GRANTED lets the second OK reach the
    // callback.
    StandInActivity::instance->permission = Permission::DENIED;
    Walk("see \"needs access\" 1\ntap \"OK\"\nsee \"was refused\" 1");
    EXPECT_FALSE(granted);
    StandInActivity::instance->permission = Permission::GRANTED;
    Walk("tap \"OK\"\nwait 0.6");
    EXPECT_TRUE(granted);
}

TEST_F(FrontTest, TheEditionsPanelsOpenFromTheMenuAndShieldIt) {
    Walk("scene 2");
    std::vector<std::string> opened;
    // Opened links are collected in order, so that the check below also catches a link too many.
    Application::UrlOpened().Connect(&Application::Current(), [&](const std::string& url) { opened.push_back(url); });
    Walk(R"(
        tap @AgeButton
        see "16 and over" 1
        pad Action1
        tap @EmailButton
        see "Write to us" 1
        key Escape
        tap "Privacy policy"
        tap "Read on the web"
        pad Action2
        tap @BtnSetting
        tap "More games"
        tap "Rate the game"
        tap @ScoreButton
        key Escape
        tap "Coins"
        tap @Btn_GetReward
        wait 3
        key Escape
        see "More games" 0.1
        key Escape
        gone "More games" 0.1
        wait 1
        scene 2 0.1
    )");
    // Each Escape or Action2 above must close just the topmost window. One that got through to the
    // menu could have quit the game.
    EXPECT_FALSE(Player().HasQuit());
    EXPECT_EQ(Preferences::GetInt("Gold"), 100);
    EXPECT_EQ(Preferences::GetInt("ChapterScore"), 1);
    EXPECT_EQ(StandInActivity::instance->received[U8SDK::SendAndroid::OpenMoreGame].size(), 1U);
    // "More games" is absent from this list because it goes to the device's activity and not
    // through a link.
    EXPECT_THAT(opened, testing::ElementsAre(Device::Settings().privacyPolicyUrl, Device::Settings().storeUrl));

    ClientEvents().DispatchClientEvent(ClientEventType::HidenSetingBtn);
    // Find passes over the hidden button, so an empty result stands for hidden, and the second
    // event must undo it.
    EXPECT_FALSE(World::Find("BtnSetting"));
    ClientEvents().DispatchClientEvent(ClientEventType::ShowSettingBtn);
    EXPECT_TRUE(World::Find("BtnSetting"));
}

// Each button's own road: what the player presses, and what closes it again.
TEST_F(FrontTest, AServiceThatThisDeviceLacksSaysSo) {
    // The second part has one Escape for each window that the first part leaves open: rating goes
    // through the settings and a panel of its own and so needs two, while signing in opens none.
    struct Road {
        const char* press;
        const char* after;
    };
    const Road roads[] = {
        {"tap \"Sign in\"", ""},
        {"tap @StatsButton\nwait 1\ntap \"Achievements\"", "key Escape"},
        {"tap @StatsButton\nwait 1\ntap \"Leaderboards\"", "key Escape"},
        {"tap @StatsButton\nwait 1\ntap \"Send my time\"", "key Escape"},
        {"tap @BtnSetting\ntap \"Rate the game\"\ntap @ScoreButton", "key Escape\nkey Escape"},
        {"tap @BtnSetting\ntap \"More games\"", "key Escape"},
        {"tap \"Privacy policy\"\ntap \"Read on the web\"", "key Escape"},
    };
    Walk("scene 2");
    for (const Road& road : roads) {
        SCOPED_TRACE(road.press);
        // Each road starts with no notice in sight, so one left over from the road before cannot
        // pass for its own. The notice must also go by itself, before Escape is pressed.
        Walk(fmt::format("absent \"not available\"\n{}\nsee \"not available on this device\" 1\n"
                         "gone \"not available\" 4\n{}\nwait 1",
                         road.press, road.after));
    }
    // The notice is the one answer to a link: the window opens no page beside it.
    EXPECT_TRUE(Application::AreLinksAnsweredInPlace());
}

TEST_F(FrontTest, ACoinVideoShowsTheCoinsThatItGave) {
    // The sum in the text follows the stored gold, 100 after the first video and 200 after the
    // second. Opened again, the panel shows its offer and not the last result.
    Walk(R"(
        scene 2
        tap @BtnSetting
        tap "Coins"
        see "Watch a video to get 100" 1
        tap @Btn_GetReward
        see "You got 100 coins. You have 100 now." 4
        tap @Btn_GetReward
        see "You have 200 now." 4
        key Escape
        tap "Coins"
        see "Watch a video to get 100" 1
    )");
    EXPECT_EQ(Preferences::GetInt("Gold"), 200);
}

} // namespace
} // namespace veyla::platform

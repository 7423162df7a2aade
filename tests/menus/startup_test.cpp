/*
 * Follows the way from the splash through the menu, the intro and the loading view to the chat,
 * and checks how long stages hold and which input moves them on. The scenes after the splash are
 * 2, 3, 4 and 5 in this order, and the walks wait for these numbers. The story is MenuTest's
 * single question, so seeing it shows that the chat has begun.
 */
#include "engine/animation/flipbook.h"
#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "framework/effects/screen_effects.h"
#include "framework/language/languages.h"
#include "menu_test.h"
#include "menus/settings/game_settings.h"
#include "menus/startup/intro.h"
#include "menus/startup/loading_view.h"
#include "support/heard_sounds.h"

#include <set>

namespace veyla::menus {
namespace {

using StartupTest = MenuTest;

TEST_F(StartupTest, TheRoadKeepsItsTimesAndWaitsForTheTap) {
    Walk("wait 3.9");
    EXPECT_EQ(Scenes::ActiveIndex(), Constants::SPLASH_LOADING);
    Walk(R"(
        scene 2 1
        tap "START"
        scene 3 1
    )");
    EXPECT_TRUE(Camera::Main()->GetObject().Get<CRTEffect>());
    Walk(R"(
        tap 600 300
        wait 5
        scene 3 0
        see "LOADING" 4
        wait 0.4
        absent "LOADED"
        see "LOADED" 0.2
        wait 120
        scene 4 0
    )");
    const HeardSounds heard;
    Walk("tap 600 300\ntap 600 300\nscene 5 5\nsee \"Is anyone there?\"");
    EXPECT_EQ(heard.Count("feedback_tick1"), 2);
}

TEST_F(StartupTest, TheSplashLogsNewestFirstForDevelopers) {
    options.debug = true;
    Walk("wait 1");
    Log::Error("First");
    Log::Error("Second");
    // One search for both messages in this order checks the sorting together with the display.
    Walk(R"(see "E] Second E] First" 0)");
    EXPECT_TRUE(errors.Take("First"));
    errors.Take("Second");
}

TEST_F(StartupTest, TheLoadingViewIsGoneBeforeTheChatFadesIn) {
    Walk("scene 2\ntap \"START\"\nscene 4\npad Action1\nscene 5 5");
    // The view must be gone once scene 5 is reached, or it could lie over the chat.
    EXPECT_FALSE(LoadingController::instance);
    Walk("absent \"Tap to take the call\"\nanswer \"Yes\"\nsee \"thank goodness\"");
}

TEST_F(StartupTest, EachScriptHasAnIntroOfItsOwn) {
    Launch();
    std::set<std::string> clips;
    for (const Language& language : LANGUAGES) {
        // Languages that share a clip fold into one entry of the set, so its size counts clips and
        // not languages.
        clips.insert(IntroController::ClipFor(language.code));
        EXPECT_GT(Flipbook(IntroController::ClipFor(language.code)).FrameCount(), 1) << language.code;
    }
    EXPECT_EQ(clips.size(), 6U);
    EXPECT_EQ(IntroController::ClipFor("zh-tw"), "Prefabs/Intro/intro_animation_zh_TW");
    EXPECT_EQ(IntroController::ClipFor("fr"), IntroController::ClipFor(""));
}

// Without debug mode the same tap leaves the intro running, as the first test shows; here it must
// lead to scene 4 within a second.
TEST_F(StartupTest, InDebugModeATapSkipsTheIntro) {
    Walk("scene 2");
    GameSettings::instance->ToggleDebugMode();
    Walk("tap \"START\"\nscene 3\ntap 600 300\nscene 4 1");
}

TEST_F(StartupTest, AFinishedGameIsSentBackFromTheIntroAndWiped) {
    PlayAndClose();
    Walk("scene 2\ntap \"CONTINUE\"\nscene 3");
    // The flag is set while the intro is already up, so the intro has to notice it, wipe the save
    // and go back to the menu, where START stands in place of CONTINUE.
    Prefs::StoreIsGameFinished(true);
    Walk("scene 2 10\nsee \"START\" 0\nabsent \"CLEAR DATA\"");
    EXPECT_FALSE(Prefs::RetrieveIsGameFinished());
    EXPECT_EQ(Prefs::RetrieveChapter(), "Unset");
}

TEST_F(StartupTest, EveryPlatformReachesTheChat) {
    using enum app::PlatformChoice;
    for (const app::PlatformChoice platform : {IOS, XBOX, GENERIC}) {
        options.platform = platform;
        Relaunch();
        Walk("plug\nenter\nsee \"Is anyone there?\"");
    }
}

} // namespace
} // namespace veyla::menus

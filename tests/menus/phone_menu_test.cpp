/*
 * Tests the phone form of the start menu from launch to quitting: its sections, settings, language
 * change, clearing, credits, cloud entries and keys. Walks tap and press as a player would, and
 * the tests then compare what shows with what is stored. Several tests relaunch or kill the game
 * in between, to prove that a setting lasts or that a wipe is complete. MeanLevel measures the
 * rendered picture, for effects that no text reveals.
 */
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/effects/screen_effects.h"
#include "menu_test.h"
#include "menus/endings/credits_controller.h"
#include "menus/settings/game_settings.h"
#include "platform/china/panels/panel.h"
#include "platform/device/stand_ins.h"
#include "story/time/time_controller.h"

#include <numeric>

namespace veyla::menus {
namespace {

using PhoneMenuTest = MenuTest;

// Averages the values of a screenshot, so a brighter picture gives a higher number. The sum starts
// from 0.0 to be kept as a double.
double MeanLevel() {
    const Texture picture = Renderer::Screenshot();
    return std::accumulate(picture.Pixels().begin(), picture.Pixels().end(), 0.0) /
           static_cast<double>(picture.Pixels().size());
}

TEST_F(PhoneMenuTest, OfflineAPlayerLeavesSeesTheAwayClockRunAndComesBack) {
    Walk("offline\nscene 2\nsee \"START\" 0\nabsent \"CLEAR DATA\"");
    PlayAndClose();
    Walk("offline\nscene 2\nsee \"CONTINUE\" 0\nsee \"CLEAR DATA\" 0\ntap \"LEDGER\"\nsee \"0 / 44\" 2");
    // The game was relaunched a minute after closing, so at least 60 seconds have gathered.
    const int away = story::TimeController::instance->GetTotalAway();
    EXPECT_GE(away, 60);
    // Aims three seconds ahead to prove that the clock runs. With 75 seconds away it waits for 75
    // - 60 + 3 = 18, shown as 01m : 18s. The fixed 01m holds while the total is at most 116.
    Walk(fmt::format("see \"000h : 01m : {:02}s\" 4", away - 60 + 3));
    Walk("key Escape\nenter\nsee \"thank goodness\"");
}

TEST_F(PhoneMenuTest, AFinishedGameIsWipedBeforeTheMenuShowsIt) {
    PlayAndClose();
    Walk("scene 2");
    // Sets the flag behind the menu's back, so the wipe has to happen on the next launch, before
    // START is first shown.
    Prefs::StoreIsGameFinished(true);
    Relaunch(60);
    Walk("scene 2\nsee \"START\" 0\nabsent \"CLEAR DATA\"\nwait 3");
    EXPECT_EQ(story::TimeController::instance->GetTotalAway(), 0);
}

TEST_F(PhoneMenuTest, EscapeClosesWhatIsInFrontAndThenQuits) {
    Walk(R"(
        scene 2
        tap "Privacy policy"
        wait 0.5
        key Escape
        wait 0.5
        tap @CreditsButton
        wait 1
        key Escape
        wait 1
        tap "LANGUAGE"
        wait 0.7
    )");
    // The panel is still transparent 0.7 seconds after the tap, because it appears only later in
    // the opening.
    EXPECT_EQ(OpacityOf("LanguagesPanel"), 0);
    Walk(R"(
        tap @Language_de
        see "erases your progress" 1
        key Escape
        gone "erases your progress" 1
        wait 0.2
    )");
    // Escape took away just the question in front. The section behind it needs an Escape of its
    // own, and only the one after that quits.
    EXPECT_EQ(OpacityOf("LanguagesPanel"), 1);
    Walk("key Escape\nsee \"START\" 1\nwait 2\nkey Escape\nclosed 0.1");
}

TEST_F(PhoneMenuTest, ASecondSectionCannotBeOpenedOverTheFirst) {
    // The poke comes while the first section is still opening and must be ignored, not queued for
    // later.
    Walk("scene 2\ntap @LanguagesButton\npoke @SettingsButton\nwait 2\nabsent \"TEXT SPEED\"");
    EXPECT_EQ(OpacityOf("LanguagesPanel"), 1);
}

TEST_F(PhoneMenuTest, BackBeforeThePanelShowsLeavesNothingBehind) {
    Walk("scene 2");
    // Opening a section moves its button, so the place is noted first. Going back after 0.2
    // seconds interrupts that move, and the button must return to exactly this spot.
    const Vec2 home = World::Find("SettingsButton")->LocalPosition();
    Walk("tap @SettingsButton\nwait 0.2\nkey Escape\nwait 3\nabsent \"TEXT SPEED\"\nabsent \"BRIGHTNESS\"");
    EXPECT_EQ(World::Find("MenuMobileHolder")->Find("Title")->Get<Text>()->Alpha(), 0);
    EXPECT_EQ(World::Find("SettingsButton")->LocalPosition(), home);
    Walk("tap @StatsButton\nsee \"Endings\" 2");
}

TEST_F(PhoneMenuTest, SpeedsAreStoredEvenFromOneThatTheMenuDoesNotOffer) {
    Walk("scene 2");
    // Starts from a speed that has no entry in the menu, so choosing one has to work with nothing
    // selected beforehand.
    GameSettings::instance->ChangeTextSpeed(story::TextSpeed::FASTEST);
    Walk("tap \"SETTINGS\"");
    // The numbers are the stored values of the speeds, which do not follow the menu's order.
    // "Fast" comes last, so it is the one that must survive the kill below.
    for (const auto& [name, stored] : {std::pair{"Slow", 3}, {"Normal", 0}, {"Fast", 2}}) {
        Walk(fmt::format("tap \"{}\"", name));
        EXPECT_EQ(static_cast<int>(Prefs::RetrieveTextSpeed()), stored) << name;
    }
    Kill();
    Relaunch();
    Walk("scene 2");
    EXPECT_EQ(GameSettings::instance->currentTextSpeed, story::TextSpeed::FAST);
}

TEST_F(PhoneMenuTest, BrightnessChangesThePictureAndLasts) {
    Walk("scene 2\ntap \"SETTINGS\"\nsee \"50%\"\nwait 2");
    const double plain = MeanLevel();
    // Three steps up and one down from 50% make 70%. The stored value is the fraction plus 0.5, so
    // 70% is kept as 1.2 and 0% as 0.5.
    Walk("tap @Lighter\ntap @Lighter\ntap @Lighter\ntap @Darker\nsee \"70%\" 0");
    EXPECT_NEAR(Prefs::RetrieveBrightness(), 1.2f, 0.001f);
    EXPECT_GT(MeanLevel(), plain + 5);

    Relaunch();
    Walk("scene 2\ntap \"SETTINGS\"\nsee \"70%\"\nwait 2");
    EXPECT_GT(MeanLevel(), plain + 5);
    // The drag ends near the left edge of the screen, beyond the slider's start, so the value has
    // to stop at 0%.
    Walk("drag @BrightnessSlider 5 400 0.2\nabsent \"70%\"\nsee \"0%\" 0");
    EXPECT_FLOAT_EQ(Prefs::RetrieveBrightness(), 0.5f);
    EXPECT_LT(MeanLevel(), plain - 5);
    const Image& fill = *World::Find("BrightnessSlider")->Find("Fill")->Get<Image>();
    EXPECT_FALSE(fill.IsEnabled()) << "an empty bar at 0%";
    Walk("tap @Lighter\nsee \"10%\" 0");
    EXPECT_TRUE(fill.IsEnabled());
}

TEST_F(PhoneMenuTest, TheBrightnessReadoutIsAsWideAsItsNumber) {
    Walk("scene 2\ntap \"SETTINGS\"\nsee \"50%\"\nwait 1");
    const Object& readout = *World::Find("Readout");
    const Text& number = *readout.Find("Percentage")->Get<Text>();
    // The margin follows the canvas scale but never exceeds 4.
    const float margin = std::min(readout.GetAbove<Canvas>()->ScaleFactor(), 4.0f);
    const float atHalf = readout.Size().x;
    EXPECT_FLOAT_EQ(atHalf, number.PreferredWidth() + margin);

    // Five steps of 10 lead from 50% to 100%, whose extra digit must widen the readout. The short
    // wait gives the layout time to follow the text.
    Walk("tap @Lighter\ntap @Lighter\ntap @Lighter\ntap @Lighter\ntap @Lighter\nsee \"100%\" 0\nwait 0.1");
    EXPECT_GT(readout.Size().x, atHalf);
    EXPECT_FLOAT_EQ(readout.Size().x, number.PreferredWidth() + margin);
}

TEST_F(PhoneMenuTest, TheCreditsAreSeenThroughTheCameraAndTheHouseStaysStill) {
    Walk("scene 2\nwait 1");
    EXPECT_EQ(World::Find("CreditsCanvas")->Get<Canvas>()->Space(), DrawSpace::SCREEN);
    EXPECT_EQ(World::Find("Veyla")->Find("Feet/Sprite")->Get<Animator>()->StateName(), "Seated");
    EXPECT_EQ(World::Find("Cat")->Get<Animator>()->StateName(), "Asleep");
}

TEST_F(PhoneMenuTest, ALanguageIsChangedOnlyWithConsentAndWipesTheGame) {
    PlayAndClose();
    // Refusing must leave both the game and the language alone, which the next two checks confirm.
    Walk("scene 2\ntap \"LANGUAGE\"\ntap @Language_de\ntap \"NO\"\nwait 2");
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter1");
    EXPECT_EQ(Terms::Language(), "en");

    Walk("tap @Language_de\ntap \"YES\"\nwait 2\nsee \"STARTEN\" 0");
    // After a kill, the German menu shows that the choice was stored at once, and the absent clear
    // entry that no game is left.
    Kill();
    Relaunch();
    Walk("scene 2\nsee \"STARTEN\" 0\nabsent \"DATEN LÖSCHEN\"");
}

// The menu's credits and the end credits name the publisher whose mark the splash shows, in the language that the
// menu has just been given.
TEST_F(PhoneMenuTest, TheCreditsNameTheSplashsPublisherInTheChosenLanguage) {
    Walk("scene 2\ntap @CreditsButton\nsee \"Published by LATE MOTH GAMES\" 1\nkey Escape\nwait 1");
    // Read while the game is still in English, since the title is looked up by its English text.
    const std::vector<CreditGroup> credits = LoadCredits();
    const auto published = std::ranges::find(credits, "Published by", &CreditGroup::title);
    ASSERT_NE(published, credits.end());
    EXPECT_THAT(published->components, testing::ElementsAre("LATE MOTH GAMES"));
    Walk("tap \"LANGUAGE\"\ntap @Language_de\ntap \"YES\"\nwait 2\nsee \"STARTEN\" 0");
    Walk("tap @CreditsButton\nsee \"Veröffentlicht von LATE MOTH GAMES\" 1\nabsent \"Published by\"");
}

TEST_F(PhoneMenuTest, ClearingAsksFirstAndKeepsTheSettings) {
    PlayAndClose();
    Walk("scene 2\ntap \"SETTINGS\"\ntap \"Fast\"\ntap \"BACK\"\ntap \"CLEAR DATA\"\ntap \"NO\"\nsee \"CONTINUE\" 1");
    // The fade takes one second, so half a second after YES it stands at about 0.5.
    Walk("tap @Column/ClearButton\ntap \"YES\"\nwait 0.5");
    // The screen switches off in a second, as the menu fades to black for its reload.
    EXPECT_NEAR(Camera::Main()->GetObject().Get<ShutdownEffect>()->progress, 0.5f, 0.05f);
    Walk("wait 1.5\nsee \"START\" 0\nabsent \"CLEAR DATA\"");
    // The camera is fetched again because the menu has been reloaded since the last check.
    EXPECT_EQ(Camera::Main()->GetObject().Get<ShutdownEffect>()->progress, 0);
    EXPECT_EQ(Prefs::RetrieveTextSpeed(), story::TextSpeed::FAST);
    EXPECT_EQ(story::TimeController::instance->GetTotalAway(), 0);
    Walk("enter\nsee \"Is anyone there?\"\nabsent \"thank goodness\"");
}

TEST_F(PhoneMenuTest, CloudEntriesNeedAnAccount) {
    Walk("scene 2\ntap \"SETTINGS\"\ntap \"Cloud load\"\nwait 2\nsee \"TEXT SPEED\" 0\nabsent \"LOADING\"");
    // The account is put in place only after the first attempt, so the same entry is tried without
    // and with one. Signed in, the load leaves the settings panel; without an account the panel
    // stays.
    platform::StandInGameService::instance->account = {"7", "Ann"};
    Walk("key Escape\ntap \"Sign in\"\nwait 2\ntap \"SETTINGS\"\ntap \"Cloud load\"\nwait 2\nabsent \"TEXT SPEED\"");
}

TEST_F(PhoneMenuTest, TheKeysReachThePagesAndTheStart) {
    Walk("scene 2\nkey Return\nkey Left\nkey Up");
    // Return closes the page both times, so closing it once does not prevent opening it again.
    // Afterwards the page is reached by keys alone.
    for (int opening = 0; opening < 2; ++opening) {
        Walk("tap \"User agreement\"\nwait 0.2");
        EXPECT_TRUE(platform::IsPanelOpen());
        Walk("key Return\nwait 0.2");
        EXPECT_FALSE(platform::IsPanelOpen());
    }
    Walk("key Down\nkey Down\nkey Return");
    EXPECT_TRUE(platform::IsPanelOpen());
    Walk("key Escape\nkey Right\nkey Return\nscene 3 1");
}

TEST_F(PhoneMenuTest, TheExitSectionIsHiddenUntilTheDevelopersKeysShowIt) {
    Walk("scene 2\nabsent \"EXIT\"");
    // The 8 is sent without a release, so it is still held when P is pressed, and the two together
    // reveal the section.
    Player().Send({input::KeyChanged{Key::DIGIT_8, true}});
    Walk("key P\ntap \"EXIT\"\ntap \"YES\"\nclosed 0.1");
}

TEST_F(PhoneMenuTest, OnlyADebugBuildHearsThePuzzleBypass) {
    for (const bool debug : {false, true}) {
        // The option has to be set before the relaunch, as it takes effect when the game starts.
        options.debug = debug;
        Relaunch();
        Walk("pad-down LeftBumper\npad-down RightTrigger\npad-down Action1");
        EXPECT_EQ(GameSettings::CheckBaypassPuzzle(), debug);
        // The first two buttons are still held, so the combination fails only because of the extra
        // right bumper, even in a debug build.
        Walk("pad-up Action1\npad-down RightBumper\npad-down Action1");
        EXPECT_FALSE(GameSettings::CheckBaypassPuzzle());
    }
}

} // namespace
} // namespace veyla::menus

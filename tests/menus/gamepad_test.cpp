
/*
 * Works the phone start menu with a gamepad alone, apart from one tap that opens a page. Pad sends
 * controls one after another with a pause after each, and Focus names the object that the next
 * press would act on, so a test reads as a route through the menu with its stops checked.
 */
#include "menu_test.h"
#include "menus/start_menu/image_credits.h"
#include "menus/start_menu/phone/gamepad_navigation.h"
#include "platform/china/panels/panel.h"

namespace veyla::menus {
namespace {

class GamepadMenuTest : public MenuTest {
protected:
    /// Presses each control, and gives whatever it sets off the time to finish.
    void Pad(std::initializer_list<const char*> controls) {
        for (const char* control : controls)
            Walk(fmt::format("pad {}\nwait 1.5", control));
    }

    // Gives an empty name when nothing has the focus, so a comparison fails instead of following
    // an empty handle.
    static std::string Focus() {
        const Handle<Object>& focus = World::FindComponent<StartMenuScreenInputHandler>()->Focus();
        return focus ? focus->Name() : "";
    }
};

TEST_F(GamepadMenuTest, ItChangesSpeedAndBrightnessAndStarts) {
    Walk("scene 2");
    Pad({"Action1", "Action2", "DPadDown"});
    EXPECT_EQ(Focus(), "LanguagesButton");
    Pad({"DPadDown", "Action1", "Action1"});
    EXPECT_EQ(Prefs::RetrieveTextSpeed(), story::TextSpeed::SLOWEST);
    // From 50%, the first press darkens to 40%; after the move right, three presses brighten to
    // 70%.
    Pad({"DPadDown", "Action1", "DPadRight", "Action1", "Action1", "Action1"});
    Walk("see \"70%\" 0");
    Pad({"DPadDown"});
    EXPECT_EQ(Focus(), "SaveCloud");
    Pad({"Action2"});
    EXPECT_EQ(Focus(), "SettingsButton");

    Pad({"DPadDown", "Action1", "DPadDown", "Action1"});
    Walk("see \"Endings\" 0");
    Pad({"Action2", "DPadRight"});
    EXPECT_EQ(Focus(), "ContinueButton");
    Walk("pad Action1\nscene 4\npad Action1\nsee \"Is anyone there?\"");
}

TEST_F(GamepadMenuTest, EverySectionButtonLeadsToTheStartAndBack) {
    PlayAndClose();
    Walk("scene 2");
    Pad({"DPadUp"});
    for (int row = 0; row < 4; ++row) {
        // Three steps up reach the top of the four rows from whichever one the last round ended
        // on, so the steps down count from a known place. The earlier session matters here, as a
        // fresh menu has no row for clearing.
        Pad({"DPadUp", "DPadUp", "DPadUp"});
        for (int step = 0; step < row; ++step)
            Pad({"DPadDown"});
        Pad({"DPadRight"});
        EXPECT_EQ(Focus(), "ContinueButton") << row;
        Pad({"DPadLeft"});
    }
    Pad({"DPadRight", "DPadUp"});
    EXPECT_EQ(Focus(), "LoginButton");
    Pad({"DPadDown"});
    EXPECT_EQ(Focus(), "ContinueButton");
}

TEST_F(GamepadMenuTest, ItChangesTheLanguageAfterAsking) {
    Walk("scene 2");
    // This question starts on YES. Backing out or choosing NO returns the focus to the language
    // that was picked, and the language stays as it was.
    Pad({"DPadDown", "Action1", "DPadDown", "DPadDown", "DPadRight", "DPadRight", "Action1"});
    EXPECT_EQ(Focus(), "LanguageYES");
    Pad({"DPadUp", "Action2"});
    EXPECT_EQ(Focus(), "Language_fr");
    Pad({"Action1", "DPadRight", "Action1"});
    EXPECT_EQ(Focus(), "Language_fr");
    EXPECT_EQ(Terms::Language(), "en");
    Pad({"Action1", "Action1"});
    Walk("see \"COMMENCER\" 1");
}

TEST_F(GamepadMenuTest, ItClearsTheGameAfterOfferingNo) {
    PlayAndClose();
    Walk("scene 2");
    // Unlike the language question, this one starts on NO: pressing straight through changes
    // nothing, and clearing takes a step left first.
    Pad({"DPadDown", "DPadDown", "DPadDown", "DPadDown", "Action1", "Action1"});
    EXPECT_EQ(Focus(), "ClearButton");
    Walk("see \"CONTINUE\" 0");
    Pad({"Action1", "DPadLeft", "Action1"});
    Walk("see \"START\" 1");
}

TEST_F(GamepadMenuTest, ItPagesTheCreditsAndRestartsTheRoad) {
    Walk("scene 2");
    Pad({"DPadDown", "Start", "RightBumper"});
    Walk(R"(see "Borrowed, with thanks" 0)");
    Pad({"DPadLeft"});
    Walk(R"(see "A game by" 0)");
    Pad({"Action1"});
    EXPECT_FALSE(Credits2Controller::instance->IsShown());
    // The focus was on the languages button when the credits opened, so a closing press that
    // leaked through would have opened its panel.
    EXPECT_EQ(OpacityOf("LanguagesPanel"), 0);

    Walk("pad Action4\nscene 0 2\nenter\nsee \"Is anyone there?\"");
}

TEST_F(GamepadMenuTest, APressThatClosesAPageDoesNotReachTheMenu) {
    Walk("scene 2");
    Pad({"DPadDown", "DPadRight"});
    // The focus rests on the start button behind the page. If the closing press reached it, the
    // game would have left scene 2 within the two seconds.
    Walk("tap \"Privacy policy\"\nwait 0.5\npad Action1 0.2\nwait 2\nscene 2 0");
    EXPECT_FALSE(platform::IsPanelOpen());
}

} // namespace
} // namespace veyla::menus

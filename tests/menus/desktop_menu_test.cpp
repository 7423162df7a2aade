/*
 * Tests the desktop form of the start menu, a tree of entries worked by pointer or by keys. Each
 * test first swaps the desktop scene in for the menu view, then walks the tree and checks which
 * entries show, which are selected and what was stored.
 */
#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "menu_test.h"
#include "menus/start_menu/menu_scene.h"
#include "menus/start_menu/start_menu_controller.h"

namespace veyla::menus {
namespace {

class DesktopMenuTest : public MenuTest {
protected:
    void OpenDesktopMenu() {
        Player();
        // The redefinition has to come before the walk reaches scene 2, because the builder given
        // here is what makes that scene the desktop menu.
        Scenes::Define(
            {Constants::MENU_VIEW, "1_MenuView", [](Object& scene) { BuildMenuScene(scene, {.isMobile = false}); }});
        Walk("scene 2\nwait 0.5");
    }

    static bool IsSelected(std::string_view name) { return World::Find(name)->Get<ItemButton>()->IsSelected(); }
};

TEST_F(DesktopMenuTest, ThePointerOpensOneBranchAtATime) {
    OpenDesktopMenu();
    Walk("tap \"SETTINGS\"\ntap \"TEXT SPEED\"\nwait 1");
    EXPECT_TRUE(IsSelected("Normal"));
    Walk("tap \"Slow\"");
    EXPECT_EQ(Prefs::RetrieveTextSpeed(), story::TextSpeed::SLOWEST);
    EXPECT_FALSE(IsSelected("Normal"));

    // Opening a branch closes the one before it, so "Slow" must go when BRIGHTNESS opens. One step
    // up from 50% gives 60%.
    Walk("tap \"BRIGHTNESS\"\nabsent \"Slow\"\ntap @Lighter\nsee \"60%\" 0");
    Walk("tap \"LEDGER\"\nabsent \"60%\"\nsee \"0 / 19\" 1\ntap 700 400\nabsent \"0 / 19\"");
    Walk("tap \"SETTINGS\"\ntap \"LANGUAGE\"\nwait 2");
    EXPECT_TRUE(IsSelected("en"));
    Walk("tap @it/Face\nsee \"INIZIA\" 1\ntap \"English\"\nsee \"START\" 1");
}

TEST_F(DesktopMenuTest, TheKeysWalkTheTree) {
    // The earlier session gives the menu a game to continue, which the walk then wipes with keys
    // alone.
    PlayAndClose();
    OpenDesktopMenu();
    Walk(R"(
        key Down
        key Return
        see "TEXT SPEED" 1
        key Down
        key Return
        see "Fast" 1
        key Left
        absent "Fast"
        key Left
        absent "TEXT SPEED"
        key Down
        key Down
        key Return
        wait 1
        key Down
        see "She will forget you" 0
        key Return
        wait 2
        absent "CONTINUE"
        key Down
        key Down
        key Down
        key Return
        wait 1
        key Down
        key Return
        closed 1
    )");
}

TEST_F(DesktopMenuTest, TheClearKeyAsksOnceAndTheStartKeyStarts) {
    PlayAndClose();
    OpenDesktopMenu();
    Walk("see \"2030\" 0\ntap @Game/ClearButton\nsee \"REALLY?\" 0");
    // The first press only changes the key into a question; the game is still stored until the
    // second.
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter1");
    Walk("tap \"REALLY?\"\nsee \"Not started\" 0\ntap \"START\"\nscene 3 1");
}

} // namespace
} // namespace veyla::menus

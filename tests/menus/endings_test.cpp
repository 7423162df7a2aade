/*
 * Tests how the game ends: the typed end credits, the menu's picture credits, and the finale with
 * its restart. The credits and finale tests write a short story whose last commands open the
 * ending, play up to that scene, and then check texts, sounds, bars and stored progress.
 */
#include "menu_test.h"

#include "engine/ui/image.h"
#include "menus/endings/credits_controller.h"
#include "support/heard_sounds.h"

namespace veyla::menus {
namespace {

using EndingsTest = MenuTest;

// PlayMenu follows the finale in the script, so leaving the finale carries on to the menu.
std::string FinaleOf(std::string_view ending) {
    return fmt::format("@set $finalPunctuation = '{}'\n@do PlayFinale Flow\n@do PlayMenu Flow", ending);
}

// Counts a bar as lit when its sprite differs from the plain one, and returns child positions, so
// ending "4" gives just {4}.
std::vector<int> LitBars() {
    std::vector<int> lit;
    for (const Object* bar : World::Find("Bars")->Children())
        if (bar->Get<Image>()->GetSprite() != Sprite("screens/endings/bar"))
            lit.push_back(bar->SiblingIndex());
    return lit;
}

TEST_F(EndingsTest, AllTheCreditsAreTypedAndCannotBeSkipped) {
    PlayTo(28, 1, "@do PlayCredits Flow\n@do PlayScreenScene Flow\nAfterwards.");
    const double start = Clock::Time();
    const HeardSounds sounds;
    Walk("see \"G\" 1\nwait 0.3\nabsent \"Game by\"\nsee \"Game by\" 0.4\nsee \"BRINDLEMOX TEAM\"\nsee \"Game by\" 0");
    std::vector<std::string> keys = sounds.names;
    std::erase_if(keys, [](const std::string& name) { return !name.starts_with("key_"); });
    // Each character typed makes one key sound, spaces included: 7 for the title and 15 for the
    // name make 22. Index 4 is the space in "Game by".
    EXPECT_EQ(keys.size(), std::string_view("Game byBRINDLEMOX TEAM").size());
    EXPECT_EQ(keys.at(4), "key_spacebar");

    Walk("tap 600 300\npad Action1\npad Start\nkey Escape\nkey Return");
    const std::vector<CreditGroup> credits = LoadCredits();
    ASSERT_EQ(credits.size(), 21);
    for (const CreditGroup& group : credits)
        Walk(fmt::format("see \"{}\"\nsee \"{}\"", group.title, group.components.back()));
    EXPECT_EQ(sounds.Count("tecla_enter"), 21);
    Walk("see \"Afterwards.\"");
    EXPECT_GT(Clock::Time() - start, 116);
}

TEST_F(EndingsTest, ThePictureCreditsTurnOnePageAtATime) {
    // The poke comes while the page is still turning and must not turn it back; the bumper works
    // once the turn is over.
    Walk(R"(
        scene 2
        tap @CreditsButton
        tap @NextPage
        poke @PreviousPage
        wait 2
        see "Borrowed, with thanks" 0
        absent "A game by"
        pad LeftBumper
        see "A game by" 1
    )");
    Walk("tap @CloseCredits\ntap \"START\"\nscene 3");
}

TEST_F(EndingsTest, TheFinaleShowsTheEndingAndStartsTheGameAfresh) {
    PlayTo(29, 2, FinaleOf("4"));
    Walk(R"(see "No Forwarding Address" 0)");
    EXPECT_EQ(LitBars(), std::vector{4});
    Walk("tap \"Begin again\"\nscene 3");
    // In scene 3 the finished flag is still set. The progress is checked only after the menu has
    // come up, by which time the chapter and its save are gone.
    EXPECT_TRUE(Prefs::RetrieveIsGameFinished());
    Walk("scene 2\nsee \"START\"");
    EXPECT_EQ(Prefs::RetrieveChapter(), "Unset");
    EXPECT_FALSE(data.Read("1_BASELINE_SAVE.txt"));
}

TEST_F(EndingsTest, AnUnknownEndingStillRestartsFromThePad) {
    PlayTo(29, 1, FinaleOf("soon"));
    Walk(R"(see "The End" 0)");
    EXPECT_TRUE(LitBars().empty());
    Walk("pad Action1\nscene 2");
    EXPECT_EQ(Prefs::RetrieveChapter(), "Unset");
}

} // namespace
} // namespace veyla::menus

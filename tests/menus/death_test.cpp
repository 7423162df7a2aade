/*
 * Plays stories up to a death and works the menu that follows, by touch and by pad. PlayTo or
 * Story brings the game to the ending, Walk runs a small script of taps, pad presses and checks,
 * and ResumeAtChapter or the stored chapter shows where the player ends up. The order within a
 * Walk matters, as each line acts on what the one before left on the screen.
 */
#include "menu_test.h"

#include "engine/resources/terms.h"
#include "framework/effects/screen_effects.h"
#include "menus/death/restart_chapter_controller.h"
#include "story/time/time_controller.h"

#include <filesystem>

namespace veyla::menus {
namespace {

using DeathTest = MenuTest;

constexpr const char* THANKS = "@do PlayKillScene Flow ThanksForPlaying ThanksForPlaying";

TEST_F(DeathTest, ALostTransmissionBreaksThePictureUpAndSettles) {
    PlayTo(9, 1, DEATH);
    const Object& camera = Camera::Main()->GetObject();
    // Asserts, so that a missing effect stops the test before the next line follows an empty
    // handle.
    ASSERT_TRUE(camera.Get<TVStaticEffect>());
    EXPECT_GT(camera.Get<TVStaticEffect>()->distortion, 0);
    // The effect is taken off the camera once it has settled, not just faded to nothing.
    Walk("wait 1.5");
    EXPECT_FALSE(camera.Get<TVStaticEffect>());
}

TEST_F(DeathTest, TheStepperOpensOnTheDeathChapterAndGoesNoFurther) {
    PlayTo(9, 3, DEATH);
    Walk(R"(
        # A stray tap on the title plate, while the menu is still coming up.
        wait 0.2
        tap 640 384
        see "Chapter 3. Three Saucers"
    )");
    // Read before the stepping begins: browsing chapters must not touch the game's time, only a
    // restart may.
    const int stayed = story::TimeController::instance->GetTotalStayed();
    // The stepper opens on 3 and refuses to go on to 4. Two steps back reach 1, a third changes
    // nothing, and one forward gives 2, which is the chapter the restart then uses.
    Walk(R"(
        poke @NextChapter
        wait 1
        see "Chapter 3. Three Saucers" 0
        tap @PreviousChapter
        tap @PreviousChapter
        poke @PreviousChapter
        see "Chapter 1. Claim Pending" 1
        tap @NextChapter
        see "Chapter 2. Forty Toothbrushes" 1
    )");
    EXPECT_EQ(story::TimeController::instance->GetTotalStayed(), stayed);
    Walk(R"(tap "Restart this chapter")");
    ResumeAtChapter(2);
}

TEST_F(DeathTest, ThePadAloneStepsBackAndRestartsFromTheBeginning) {
    PlayTo(9, 2, DEATH);
    Walk(R"(
        see "Chapter 2."
        wait 1
        pad DPadDown
        pad DPadUp
        pad DPadLeft
        pad Action1
        see "Chapter 1." 1
        pad DPadRight
        pad Action1
        scene 3
    )");
    // Chapter 1 starts from nothing, so beginning there leaves no baseline of an earlier chapter 1
    // behind.
    EXPECT_FALSE(data.Read("1_BASELINE_SAVE.txt"));
    ResumeAtChapter(1);
}

TEST_F(DeathTest, LeavingAsksFirstAndKeepsTheGame) {
    PlayTo(9, 2, DEATH);
    Walk(R"(
        tap "Back to the menu"
        tap @ExitNo/Face
        gone "YES" 1
        # Going up to the first item takes the question back too.
        pad DPadDown
        pad DPadDown
        pad DPadDown
        pad Action1
        see "YES" 1
        pad DPadUp
        pad DPadUp
        gone "YES" 1
        tap "Back to the menu"
        tap "YES"
        scene 2
        see "CONTINUE"
    )");
    // Going back to the menu keeps the stored chapter, which is why the menu offers to continue.
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter2");
}

TEST_F(DeathTest, AMissingBaselineChangesNothingAndLeavesTheMenuUsable) {
    PlayTo(9, 2, DEATH);
    Walk(R"(see "Chapter 2.")");
    // Chapter 2 is restored from the baseline numbered 1. It is removed while the menu is already
    // open, so both ways of restarting the chapter must cope with its absence.
    std::filesystem::remove(data.PathOf("1_BASELINE_SAVE.txt"));
    const auto transcript = data.Read("CURRENT_SCRIPT.txt");
    Walk(R"(
        tap "Restart this chapter"
        see "could not be restored" 2
        wait 2
        scene 9 0
        tap "Choose a chapter"
        tap "Title 2"
        see "could not be restored" 2
    )");
    EXPECT_TRUE(errors.Take("Could not restart"));
    // Makes sure there was a transcript at all; otherwise two missing files would compare as
    // equal.
    ASSERT_TRUE(transcript);
    EXPECT_EQ(data.Read("CURRENT_SCRIPT.txt"), transcript);
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter2");
    // Chapter 1 needs no baseline, so it can still be chosen, and the menu has survived both
    // failures.
    Walk(R"(tap "Title 1")");
    ResumeAtChapter(1);
}

TEST_F(DeathTest, RestartingChapter22SparesThePhotoPuzzle) {
    Story(22, DEATH);
    Walk(R"(
        enter
        see "Go" 900
        tap "Watch a video"
        answer "Go"
        scene 9
        tap @ChapterTitle
    )");
    ResumeAtChapter(22);
    // The restart sets this variable, so a player sent back to chapter 22 does not have to face
    // the photo puzzle again.
    EXPECT_EQ(Variable("$bypassFotoPuzzle"), "yes");
}

TEST_F(DeathTest, AStoredChapterOutsideTheStepperIsClamped) {
    // A script name without a number shows chapter 1, and 99 shows the last one. Neither may leave
    // the stepper on a chapter that does not exist.
    for (const auto& [script, shown] : {std::pair{"Prologue", 1}, std::pair{"Chapter99", TOTAL_CHAPTERS}}) {
        Script("Chapter1", fmt::format("== E_0\nHello.\n@do ChangeChapter Flow {} E_0", script));
        Script(script, fmt::format("== E_0\nGoodbye.\n{}", DEATH));
        Walk(fmt::format("enter\nscene 9\nsee \"Chapter {}.\"", shown));
        Walk("tap \"Choose a chapter\"\ntap \"Erase and start over\"\nscene 3");
        EXPECT_EQ(Prefs::RetrieveChapter(), "Unset");
        // Each round erases its game and relaunches, so the second name meets a fresh start.
        Relaunch();
    }
}

TEST_F(DeathTest, TheListOffersTheCompletedChaptersAndOneMore) {
    PlayTo(9, 3, DEATH);
    // A death in chapter 3 means that 1 and 2 are complete, so the list ends at 3.
    Walk(R"(
        tap "Choose a chapter"
        see "Chapter 3 Title 3" 2
        absent "Chapter 4"
        tap "Title 2"
    )");
    ResumeAtChapter(2);
}

TEST_F(DeathTest, ThePadScrollsALongList) {
    PlayTo(9, 9, THANKS);
    Walk("see \"Write to us\"\npad DPadDown\npad Action1\nsee \"Title 1\"\nabsent \"Title 8\"");
    // Title 8 is out of view at first. The pushes end on chapter 9, as a single push up afterwards
    // lands on 8, so the list has scrolled along with the selection.
    for (int push = 0; push < 9; ++push)
        Walk("pad DPadDown\nwait 0.2");
    Walk("pad DPadUp\nsee \"Title 8\" 0\npad Action1");
    ResumeAtChapter(8);
}

TEST_F(DeathTest, TheThanksOpenWebPagesAndLeadBackToTheMenu) {
    PlayTo(9, 1, THANKS);
    std::vector<std::string> opened;
    // Connected to the kept root, so the listener does not go away with a scene.
    Application::UrlOpened().Connect(&World::KeptRoot(), [&](const std::string& url) { opened.push_back(url); });
    Walk("see \"Thanks for playing\"\nabsent \"Restart this chapter\"\ntap @WishList");
    // Korean has a feedback page of its own, while German falls back to the English one.
    for (const char* language : {"ko", "de"}) {
        Terms::SetLanguage(language);
        Walk("tap @Feedback");
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://veyla.example/wish-list", "https://veyla.example/feedback/ko",
                                                "https://veyla.example/feedback/en"}));
    Walk("tap @BackToMenu\nscene 2");
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter1");
}

TEST_F(DeathTest, ADeathInTheHouseEndsInTheMenu) {
    PlayTo(12, 2, "@do PlayScriptedKillScene Flow DS_DeathByGarbage");
    // The label is missing at first and appears later, so the menu comes up only after the scene
    // has played.
    Walk("absent \"Restart this chapter\"\nsee \"Restart this chapter\"\nwait 1\npad DPadDown\npad Action1");
    ResumeAtChapter(2);
}

TEST_F(DeathTest, AFinalKillSceneHasNoMenuAndALateTapErasesTheGame) {
    PlayTo(9, 1, "@do PlayKillScene Flow Unclaimed TransmissionLost");
    // The first tap comes too early and does nothing: a second later scene 9 is still active. Only
    // after the prompt does a tap lead to the menu, and it erases the stored chapter on the way.
    Walk("tap 600 300\nwait 1\nscene 9 0\nsee \"Tap to continue\"\nabsent \"Restart\"\ntap 600 300\nscene 2");
    EXPECT_EQ(Prefs::RetrieveChapter(), "Unset");
}

// Unlike the final scene above, a replay needs no prompt: the first tap leaves, and the stored
// chapter stays.
TEST_F(DeathTest, AReplayIsLeftByATapWithTheGameKept) {
    PlayTo(9, 1, "@do PlayKillScene Flow Replay TransmissionLost");
    Walk("tap 600 300\nscene 2");
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter1");
}

} // namespace
} // namespace veyla::menus

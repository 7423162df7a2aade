/*
 * Plays whole chat sessions through the user interface and checks what the player sees, hears and
 * finds again after a relaunch. A test writes a small story script, begins it, and drives the game
 * with lines of walk commands that act, wait, or look for texts. Tests for EitherHands hand Act a
 * touch version and a gamepad version of the same deed, and both must lead to the same result.
 * State that the screen doesn't show is read from the ports, the chat list or the files in the
 * data folder.
 */
#include "chat/conversation_fixture.h"
#include "chat/ports.h"
#include "engine/render/renderer.h"
#include "support/heard_sounds.h"
#include "walk/conversation.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace veyla::chat {
namespace {

using testing::ElementsAre;

TEST_P(EitherHands, AnIdlePlayerIsWarnedAndThenSavedOut) {
    BeginAtAChoice();
    Act("tap 640 300", "pad DPadUp");
    // The warning must be missing at 899 seconds and appear within the next 1.5, which puts it at
    // about 900 seconds of idleness. The texts then count down, from 10 to 2 after 8 more seconds.
    Walk("wait 899\nabsent \"still there\"\nsee \"still there\" 1.5");
    EXPECT_THAT(walk::VisibleTexts(), testing::Contains("10"));
    Walk("wait 8");
    EXPECT_THAT(walk::VisibleTexts(), testing::Contains("2"));

    Act("finger 0 \"Yes\"\nlift 0", "pad DPadUp");
    // Answering the warning starts the idle time afresh: 895 seconds later there is still no new
    // warning. This time nobody answers, so the game must leave for scene 2 by itself.
    Walk("gone \"still there\" 0.5\nwait 895\nabsent \"still there\"\nabsent \"I can hear\"\nscene 2 20");
    Enter();
    Walk("see \"Anyone there?\" 0");
    Answer("Yes");
    Walk("see \"Glad\"");
}

TEST_F(ConversationTest, TheWatchdogRestsWhileSheTalks) {
    // Talk jumps back to itself, so her lines never end and no choice comes up. The 915 seconds of
    // waiting reach well past the 900 after which an idle player at a choice is warned.
    Begin("== E_0\n@option Talk Go\n== Talk\nStill talking\n@goto Talk");
    Walk("answer \"Go\"\nwait 915\nabsent \"still there\"\nsee \"Still talking\" 0");
}

TEST_P(EitherHands, ThePictureRestsOnlyWhileThePlayerDoes) {
    const auto rests = [this] {
        // The result of this first call is dropped, so that the one returned below tells only
        // about the single frame in between.
        Renderer::Current().TakeRest();
        Player().Frame();
        return Renderer::Current().TakeRest();
    };
    BeginAtAChoice();
    Walk("wait 3");
    EXPECT_TRUE(rests());
    Choose("Yes");
    EXPECT_FALSE(rests());
}

TEST_P(EitherHands, TheClockSwitchesBetweenStayedAndAway) {
    BeginAtAChoice();
    // The recorder has to exist before the first switch, or the sound of that switch would be
    // missed.
    const HeardSounds sounds;
    Act("tap \"TIME STAYED\"", "pad Action3");
    Walk("see \"TIME AWAY\" 0.1\nabsent \"TIME STAYED\"");
    Act("tap \"TIME AWAY\"", "pad Action3");
    Walk("see \"TIME STAYED\" 0.1");
    EXPECT_THAT(sounds.names, testing::IsSupersetOf({"switchTimerUIOn", "switchTimerUIOff"}));
}

TEST_P(EitherHands, ThePlayerCanThinkBetterOfQuittingAndThenQuit) {
    BeginAtAChoice();
    Choose("Yes");
    Act("tap @PowerButton\ntap @NoButton", "pad Start\npad DPadRight\npad Action1");
    EXPECT_FALSE(QuitPromptPort::Get().IsPromptShown());
    Act("tap @PowerButton\ntap @YesButton", "pad Start\npad Action2\npad DPadLeft\npad Action1");
    // The choice is open again after the return, and the chat holds only her question: the answer
    // picked just before quitting is not kept.
    Walk("scene 2 5\nenter\nsee \"YES\"");
    EXPECT_THAT(Chat(), ElementsAre("Anyone there?"));
}

TEST_F(ConversationTest, WhateverLiesInFrontHasThePadToItself) {
    // An option reads target, button text, then after the & the line the player says. The button
    // shows as YES, while Certainly. appears only once the option has been picked, which is how
    // the test tells whether a press reached the answers.
    Begin("== E_0\n@do PauseGiveItem Inventory 0\nHello\n@option E_0 Yes&Certainly.");
    SecondsUntil([] { return InventoryTabPort::Get().IsDescriptionShown(); });
    Walk("pad Action1\nsee \"YES\"\npad DPadLeft\npad RightBumper");
    EXPECT_TRUE(InventoryTabPort::Get().IsInventoryShown());
    Walk("pad DPadLeft\npad Action1");
    EXPECT_TRUE(InventoryTabPort::Get().IsDescriptionShown());
    // The Action1 press made while the panel is in front must not also pick the answer behind it.
    // Only the next press, with the panel gone, brings up Certainly.
    Walk("pad Action1\npad LeftBumper\npad Action4\nsee \"STRANGER\" 1\npad Action1\nwait 3\nabsent \"Certainly\"");
    EXPECT_FALSE(BondingPanelPort::Get().IsBondingShown());
    Walk("pad Action1\nsee \"Certainly.\" 3");
}

TEST_F(ConversationTest, PlayingOnClosesWhateverCoversTheAnswers) {
    Begin("== E_0\n@do PauseGiveItem Inventory 0\n@option Next Yes\n== Next\nArrived");
    // The first play gets past the item's description to the choice. The two taps then cover the
    // answers again, and the second play must uncover them to reach Arrived.
    Walk("play 30 \"YES\"\ntap @InventoryTab\ntap @BondingButton\nplay 30 \"Arrived\"");
}

TEST_F(ConversationTest, TheControlsCardKeepsThePadToItself) {
    options.platform = app::PlatformChoice::XBOX;
    Script("Chapter1", "== E_0\nHello\n@do PlayShowXboxControls Flow\n@option E_0 Yes&Certainly.");
    // Action3 closes the card here, although elsewhere it switches the clock, so TIME STAYED must
    // still show at once. In the second round LeftStickButton follows straight after the closing
    // press and must not open the card again.
    Walk(R"(
        plug
        enter
        see "Controls"
        wait 1
        pad Action3
        gone "Controls" 1
        see "TIME STAYED" 0
        wait 0.5
        pad LeftStickButton
        see "Controls" 1
        wait 1
        pad Action3
        pad LeftStickButton
        gone "Controls" 1
        wait 1
        absent "Controls"
    )");
}

TEST_F(ConversationTest, AResumedStoryCatchesUpSilentlyAndGreetsAfterTheAnswer) {
    // The variable is set in the part that gets caught up on, and the last line reads it. Still
    // locked therefore proves that its value survived the relaunch.
    std::string chapter = "== E_0\n@do PlayInputName Flow\n@goto Talk\n== Talk\n@set $door = 'locked'\nOne\nTwo\n";
    for (int line = 0; line < 30; ++line)
        chapter += "More\n";
    Script("Comeback", "== 1\n@if $TimeComeback == 'SHORT'\nYou're back, $PlayerName\n@end\n@do ContinueGame Flow");
    Begin(chapter + "Last\n@option Door Door&The door?\n== Door\nStill $door\n@option Door Wait");
    Walk("name \"Ann\"\nsee \"One\"");

    Relaunch(3600);
    Walk("scene 2");
    const HeardSounds sounds;
    // Over thirty lines have to be there within half a second, so they can't be played at their
    // normal pace.
    Walk("enter\nsee \"Last\" 0.5\nsee \"DOOR\" 0.5");
    EXPECT_EQ(sounds.Count("tecla_enter"), 0);
    Walk("answer \"Door\"\nsee \"WAIT\"");
    std::vector<std::string> expected{"One", "Two"};
    expected.insert(expected.end(), 30, "More");
    // The greeting from the Comeback script waits for the player's answer and comes before the
    // story's own next line.
    expected.insert(expected.end(), {"Last", ">>The door?", "You're back, Ann", "Still locked"});
    EXPECT_EQ(Chat(), expected);
}

// The player's line carries the id of her last line, whether she wrote it just now or it was caught up on after a
// relaunch.
TEST_F(ConversationTest, TheAnswerIsStoredWithTheIdOfHerLastLineOnEveryRoad) {
    std::string chapter = "== E_0\nOne\n";
    for (int line = 0; line < 30; ++line)
        chapter += "More\n";
    chapter += "Last\n@option Door Door&The door?\n== Door\nStill\n@option Door Wait";
    // Left during her lines, or at the question itself, when nothing is left to catch up on.
    for (const char* leftAt : {"", "One", "DOOR"}) {
        SCOPED_TRACE(leftAt);
        Close();
        const TempFolder fresh;
        fresh.Write("preferences.json", R"({"verified": "true"})");
        // The folder must be filled and chosen before Begin, which starts the game on it.
        options.dataDir = fresh.Path();
        Begin(chapter);
        if (*leftAt) {
            Walk(fmt::format("see \"{}\" 600", leftAt));
            Relaunch(3600);
            Walk("scene 2\nenter\nsee \"Last\" 1");
        }
        // The transcript is read from disk while the game is still running, so the walk first
        // leaves it 11 seconds to be written.
        Walk("answer \"Door\"\nsee \"Still\"\nwait 11");
        const std::string transcript = fresh.Read("CURRENT_SCRIPT.txt").value_or("");
        EXPECT_NE(transcript.find(">>The door?###Last\n"), std::string::npos) << transcript;
        // The game is closed before the folder goes out of scope and is deleted.
        Close();
    }
}

// A name that begins with a transcript mark is still hers after a reload, as it was written.
TEST_F(ConversationTest, HerLineThatBeginsWithAMarkReadsTheSameAfterAReload) {
    Begin("== E_0\n@do PlayInputName Flow\n$PlayerName is here.\n@option E_0 Hi&Hi.");
    Walk("name \">>Bob\"\nsee \">>Bob is here.\"\nwait 11");
    // Fetches the controller anew at each call, because the list is read once before and once
    // after the relaunch.
    const auto hers = [] {
        std::vector<std::pair<std::string, int>> lines;
        for (const story::Sentence& sentence : UserInterfaceController::instance->sentenceList)
            lines.emplace_back(sentence.text, sentence.owner);
        return lines;
    };
    const std::pair<std::string, int> line{">>Bob is here.", story::Sentence::K_CHARACTER_SENTENCE};
    EXPECT_THAT(hers(), testing::Contains(line));
    Relaunch();
    // The player's own lines carry the same >> in the transcript, so reading it back could mistake
    // her line for one of the player's. Text and owner must both come back unchanged.
    Walk("scene 2\nenter\nsee \"Bob is here.\" 5");
    EXPECT_THAT(hers(), testing::Contains(line));
}

} // namespace
} // namespace veyla::chat

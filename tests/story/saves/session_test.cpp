/*
 * Checks what survives when a session is quit, killed, wiped, restarted from a chapter or launched
 * on damaged files. Most tests launch, play a line or more by hand, take an image of the disk and
 * launch again on it, often at a later virtual time. The way the image is taken matters: Close()
 * includes what the shutdown writes, while disk->Now() holds only what was stored until then.
 * Expectations then read the files, the preferences, the session variables or the sentences the
 * chat was given.
 */
#include "engine/resources/terms.h"
#include "framework/constants.h"
#include "story/relation/randomization_controller.h"
#include "story/saves/files/text_formats.h"
#include "story/saves/saves_fixture.h"

#include <random>

namespace veyla::story {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int HOUR = 3600;

class SessionTest : public SavesTest {
protected:
    // The answer must arrive before the call returns: value() throws if the callback has not run
    // by then, which fails the test instead of passing an unset result on.
    static bool Restart(int chapterNumber) {
        std::optional<bool> answer;
        Saves().ClearPersistentDataFromChapter(chapterNumber,
                                               {&Saves(), [&answer](bool success) { answer = success; }});
        return answer.value();
    }
};

TEST_F(SessionTest, AQuitAndARelaunchRestoreEverything) {
    Launch();
    StartStory();
    Vars().SetValue(Variables::PLAYER_NAME, Value("薇拉 😀"));
    Vars().SetGlobalValue("$gameCompleted", Value("yes"));
    Prefs::StoreLanguage("ja");
    Prefs::StoreBrightness(1.25f);
    Prefs::StoreTextSpeed(TextSpeed::FASTEST);
    RandomizationController::instance->AddIfNecessaryAndRandomize("doors", 50);
    const int drawn = RandomizationController::instance->GetNaturalElementForId("doors");
    // Stores a sentence without touching the step, which is why the step is still 1 after the
    // relaunch.
    Saves().SaveSentence(Sentence{"Hi", Sentence::K_PLAYER_SENTENCE, "Hello"});
    // The relaunch comes 60 seconds after the first launch, so 5.5 seconds of play leave 54.5
    // away. The expectations below see them as whole seconds, 5 and 54.
    Run(5.5);

    const Image image = Close();
    EXPECT_FALSE(image.contains(PathOf(SaveFolder::JOURNAL)));
    EXPECT_EQ(image.at(PathOf("GLOBAL_SAVE.txt")), "$gameCompleted=String,yes\n\n");
    EXPECT_EQ(image.at(PathOf("NOTIFICATIONS.txt")), "");
    EXPECT_THAT(image.at(PathOf("master_save.txt")), Not(HasSubstr("Chapter")));
    Launch(image, 60);
    EXPECT_EQ(Terms::Language(), "ja");
    EXPECT_FALSE(Prefs::RetrieveFlagIsPlaying());
    StartSession();

    EXPECT_THAT(chat->loaded, ElementsAre(Sentence{"Hello", Sentence::K_CHARACTER_SENTENCE, "id"},
                                          Sentence{"Hi", Sentence::K_PLAYER_SENTENCE, "Hello"}));
    EXPECT_EQ(TextOf(Variables::PLAYER_NAME), "薇拉 😀");
    EXPECT_EQ(Vars().GetGlobalValue("$gameCompleted"), Value("yes"));
    EXPECT_EQ(RandomizationController::instance->GetNaturalElementForId("doors"), drawn);
    EXPECT_EQ(Prefs::RetrieveBrightness(), 1.25f);
    EXPECT_EQ(Prefs::RetrieveTextSpeed(), TextSpeed::FASTEST);
    EXPECT_EQ(Prefs::RetrieveCurrentStep(), 1);
    EXPECT_EQ(Time().GetTotalStayed(), 5);
    EXPECT_EQ(Prefs::RetrieveTotalTimeAway(), 54);
}

TEST_F(SessionTest, AQuitBetweenALinesCountAndItsTextStoresNeither) {
    Launch();
    StartStory();
    // Announces step 2 but gives no sentence for it. If the quit stored the step alone, the story
    // would resume behind a line that the transcript lacks.
    Saves().SaveWithNextSentence("Chapter1", "E_0", 2);

    Launch(Close());

    EXPECT_EQ(Prefs::RetrieveCurrentStep(), 1);
}

TEST_F(SessionTest, TheComebacksLinesWaitForTheStorysNextSaveOrTheBackground) {
    Launch();
    StartStory();
    const Image before = disk->Now();

    Saves().StoreChapter("Comeback");
    Saves().SaveWithNextSentence("Comeback", "1", 7);
    Saves().SaveSentence("You came back###id");
    Saves().DoSaveGameAndStoryState("Comeback", "2", 0, true, false);
    // Nothing of the comeback has reached the disk yet, not even through the explicit save of its
    // state.
    EXPECT_EQ(disk->Now(), before);

    // Going to the background has to write the waiting line. The image is taken before the next
    // launch ends this engine, so the shutdown cannot have done it instead.
    engine->SetPaused(true);
    Launch(disk->Now());
    EXPECT_EQ(File("CURRENT_SCRIPT.txt"), "Hello###id\nYou came back###id\n");
    // The position is still the story's own: the comeback adds to the transcript but does not
    // become the chapter to resume.
    EXPECT_EQ(Prefs::RetrieveChapter() + " " + Prefs::RetrieveNode(), "Chapter1 E_0");
}

TEST_F(SessionTest, ALinesSaveMovesTheSameBytesHoweverLongTheTranscriptIs) {
    const auto trafficOfALine = [this](int earlierLines) {
        Launch();
        StartStory();
        for (int line = 0; line < earlierLines; ++line) {
            Saves().SaveSentence("An earlier line###id");
        }
        // The chapter ends before the measurement starts, so the cost of its baselines is not
        // counted.
        EndChapter();
        const std::size_t before = disk->traffic;
        Say("One more");
        Saves().DoSaveGameAndStoryState("Chapter2", "Door", 0, true, false);
        return disk->traffic - before;
    };
    // Each earlier line takes 21 bytes with its line break, so a save that reread or rewrote the
    // transcript would move some 418,000 bytes more in the second run. Bytes that a write keeps
    // are not counted as traffic.
    EXPECT_EQ(trafficOfALine(100), trafficOfALine(20000));
}

TEST_F(SessionTest, TheWipeKeepsOnlyGlobalsSettingsAndTrophies) {
    Launch();
    StartStory();
    Vars().SetGlobalValue("$gameCompleted", Value("yes"));
    Prefs::StoreLanguage("de");
    Prefs::StoreTrophy("ENDINGS0");
    Prefs::StoreItemSeen(7);
    RandomizationController::instance->AddIfNecessaryAndRandomize("doors", 4);
    EndChapter();
    // This sentence is still waiting for a save, so the wipe has to drop what is held in memory as
    // well as the files.
    Saves().SaveSentence("Not saved yet###id");

    Saves().ClearAllPersistentData();
    // The finale wipes while its script still runs to its end.
    Say("Too late");
    // Neither this nor the line before may bring back a chapter, a baseline or a transcript, as
    // the relaunch below confirms.
    Saves().FlagChapterEnded();
    EXPECT_EQ(RandomizationController::instance->Serialize(), "");
    Launch(Close());
    StartSession();

    EXPECT_TRUE(chat->loaded.empty());
    EXPECT_FALSE(Vars().HasValue(Variables::CURRENT_TRUST));
    EXPECT_FALSE(File("1_BASELINE_SAVE.txt"));
    EXPECT_EQ(Prefs::RetrieveChapter() + Prefs::RetrieveNode(), "UnsetUnset");
    EXPECT_EQ(Prefs::RetrieveSaveFileCount(), 0);
    EXPECT_FALSE(Prefs::RetrieveItemSeen(7));
    EXPECT_EQ(Vars().GetGlobalValue("$gameCompleted"), Value("yes"));
    EXPECT_EQ(Prefs::RetrieveLanguage(), "de");
    EXPECT_TRUE(Prefs::RetrieveTrophy("ENDINGS0"));
}

TEST_F(SessionTest, ARestartGoesBackToTheChaptersEndAndDropsTheLaterOnes) {
    Launch();
    StartStory();
    for (const char* chapter : {"One", "Two", "Three"}) {
        Vars().SetValue("$last", Value(chapter));
        Say(chapter);
        EndChapter();
    }
    Prefs::StoreTrophy("ROOMS4");
    // Waits in memory during the restart and must not turn up in the restored transcript.
    Saves().SaveSentence("Not saved yet###id");

    // The loop ends Chapter1 to Chapter3 after the lines One, Two and Three. Going back to the end
    // of the second leaves One and Two, two baselines and Chapter3 as the place to go on.
    EXPECT_TRUE(Restart(2));
    // The running variables change at once, before any relaunch reads the files.
    EXPECT_EQ(TextOf("$last"), "Two");
    Launch(disk->Now());

    EXPECT_EQ(File("CURRENT_SCRIPT.txt"), "Hello###id\nOne###id\nTwo###id\n");
    EXPECT_EQ(Prefs::RetrieveChapter() + " " + Prefs::RetrieveNode(), "Chapter3 E_0");
    EXPECT_EQ(Prefs::RetrieveSaveFileCount(), 2);
    EXPECT_EQ(Prefs::RetrieveLastSessionEndDate(), "Unset");
    EXPECT_TRUE(Prefs::RetrieveTrophy("ROOMS4"));
    EXPECT_FALSE(File("3_BASELINE_SCRIPT.txt"));

    // From the menu, with no session.
    EXPECT_TRUE(Restart(0));
    EXPECT_EQ(Prefs::RetrieveChapter(), "Unset");
    EXPECT_NE(Prefs::RetrieveGameStartDate(), "Unset");
    EXPECT_EQ(File("CURRENT_SCRIPT.txt"), "");
}

TEST_F(SessionTest, ARestartWithoutASoundBaselineFailsAndTouchesNothing) {
    Launch();
    StartStory();
    EndChapter();
    EndChapter();
    const Image whole = Close();

    Image missing = whole;
    missing.erase(PathOf("1_BASELINE_SCRIPT.txt"));
    Image emptied = whole;
    emptied[PathOf("1_BASELINE_SAVE.txt")].clear();
    Image damaged = whole;
    // The bytes FF FE can't occur in valid UTF-8, so the first line is unreadable while the rest
    // of the transcript is intact.
    damaged[PathOf("1_BASELINE_SCRIPT.txt")].insert(0, "\xFF\xFE\n");
    for (const Image& image : {missing, emptied, damaged}) {
        Launch(image);
        EXPECT_FALSE(Restart(1));
        EXPECT_EQ(errors.Take("1_BASELINE"), 1U);
        // Compares the whole disk, so a restart that had replaced even one file before noticing
        // the bad baseline would fail here.
        EXPECT_EQ(Close(), image);
    }
}

TEST_F(SessionTest, AnyDamagedFileIsNamedInTheLogAndTheOthersStillLoad) {
    Launch();
    StartStory();
    Vars().SetGlobalValue("$gameCompleted", Value("yes"));
    RandomizationController::instance->AddIfNecessaryAndRandomize("doors", 4);
    const Image whole = Close();

    for (const std::string name :
         {"CURRENT_SAVE.txt", "CURRENT_SCRIPT.txt", "GLOBAL_SAVE.txt", "RANDOMIZATION.txt", "master_save.txt"}) {
        const std::string& bytes = whole.at(PathOf(name));
        std::string noise(1000, ' ');
        // The generator has its default seed, so the noise is the same in each run.
        std::ranges::generate(noise, std::mt19937());
        // The file is cut in half, emptied, replaced by noise or, for the last entry, left out
        // altogether.
        const std::array<std::optional<std::string>, 4> damages{bytes.substr(0, bytes.size() / 2), "", noise, {}};
        for (const std::optional<std::string>& damaged : damages) {
            SCOPED_TRACE(name + " of length " + (damaged ? std::to_string(damaged->size()) : "none"));
            Image image = whole;
            image.erase(PathOf(name));
            if (damaged) {
                image[PathOf(name)] = *damaged;
            }

            Launch(image);
            StartSession();
            Saves().SaveSentence("Afterwards###id");
            Saves().DoSaveGame(true, false);

            EXPECT_GT(errors.Take(name), 0U);
            // No chapter has ended, so without its record the story begins anew, beside the old files.
            const bool isRecord = name == "master_save.txt";
            EXPECT_EQ(errors.Take("position"), isRecord ? 4U : 0U);
            EXPECT_EQ(Prefs::RetrieveChapter(), isRecord ? "Unset" : "Chapter1");
            // Reads as an implication: unless the transcript itself is damaged, the chat gets its
            // one line back, or none when the record is lost.
            EXPECT_TRUE(name == "CURRENT_SCRIPT.txt" || chat->loaded.size() == (isRecord ? 0U : 1U));
            EXPECT_TRUE(!isRecord || File("CURRENT_SCRIPT.txt.damaged") == whole.at(PathOf("CURRENT_SCRIPT.txt")));
            EXPECT_EQ(ParseTranscript(*File("CURRENT_SCRIPT.txt")).entries.back().text, "Afterwards");
            // An absent or empty record leaves nothing worth setting aside, so only the other two
            // damages expect a copy.
            if (name == "master_save.txt" && !damaged.value_or("").empty()) {
                EXPECT_EQ(File("master_save.txt.damaged"), damaged);
            }
        }
    }
}

TEST_F(SessionTest, AKillDoesNotTurnPlayTimeOrAnOldAbsenceIntoANewOne) {
    Launch();
    StartStory();
    // Twenty hours away cost trust, which falls from 0 to -2. The second launch must not charge
    // for them again.
    Launch(Close(), 20 * HOUR);
    StartSession();
    ASSERT_EQ(TextOf(Variables::CURRENT_TRUST), "-2");
    // These five hours pass while the game runs. The line saved after them marks 25 hours as the
    // last time it was alive, so the launch at 25 hours and 10 seconds adds only 10 seconds to the
    // 20 hours away.
    Clock::Current().Skip(5 * HOUR);
    Say("Hours later");

    Launch(disk->Now(), 25 * HOUR + 10);
    StartSession();

    EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "NO_TIME");
    EXPECT_EQ(TextOf(Variables::CURRENT_TRUST), "-2");
    EXPECT_EQ(Prefs::RetrieveTotalTimeAway(), 20 * HOUR + 10);
}

TEST_F(SessionTest, SheStaysDeadHoweverThatSessionEnds) {
    Launch();
    StartStory();
    const Image left = Close();

    const std::array<std::function<void()>, 3> endings{[] { Saves().KillSceneStartCallback(); },
                                                       [] { Saves().QuitPlayingCallback(); },
                                                       [this] { engine->SetPaused(true); }};
    for (const auto& ending : endings) {
        // Each ending starts from the same image, so none sees what the one before it stored.
        Launch(left, 30 * HOUR);
        StartSession();
        ending();
        // The image predates the engine's teardown, so the ending itself must have stored the
        // outcome. Five seconds later the total is 30 hours and 5 seconds; counting the absence
        // again would give about 60 hours.
        Launch(disk->Now(), 30 * HOUR + 5);
        StartSession();
        EXPECT_EQ(TextOf(Variables::TIME_COMEBACK), "EXCESSIVE_1");
        EXPECT_EQ(Prefs::RetrieveTotalTimeAway(), 30 * HOUR + 5) << "the absence counts once";
    }
}

TEST_F(SessionTest, TheQuitGateStopsARepeatButNotTheNextSessionsQuit) {
    Launch();
    StartStory();
    Saves().QuitPlayingCallback();
    // The first quit lowered the flag. Raising it by hand shows whether the repeated quit does any
    // work, as it would lower it again.
    Prefs::StoreFlagIsPlaying(true);
    Saves().QuitPlayingCallback();
    EXPECT_TRUE(Prefs::RetrieveFlagIsPlaying());

    Object& hiddenScreen = World::SceneRoot().AddChild("Screen");
    hiddenScreen.SetTag(tags::SCREEN_CONTROLLER);
    // The cleanup has to find the screen by its tag even while it is inactive.
    hiddenScreen.SetActive(false);
    Saves().GameCleanup();
    EXPECT_TRUE(hiddenScreen.IsDestroyed());
    EXPECT_FALSE(SessionVariables());

    StartSession();
    Saves().QuitPlayingCallback();
    EXPECT_FALSE(Prefs::RetrieveFlagIsPlaying());
}

TEST_F(SessionTest, AnInterludeKeepsItsCountdownWithOrWithoutItsScene) {
    struct Interlude : Tracked, InterludePort {
        std::optional<int> RemainingSeconds() const override { return 40; }
    };
    Launch();
    StartStory();
    EXPECT_EQ(Saves().InterludeStartCallback(100), 100);

    // Of 100 seconds 30 pass while the game is closed, leaving 70. The second launch at the same
    // moment checks that they are taken off once and that the rest is stored although no interlude
    // scene is connected. The 999 passed below is ignored, as a countdown is already running.
    Launch(Close(), 30);
    StartSession();
    Launch(disk->Now(), 30);
    StartSession();
    EXPECT_EQ(Saves().InterludeStartCallback(999), 70);

    Interlude interlude;
    InterludePort::Connect(interlude);
    // With a scene connected, its own 40 seconds are what gets saved. It must still exist while
    // Close() runs.
    EXPECT_THAT(Close().at(PathOf("CURRENT_SAVE.txt")),
                HasSubstr("$InterludeTime=Number,40\n$IsInterlude=Bool,True\n"));
}

} // namespace
} // namespace veyla::story

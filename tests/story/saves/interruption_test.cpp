// Whenever the writing stops, for whatever reason, the next start finds one whole save point.
#include "framework/scene_change/scene_events.h"
#include "story/relation/randomization_controller.h"
#include "story/saves/backends/generic_persistence.h"
#include "story/saves/files/text_formats.h"
#include "story/saves/saves_fixture.h"
#include "support/temp_folder.h"

#include <set>

namespace veyla::story {
namespace {

using testing::AnyOf;

/// Every text file that is not empty and every preference, by name.
using SaveState = std::map<std::string, std::string>;

SaveState Recover(SimulatedDisk& disk) {
    // Recovery runs through the real back end and may write to the disk it is given. The result is
    // one flat map of decoded record entries, preferences and text files, so two save points can
    // be compared with a single ==.
    SaveFolder folder(disk, "data");
    SaveState state;
    GenericPersistence(folder, disk, "nowhere")
        .RetrieveSavedData({&World::Current(), [&](const std::optional<SaveData>& record) {
                                for (const auto& [key, value] : record.value().saveStrings) {
                                    state[SecureText::EncryptDecrypt(key)] = SecureText::EncryptDecrypt(value);
                                }
                            }});
    // Listed only after the retrieval, which may still change the files. The record is skipped
    // because its entries are already in the state, and empty files are skipped so that an empty
    // file and an absent one compare equal.
    for (const std::string& name : folder.List()) {
        if (name.ends_with(".txt") && name != "master_save.txt" && folder.Size(name) > 0U) {
            state[name] = *folder.Read(name);
        }
    }
    return state;
}

SaveState Recover(const SimulatedDisk::Image& image) {
    // Works on a disk of its own, so the image stays as it was and can be recovered again or
    // launched.
    SimulatedDisk disk(image);
    return Recover(disk);
}

/// All that a crash could leave of the disk at any moment while `work` runs.
std::set<SimulatedDisk::Image> CrashesDuring(SimulatedDisk& disk, const std::function<void()>& work) {
    std::set<SimulatedDisk::Image> images;
    // The hook runs at each disk operation and adds every state a crash could leave there; the set
    // drops duplicates. Returning an empty error code lets the operation go ahead.
    const auto undisturbed = std::exchange(disk.onOperation, [&] {
        std::ranges::move(disk.AfterACrash(), std::inserter(images, images.end()));
        return std::error_code();
    });
    work();
    disk.onOperation = undisturbed;
    return images;
}

class InterruptionTest : public SavesTest {
public:
    // A plain function pointer, which a lambda without captures converts to, so the table can be
    // constexpr. The operations therefore reach the game through static functions and not through
    // a fixture object.
    struct Operation {
        const char* name;
        void (*run)();
    };

    // Touches a story variable, a global, the randomization and a preference, so a save that mixes
    // old and new parts differs from both whole save points.
    static void ChangeEverything() {
        Vars().SetValue(Variables::CURRENT_TRUST, Value("2"));
        Vars().SetGlobalValue("$visitedNodesFromChapter3", Value("E_0"));
        RandomizationController::instance->AddIfNecessaryAndRandomize("doors", 4);
        Prefs::StoreTrophy("ROOMS2");
    }

    static constexpr std::array<Operation, 6> OPERATIONS{{
        {"line", [] { ChangeEverything(), Say("Another line"); }},
        {"node end",
         [] {
             ChangeEverything();
             Saves().SaveSentence(">>Yes.###id");
             Saves().DoSaveGameAndStoryState("Chapter3", "Door", 0, true, false);
         }},
        {"chapter end", [] { ChangeEverything(), Saves().FlagChapterEnded("Chapter4", "E_0"); }},
        {"chapter restart", [] { Saves().ClearPersistentDataFromChapter(1, {}); }},
        {"game restart", [] { Saves().ClearPersistentDataFromChapter(0, {}); }},
        {"wipe", [] { Saves().ClearAllPersistentData(); }},
    }};

protected:
    void PlayIntoChapter3() {
        Launch();
        StartStory();
        Prefs::StoreTrophy("ROOMS1");
        EndChapter();
        Say("Second chapter");
        // The flush falls before the second chapter ends, so that ending and the line after it are
        // saved later and the journal is still there when this returns.
        Wrapper().Flush();
        EndChapter();
        Say("Third chapter");
    }
};

TEST_F(InterruptionTest, ACrashAtAnyFileOperationLeavesTheSavePointBeforeOrAfter) {
    // Each operation is tried with saves still waiting in the journal and again just after a
    // flush, since the two start from different files.
    for (const bool afterCheckpoint : {false, true}) {
        for (const Operation& operation : OPERATIONS) {
            SCOPED_TRACE(operation.name);
            PlayIntoChapter3();
            if (afterCheckpoint) {
                Wrapper().Flush();
            }
            const SaveState before = Recover(disk->Now());

            // While the operation runs, a crash may leave the old or the new save point, but no
            // mixture. Once it has returned, the flush below may only ever leave the new one.
            const std::set<Image> whileSaving = CrashesDuring(*disk, operation.run);
            const SaveState after = Recover(disk->Now());
            const std::set<Image> onceSaved = CrashesDuring(*disk, [] { Wrapper().Flush(); });

            // If the operation changed nothing, the check against either state would pass without
            // proving anything.
            ASSERT_NE(before, after);
            // A trophy earned earlier outlasts all six operations, the restarts and the wipe
            // included.
            EXPECT_EQ(after.at("ROOMS1"), "1");
            for (const Image& image : whileSaving) {
                ASSERT_THAT(Recover(image), AnyOf(before, after));
            }
            for (const Image& image : onceSaved) {
                ASSERT_EQ(Recover(image), after);
            }
            // The images above were gathered at the operations, so the state once the flush is
            // over is checked separately.
            for (const Image& image : disk->AfterACrash()) {
                ASSERT_EQ(Recover(image), after);
            }
        }
    }
}

TEST_F(InterruptionTest, ACrashDuringTheRecoveryLosesNothingEither) {
    PlayIntoChapter3();
    for (const Image& image : disk->AfterACrash()) {
        SimulatedDisk recovering(image);
        SaveState expected;
        // CrashesDuring finishes before the first pass of the loop, so expected is already filled
        // in when the body reads it.
        for (const Image& again : CrashesDuring(recovering, [&] { expected = Recover(recovering); })) {
            ASSERT_EQ(Recover(again), expected);
        }
    }
}

TEST_F(InterruptionTest, WhatIsChangedByHandAfterAKillIsNotWrittenOver) {
    PlayIntoChapter3();
    Image image = disk->Now();
    ASSERT_TRUE(image.contains(PathOf(SaveFolder::JOURNAL)));
    // The journal still holds the values from before the kill. Replaying it blindly over these
    // edited files would undo the edits.
    image[PathOf("CURRENT_SAVE.txt")] = "$mine=Bool,True\n\n";
    image[PathOf("CURRENT_SCRIPT.txt")] += "Mine###id\n";
    EXPECT_EQ(Recover(image).at("CURRENT_SAVE.txt"), "$mine=Bool,True\n\n");
    EXPECT_THAT(Recover(image).at("CURRENT_SCRIPT.txt"), testing::EndsWith("Mine###id\n"));

    image[PathOf("master_save.txt")] = "noise";
    Launch(image);
    EXPECT_EQ(errors.Take("master_save.txt"), 1U);
    EXPECT_EQ(File("master_save.txt.damaged"), "noise");
    // Without its record, the story goes on from the newest chapter's end, and the files of the one after stay aside.
    EXPECT_EQ(errors.Take("position"), 3U);
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter3");
    EXPECT_THAT(*File("CURRENT_SCRIPT.txt.damaged"), testing::EndsWith("Mine###id\n"));
}

TEST_F(InterruptionTest, ADiskThatFillsAtAnyOperationIsReportedAndTheNextSaveHasEverything) {
    // Lets the first workingOperations operations succeed and refuses the rest, one more on each
    // pass, so the disk fills at each point of the save in turn.
    for (int workingOperations = 0;; ++workingOperations) {
        SCOPED_TRACE(workingOperations);
        PlayIntoChapter3();
        const SaveState before = Recover(disk->Now());
        int left = workingOperations;
        const auto healthy = std::exchange(disk->onOperation, [&left] {
            // left falls below zero only when an operation is refused. With 2 allowed and 3 needed
            // it goes 2, 1, 0, -1; with 2 needed it stops at 0, nothing was refused, and the loop
            // ends.
            return left-- > 0 ? std::error_code() : std::make_error_code(std::errc::no_space_on_device);
        });
        ChangeEverything();
        Say("While full");
        // Taken before the disk works again, so it shows what a kill would leave while the disk
        // was full.
        const Image whileFull = disk->Now();
        disk->onOperation = healthy;
        if (left >= 0) {
            break;
        }
        EXPECT_GT(errors.Take("No space left on device"), 0U);
        const SaveState found = Recover(whileFull);
        // Either nothing of the new save counts or all of it does: the step, the trophy and the
        // line arrive together.
        EXPECT_TRUE(found == before || (found.at("Step") == "2" && found.contains("ROOMS2") &&
                                        found.at("CURRENT_SCRIPT.txt").ends_with("While full###id\n")));

        Say("With room again");

        EXPECT_THAT(*File("CURRENT_SCRIPT.txt"),
                    testing::EndsWith("Third chapter###id\nWhile full###id\nWith room again###id\n"));
        EXPECT_THAT(*File("CURRENT_SAVE.txt"), testing::HasSubstr("$currentTrustLevelHistory=String,2\n"));
        // The third chapter's line was step 1 and the line on the full disk step 2, so the step
        // that could not be saved properly is still counted.
        EXPECT_EQ(Recover(disk->Now()).at("Step"), "3");
    }
}

TEST_F(InterruptionTest, OnAReadOnlyDiskRestartsFailAndNothingChanges) {
    PlayIntoChapter3();
    const Image before = disk->Now();
    const auto healthy =
        std::exchange(disk->onOperation, [] { return std::make_error_code(std::errc::read_only_file_system); });

    std::vector<bool> answers;
    for (const int chapter : {1, 0}) {
        Saves().ClearPersistentDataFromChapter(chapter, {&Saves(), [&](bool success) { answers.push_back(success); }});
    }
    Wrapper().PersistSaveGame(true, false, {&Saves(), [&](bool success, auto&) { answers.push_back(success); }});

    // No frame is run between the requests and this check, so each answer has to arrive within its
    // call.
    EXPECT_THAT(answers, testing::ElementsAre(false, false, false));
    EXPECT_GT(errors.Take("Read-only file system"), 0U);
    EXPECT_EQ(disk->Now(), before);
    disk->onOperation = healthy;
    // The failed restarts must leave the running session in place too, so the next line continues
    // the third chapter's transcript.
    Say("Still here");
    EXPECT_EQ(Recover(disk->Now()).at("Chapter"), "Chapter3");
    EXPECT_THAT(*File("CURRENT_SCRIPT.txt"), testing::EndsWith("Third chapter###id\nStill here###id\n"));
}

TEST_F(InterruptionTest, TheStoryResumedFromAnyKillSaysEachLineOnce) {
    const TempFolder content;
    content.Write("StoryScripts/Chapter1.json", R"([{"title": "CONFIG", "body": []},
        {"title": "E_0", "body": ["One", "Two", "@option Glad Yes&Yes."]},
        {"title": "Glad", "body": ["@do TrustLevel Commands 1", "Three", "@do ChangeChapter Flow Chapter2 E_0"]}])");
    content.Write("StoryScripts/Chapter2.json", R"([{"title": "CONFIG", "body": []},
        {"title": "E_0", "body": ["Four", "Five"]}])");
    content.Write("StoryScripts/Comeback.json", R"([{"title": "1", "body": ["@do ContinueGame Flow"]}])");
    contentFolders = {content.Path()};
    const auto playUntilTheLastLine = [this] {
        BuildSession();
        engine->Step();
        TriggerEvent(SceneEvent(Constants::ON_INIT_LOAD, Constants::START_VIEW));
        // The limit of 600 frames turns a story that stalls into a failed comparison instead of an
        // endless loop. The transcript may not exist yet, hence the empty default.
        for (int frame = 0; frame < 600 && !File("CURRENT_SCRIPT.txt").value_or("").ends_with("Five###id\n"); ++frame) {
            engine->Step();
        }
    };
    Launch();
    std::set<Image> kills;
    // Installed after the launch, so the images cover the play itself: one snapshot of the disk at
    // each file operation.
    const auto undisturbed =
        std::exchange(disk->onOperation, [&] { return kills.insert(disk->Now()), std::error_code(); });
    playUntilTheLastLine();
    disk->onOperation = undisturbed;
    ASSERT_EQ(TextOf(Variables::CURRENT_TRUST), "1");

    for (const Image& image : kills) {
        Launch(image);
        playUntilTheLastLine();

        ASSERT_EQ(File("CURRENT_SCRIPT.txt"), "One###id\nTwo###id\n>>Yes.###id\nThree###id\nFour###id\nFive###id\n");
        ASSERT_EQ(Prefs::RetrieveSaveFileCount(), 1);
        // The script raises the trust once. A resume that ran the command again would add another
        // entry to the history, even if the transcript looked right.
        ASSERT_EQ(TextOf(Variables::TRUST_HISTORY), "0,1");
    }
}

TEST_F(InterruptionTest, DamageInsideTheJournalRollsNothingBackAndTheJournalIsKept) {
    PlayIntoChapter3();
    Saves().SaveSentence("After the baseline###id");
    Saves().DoSaveGameAndStoryState("Chapter3", "Door", 0, true, false);
    Image image = disk->Now();
    const SaveState whole = Recover(image);
    // A reference into the image, so the flipped bit below damages the image itself; undamaged is
    // a copy.
    std::string& journal = image.at(PathOf(SaveFolder::JOURNAL));
    ASSERT_GT(journal.size(), 1000U);
    const std::string undamaged = journal;
    // Saved data follows the middle byte, so this cannot pass for a write that was cut short at
    // the end, and no unfinished save may be reported.
    journal[journal.size() / 2] ^= 1;

    EXPECT_EQ(Recover(image), whole);
    // Recover and Launch each read the damaged image for themselves, so each reports the journal
    // once.
    EXPECT_EQ(errors.Take("save.journal"), 1U);
    EXPECT_FALSE(errors.Saw("never finished"));
    Launch(image);
    EXPECT_EQ(errors.Take("save.journal"), 1U);
    EXPECT_EQ(File("save.journal.damaged")->size(), undamaged.size());
    EXPECT_THAT(*File("CURRENT_SCRIPT.txt"), testing::EndsWith("After the baseline###id\n"));
}

TEST_F(InterruptionTest, WhileOneFileCannotBeWrittenTheJournalStaysWithinItsBound) {
    Launch();
    StartStory();
    // Only the transcript refuses to be written. Its lines have to be kept elsewhere until it can
    // be, which is what could make the journal grow without limit.
    disk->unwritable.insert(PathOf("CURRENT_SCRIPT.txt"));
    constexpr int LINES = 3000;
    std::size_t largest = 0;
    for (int line = 0; line < LINES; ++line) {
        Say(fmt::format("Line {}", line));
        // Measured after each line, because the journal may shrink again and its final size would
        // hide a peak. The bound is 640 << 10, or 655,360 bytes.
        largest = std::max(largest, File(SaveFolder::JOURNAL).value_or("").size());
    }
    EXPECT_LT(largest, std::size_t{640} << 10);
    EXPECT_GT(errors.Take("Could not finish saving"), 0U);

    disk->unwritable.clear();
    Say("Written at last");
    const std::string transcript = *File("CURRENT_SCRIPT.txt");
    EXPECT_THAT(transcript, testing::HasSubstr(fmt::format("Line {}###id\nWritten at last###id\n", LINES - 1)));
    // The 3000 lines, the opening line of the story and the last one make 3002 entries, so none
    // was lost or written twice.
    EXPECT_EQ(ParseTranscript(transcript).entries.size(), LINES + 2U);
}

} // namespace
} // namespace veyla::story

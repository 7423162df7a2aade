#include "story/saves/player_prefs_utils.h"
#include "story/variables/flow_variable_storage.h"
#include "support/game_test.h"
#include "walk/sight.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace veyla::story {
namespace {

namespace fs = std::filesystem;
using Prefs = PlayerPrefsUtils;

/// What every notice of a loss says, in English.
constexpr std::string_view LOSS_NOTICE = "save was damaged";
constexpr std::string_view SAVING_FAILS_NOTICE = "cannot be saved";

using Files = std::map<std::string, std::string>;

/// The regular files of a folder, by name.
Files FilesIn(const std::string& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (fs::is_regular_file(entry.symlink_status())) {
            std::ifstream stream(entry.path(), std::ios::binary);
            files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(stream), {});
        }
    }
    return files;
}

/// The whole game, with a story of three short chapters.
class DamageTest : public GameTest {
protected:
    DamageTest() {
        Script("Chapter1", R"(
            == E_0
            @set $PlayerName = 'Ann'
            This is chapter 1.
            @do ChangeChapter Flow Chapter2 E_0
        )");
        Script("Chapter2", R"(
            == E_0
            This is chapter 2.
            @do ChangeChapter Flow Chapter3 E_0
        )");
        Script("Chapter3", R"(
            == E_0
            This is chapter 3.
            @call NaturalRandomize('doors', 5)
            @option Door Open&Open it.
            == Door
            Behind the door.
            @option Door Again&Again.
        )");
        Script("Comeback", "== 1\n@do ContinueGame Flow\n== E_0\n@do ContinueGame Flow");
    }

    /// A game in chapter 3, past its first answer, and its files as a kill leaves them.
    Files PlayIntoChapter3() {
        Walk("enter\nsee \"This is chapter 3.\" 900\nanswer \"Open\"\nsee \"Behind the door\"\nwait 2");
        Kill();
        return FilesIn(data.Path());
    }

    /// Launches again an hour later and comes back to her.
    void Resume() {
        options.now = options.now.value() + std::chrono::hours(1);
        Walk("enter\nwait 5");
    }

    /// Whether the bytes are in the file, or kept aside beside it.
    bool IsKept(const std::string& name, const std::string& bytes) const {
        for (const auto& [file, text] : FilesIn(data.Path())) {
            const bool isIt = file == name || file.starts_with(name + ".damaged");
            if (isIt && (text == bytes || (file == name && text.starts_with(bytes)))) {
                return true;
            }
        }
        return false;
    }
};

struct Damage {
    const char* name;
    void (*apply)(const std::string& path, const std::string& bytes);
    /// Whether a file that held something has lost some of it.
    bool losesData;
};

void Replace(const std::string& path, const std::string& bytes) {
    fs::remove_all(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::array<Damage, 7> DAMAGES{{
    {"cut short",
     [](const std::string& path, const std::string& bytes) { Replace(path, bytes.substr(0, bytes.size() / 2)); }, true},
    {"a flipped byte",
     [](const std::string& path, const std::string& bytes) {
         std::string flipped = bytes;
         if (!flipped.empty()) {
             flipped[flipped.size() / 2] ^= static_cast<char>(0x80);
         }
         Replace(path, flipped);
     },
     true},
    {"invalid UTF-8",
     [](const std::string& path, const std::string& bytes) {
         std::string text = bytes;
         Replace(path, text.insert(text.size() / 2, "\xC3\x28\xFF"));
     },
     true},
    {"empty", [](const std::string& path, const std::string&) { Replace(path, ""); }, true},
    {"a folder",
     [](const std::string& path, const std::string&) {
         fs::remove(path);
         fs::create_directory(path);
         std::ofstream(path + "/inside") << "x";
     },
     true},
    {"a pipe",
     [](const std::string& path, const std::string&) {
         fs::remove(path);
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
     },
     true},
    // Tests run as root, whom no permission keeps from reading; a link to itself can be read by nobody.
    {"unreadable",
     [](const std::string& path, const std::string&) {
         fs::remove(path);
         fs::create_symlink(fs::path(path).filename(), path);
     },
     true},
}};

TEST_F(DamageTest, EveryFileDamagedInEveryWayResumesChapter3AndLosesNothingSilently) {
    const Files whole = PlayIntoChapter3();
    ASSERT_EQ(whole.count("2_BASELINE_SCRIPT.txt"), 1U);
    ASSERT_FALSE(whole.at("RANDOMIZATION.txt").empty());
    ASSERT_EQ(whole.count("save.journal"), 1U);
    const TempFolder saved;
    fs::copy(data.Path(), saved.Path(), fs::copy_options::recursive);
    const auto launchTime = options.now;

    for (const auto& [name, bytes] : whole) {
        // The story's state is read at every start; the baselines only at a restart, and NOTIFICATIONS.txt never.
        // preferences.json is the engine's: without it the real-name form asks again, which `enter` passes.
        const bool isReadAtStart = name != "NOTIFICATIONS.txt" && name.find("BASELINE") == std::string::npos &&
                                   name != "save.journal" && name != "preferences.json";
        for (const Damage& damage : DAMAGES) {
            if (name == "save.journal" && std::string_view(damage.name) == "cut short") {
                // Cut short, a journal cannot be told from one that a crash interrupted: it is replayed up to the cut.
                continue;
            }
            SCOPED_TRACE(fmt::format("{} {}", name, damage.name));
            fs::remove_all(data.Path());
            fs::copy(saved.Path(), data.Path(), fs::copy_options::recursive);
            options.now = launchTime;
            damage.apply(data.PathOf(name), bytes);
            const bool wasRegular = fs::is_regular_file(fs::symlink_status(data.PathOf(name)));
            const std::string damaged = wasRegular ? *data.Read(name) : "";

            Resume();

            EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter3");
            // Her last words, or at least the answer she waits for when the transcript is what was lost.
            EXPECT_TRUE(walk::Sees("chapter 3") || walk::Sees("Behind the door") || walk::Sees("Again"));
            if (isReadAtStart && damage.losesData && !bytes.empty() && damaged != bytes) {
                EXPECT_TRUE(walk::Sees(LOSS_NOTICE));
            }
            EXPECT_FALSE(walk::Sees(SAVING_FAILS_NOTICE));
            Close();

            for (const auto& [other, otherBytes] : whole) {
                const bool isRewrittenEachSave =
                    other == "master_save.txt" || other == "CURRENT_SAVE.txt" || other == "RANDOMIZATION.txt";
                if (other != name && !isRewrittenEachSave && other != "save.journal") {
                    EXPECT_TRUE(IsKept(other, otherBytes)) << other;
                }
            }
            if (!damaged.empty()) {
                EXPECT_TRUE(IsKept(name, damaged)) << "the damaged " << name;
            }
            if (!wasRegular) {
                EXPECT_TRUE(fs::exists(fs::symlink_status(data.PathOf(name + ".damaged"))));
            }
            errors.Take();
        }
    }
}

TEST_F(DamageTest, ANewStoryForWantOfASoundBaselineWritesNoOldBaselineOver) {
    const Files whole = PlayIntoChapter3();
    Files damaged;
    for (const char* name : {"1_BASELINE_SAVE.txt", "2_BASELINE_SAVE.txt"}) {
        damaged[name] = "\xFF\xFE\n" + whole.at(name);
        data.Write(name, damaged[name]);
    }
    data.Write("master_save.txt", "");

    Resume();
    // The new story passes the ends of chapters 1 and 2, each of which writes its baseline.
    Walk("see \"This is chapter 3.\" 900");
    EXPECT_TRUE(walk::Sees("beyond repair"));
    Close();

    for (const auto& [name, bytes] : damaged) {
        EXPECT_TRUE(IsKept(name, bytes)) << name;
    }
    errors.Take();
}

TEST_F(DamageTest, AFailingSaveIsShownUntilASaveSucceedsAndNothingElseChanges) {
    Walk("enter\nsee \"This is chapter 3.\" 900");
    EXPECT_FALSE(walk::Sees(SAVING_FAILS_NOTICE));
    // As a full disk does, a draft that cannot be written stops every save.
    const std::string draft = data.PathOf("master_save.txt.new");
    fs::create_directory(draft);
    std::ofstream(draft + "/inside") << "x";

    Walk("answer \"Open\"\nsee \"Behind the door\"\nwait 1");
    EXPECT_TRUE(walk::Sees(SAVING_FAILS_NOTICE));
    EXPECT_GT(errors.Take("Could not save"), 0U);
    errors.Take("Could not flush");
    EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter3");

    fs::remove_all(draft);
    Walk("answer \"Again\"\nwait 5");
    EXPECT_FALSE(walk::Sees(SAVING_FAILS_NOTICE));
    Close();
    // What was played while saving failed is saved with the next save that succeeds.
    EXPECT_THAT(*data.Read("CURRENT_SCRIPT.txt"),
                testing::EndsWith(">>Open it.###This is chapter 3.\nBehind the door.###Behind the door.\n"
                                  ">>Again.###Behind the door.\nBehind the door.###Behind the door.\n"));
}

TEST_F(DamageTest, LostStoryVariablesComeBackFromTheNewestBaselineAndTheDamagedFileIsKept) {
    const Files whole = PlayIntoChapter3();
    const std::string variables = whole.at("CURRENT_SAVE.txt");
    ASSERT_THAT(variables, testing::HasSubstr("$PlayerName=String,Ann\n"));
    std::string damagedName = variables;
    damagedName.replace(damagedName.find("Ann"), 3, "A\xFFn");
    const TempFolder saved;
    fs::copy(data.Path(), saved.Path(), fs::copy_options::recursive);

    // Cut short inside the name, whose last letter must not go with the cut.
    const std::string cutInTheName = variables.substr(0, variables.find("Ann") + 2);
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        {"a damaged name", damagedName}, {"cut short in the name", cutInTheName}, {"no file", std::nullopt}};
    for (const auto& [label, damaged] : cases) {
        SCOPED_TRACE(label);
        fs::remove_all(data.Path());
        fs::copy(saved.Path(), data.Path(), fs::copy_options::recursive);
        fs::remove(data.PathOf("CURRENT_SAVE.txt"));
        if (damaged) {
            data.Write("CURRENT_SAVE.txt", *damaged);
        }

        Resume();
        EXPECT_EQ(SessionVariables()->GetValue("$PlayerName").AsString(), "Ann");
        EXPECT_TRUE(walk::Sees(LOSS_NOTICE));
        Walk("tap @SaveNotice/Close");
        EXPECT_FALSE(walk::Sees(LOSS_NOTICE));
        Close();

        EXPECT_THAT(*data.Read("CURRENT_SAVE.txt"), testing::HasSubstr("$PlayerName=String,Ann\n"));
        EXPECT_EQ(data.Read("CURRENT_SAVE.txt.damaged"), damaged);
        errors.Take();
    }
}

/// Where each whole entry of a journal begins; the note that its files have it all follows the last.
std::vector<std::size_t> JournalEntries(const std::string& journal) {
    std::vector<std::size_t> starts;
    for (std::size_t start = 0; start + 8 <= journal.size();) {
        std::size_t length = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            length |= std::size_t{static_cast<std::uint8_t>(journal[start + 4 + index])} << (8 * index);
        }
        if (start + 8 + length > journal.size()) {
            break;
        }
        starts.push_back(start);
        start += 8 + length;
    }
    return starts;
}

TEST_F(DamageTest, ADamagedJournalRollsNoFileBackIsKeptAndALostSavePointIsTold) {
    Walk("enter\nsee \"This is chapter 3.\" 900");
    // The files as a kill leaves them here, and then one save point later.
    const Files before = FilesIn(data.Path());
    Walk("answer \"Open\"\nsee \"Behind the door\"\nwait 2");
    Kill();
    const Files after = FilesIn(data.Path());
    const std::string journal = after.at("save.journal");
    const std::vector<std::size_t> entries = JournalEntries(journal);
    ASSERT_GE(entries.size(), 3U);
    ASSERT_NE(before.at("CURRENT_SCRIPT.txt"), after.at("CURRENT_SCRIPT.txt"));
    const std::size_t lastEntryEnd = journal.find("applied in boot ");
    ASSERT_NE(lastEntryEnd, std::string::npos);

    struct Case {
        const char* name;
        /// The files beside the journal.
        const Files* files;
        std::string journal;
        bool isLost;
    };
    // Killed after its last save point had reached the files, or before: then the files are the save point before.
    const std::vector<Case> cases{{"applied", &after, journal, false},
                                  {"never applied", &before, journal.substr(0, lastEntryEnd), true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(data.Path());
        for (const auto& [name, bytes] : *each.files) {
            data.Write(name, bytes);
        }
        // Inside the entry before the last, so that a whole entry follows it: no save that an interruption cut short.
        std::string damaged = each.journal;
        damaged[(entries[entries.size() - 2] + entries.back()) / 2] ^= 1;
        data.Write("save.journal", damaged);

        Resume();
        EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter3");
        EXPECT_EQ(walk::Sees(LOSS_NOTICE), each.isLost);
        Close();
        EXPECT_THAT(*data.Read("CURRENT_SCRIPT.txt"), testing::StartsWith(each.files->at("CURRENT_SCRIPT.txt")));
        EXPECT_EQ(data.Read("save.journal.damaged"), damaged);
        EXPECT_FALSE(errors.Saw("never finished"));
        EXPECT_EQ(errors.Take("save.journal"), 1U);
        errors.Take();
    }
}

/// The same game on a console, whose storage a folder stands in for.
class ConsoleDamageTest : public DamageTest {
protected:
    ConsoleDamageTest() { options.platform = app::PlatformChoice::XBOX; }

    static std::string Blob(std::string_view name) { return fmt::format("users/1/SaveGame_00/{}", name); }

    /// The blobs of the storage, by name.
    Files Storage() const { return FilesIn(data.PathOf(Blob(""))); }
};

TEST_F(ConsoleDamageTest, OneUndecodableBlobIsLostAloneKeptAsideAndTheNewPlayIsSaved) {
    PlayIntoChapter3();
    const Files whole = Storage();
    const TempFolder saved;
    fs::copy(data.Path(), saved.Path(), fs::copy_options::recursive);
    const auto launchTime = options.now;

    const std::vector<std::pair<const char*, std::string (*)(const std::string&)>> damages{
        {"no JSON", [](const std::string&) { return std::string("{"); }},
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"no text", [](const std::string&) { return std::string("[1]"); }}};
    for (const char* name : {"CURRENT_SAVE.txt", "CURRENT_SCRIPT.txt", "GLOBAL_SAVE.txt", "RANDOMIZATION.txt",
                             "NOTIFICATIONS.txt", "master_save.txt"}) {
        for (const auto& [label, damage] : damages) {
            SCOPED_TRACE(fmt::format("{} {}", name, label));
            fs::remove_all(data.Path());
            fs::copy(saved.Path(), data.Path(), fs::copy_options::recursive);
            options.now = launchTime;
            const std::string damaged = damage(whole.at(name));
            data.Write(Blob(name), damaged);

            Resume();
            EXPECT_EQ(Prefs::RetrieveChapter(), "Chapter3");
            EXPECT_TRUE(walk::Sees(LOSS_NOTICE));
            // Without the record the story goes on from the start of chapter 3.
            if (Prefs::RetrieveNode() != "Door") {
                Walk("answer \"Open\"\nsee \"Behind the door\"");
            }
            Walk("tap @SaveNotice/Close\nanswer \"Again\"\nwait 12");
            Close();

            Files after = Storage();
            EXPECT_EQ(after[std::string(name) + ".damaged"], damaged);
            EXPECT_THAT(after["CURRENT_SCRIPT.txt"], testing::HasSubstr(">>Again.###"));
            for (const auto& [other, bytes] : whole) {
                if (other.find("BASELINE") != std::string::npos) {
                    EXPECT_EQ(after[other], bytes) << other;
                }
            }
            errors.Take();
        }
    }
}

TEST_F(ConsoleDamageTest, ANewStoryForWantOfASoundBaselineWritesNoOldBaselineOver) {
    PlayIntoChapter3();
    const Files whole = Storage();
    Files damaged{{"master_save.txt", "[]"}};
    for (const char* name : {"1_BASELINE_SAVE.txt", "2_BASELINE_SAVE.txt"}) {
        // A line with a control character in it, which no variable's line can be.
        damaged[name] = "\"\\u0001\\n" + whole.at(name).substr(1);
    }
    for (const auto& [name, bytes] : damaged) {
        data.Write(Blob(name), bytes);
    }

    Resume();
    // The new story passes the ends of chapters 1 and 2, each of which hands its baseline over.
    Walk("see \"This is chapter 3.\" 900");
    EXPECT_TRUE(walk::Sees("beyond repair"));
    Close();

    Files after = Storage();
    EXPECT_NE(after["1_BASELINE_SAVE.txt"], damaged.at("1_BASELINE_SAVE.txt"));
    for (const auto& [name, bytes] : whole) {
        if (name.find("BASELINE") != std::string::npos) {
            const std::string& old = damaged.contains(name) ? damaged.at(name) : bytes;
            EXPECT_EQ(after[name + ".damaged"], old) << name;
        }
    }
    errors.Take();
}

} // namespace
} // namespace veyla::story

#include "engine/resources/file_system.h"
#include "story/saves/files/save_file_names.h"
#include "story/saves/player_prefs_utils.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veyla {
namespace {

constexpr double HOUR = 3600;
/// Her night at the end of Chapter 4 is four hours, and up to 75% longer when she trusts the player least; a day
/// away would be too long.
constexpr double NIGHT_AWAY = 8 * HOUR;

/// What each chapter of a transcript said, line by line, by the id of each line's text (which a slip leaves alone).
using ChapterLines = std::map<int, std::vector<std::string>>;

std::vector<std::string> TranscriptIds(const std::string& transcript) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start < transcript.size()) {
        std::size_t end = transcript.find('\n', start);
        end = end == std::string::npos ? transcript.size() : end;
        const std::string line = transcript.substr(start, end - start);
        const std::size_t mark = line.find("###");
        if (!line.empty())
            ids.push_back(mark == std::string::npos ? line : line.substr(mark + 3));
        start = end + 1;
    }
    return ids;
}

/// Each chapter's lines are those that its transcript, kept as the chapter ended, adds to the one before.
ChapterLines SplitByChapter(const std::string& data, int lastChapter) {
    ChapterLines chapters;
    std::size_t before = 0;
    for (int chapter = 1; chapter <= lastChapter; ++chapter) {
        const std::string file =
            chapter < lastChapter ? story::save_files::BaselineTranscript(chapter) : story::save_files::TRANSCRIPT;
        std::string transcript;
        FileSystem::Disk().Read(data + "/" + std::string(file), transcript);
        const std::vector<std::string> ids = TranscriptIds(transcript);
        chapters[chapter].assign(ids.begin() + static_cast<std::ptrdiff_t>(std::min(before, ids.size())), ids.end());
        before = ids.size();
    }
    return chapters;
}

/// The share of `lines` that every one of `others` has too, counting repeated lines as often as all of them have it.
double SharedShare(const std::vector<std::string>& lines, const std::vector<std::vector<std::string>>& others) {
    std::map<std::string, int> common;
    for (const std::string& line : lines)
        ++common[line];
    for (const std::vector<std::string>& other : others) {
        std::map<std::string, int> counts;
        for (const std::string& line : other)
            ++counts[line];
        for (auto& [line, count] : common)
            count = std::min(count, counts[line]);
    }
    int shared = 0;
    for (const auto& [line, count] : common)
        shared += count;
    return lines.empty() ? 1 : static_cast<double>(shared) / static_cast<double>(lines.size());
}

/// One life of a player: the steps, and the time the program is started at.
struct Walks {
    const char* steps;
    const char* now;
};

/// A player of the real program, on a data folder of its own, answering by its seed.
class Player {
public:
    explicit Player(int seed) : seed(seed) { std::filesystem::create_directories(folder.PathOf("data")); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// The player's data folder.
    std::string Data() const { return folder.PathOf("data"); }

    /// Starts the program on those steps, beside the other players.
    void Start(const Walks& life) {
        ++lives;
        const std::string walk = folder.PathOf(fmt::format("life{}.walk", lives));
        folder.Write(fmt::format("life{}.walk", lives), life.steps);
        log = folder.PathOf(fmt::format("life{}.log", lives));
        std::vector<std::string> command{VEYLA_WALK,           "--data-dir", Data(),   "--seed",
                                         std::to_string(seed), "--now",      life.now, walk};
        std::vector<char*> arguments;
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        // In English and at UTC, whatever the machine's own language, as the walks play.
        std::vector<std::string> variables{"LANG=en_US.UTF-8", "TZ=UTC"};
        const auto isReplaced = [](std::string_view variable) {
            return std::ranges::any_of(std::array{"LANG=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "TZ="},
                                       [&](const char* name) { return variable.starts_with(name); });
        };
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (!isReplaced(*variable))
                variables.emplace_back(*variable);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failure = posix_spawn(&child, VEYLA_WALK, &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) {
            ADD_FAILURE() << "cannot run " << VEYLA_WALK << ": " << std::generic_category().message(failure);
            child = 0;
        }
    }

    /// Waits for the program to end, and fails unless its walk did and nothing was logged as an error.
    void Finish() {
        if (child == 0)
            return;
        int status = 0;
        const bool ended = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        child = 0;
        std::string printed;
        FileSystem::Disk().Read(log, printed);
        EXPECT_TRUE(ended) << "seed " << seed << ", life " << lives << ":\n" << printed;
        EXPECT_THAT(printed, testing::Not(testing::ContainsRegex("(^|\n)\\[error\\]")))
            << "seed " << seed << ", life " << lives;
    }

private:
    int seed;
    TempFolder folder;
    int lives = 0;
    std::string log;
    pid_t child = 0;
};

/// These play the game's own story.
class OpeningTest : public GameTest {
protected:
    /// Leaves her waiting at the first choice, or wherever the steps leave her.
    void LeaveAndReturn(double secondsLater, const char* steps = "enter\nsee \"I'm real\"") {
        Walk(steps);
        Relaunch(secondsLater);
        Walk("enter");
    }

    /// Closes the game and empties its data folder, as for a new player who answers by that seed.
    void StartAfresh(std::uint64_t seed) {
        Close();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        data.Write("preferences.json", R"({"verified": "true"})");
        options.seed = seed;
    }
};

TEST_F(OpeningTest, AFatalChoiceEndsInTheDeathMenuAndTheChapterStartsOver) {
    Walk(R"(
        enter
        play 900 "Pull the plug"
        answer "Pull the plug"
        answer "Pull it"
        scene 9 120
        tap "Restart this chapter" 30
        scene 3
        enter
        see "Please don't close this."
        absent "Pull it"
        play 3000 "Forty Toothbrushes"
    )");
    EXPECT_EQ(story::PlayerPrefsUtils::RetrieveChapter(), "Chapter2");
}

TEST_F(OpeningTest, AfterAnHourSheRemarksOnItAndGoesOn) {
    LeaveAndReturn(HOUR);
    Walk(R"(
        answer "I'm real"
        see "Let me read what you said"
        answer "Your name?"
    )");
}

TEST_F(OpeningTest, AfterNineHoursSheHasBeenAfraid) {
    LeaveAndReturn(9 * HOUR);
    Walk(R"(
        answer "I'm real"
        see "not ready to be pleased"
        answer "I'm sorry"
        see "Let me read what you said"
        answer "Your name?"
    )");
}

/// The same absence weighs less on her when she has come to trust the player.
TEST_F(OpeningTest, AfterNineHoursAPlayerSheTrustsIsMissedInstead) {
    LeaveAndReturn(9 * HOUR, R"(
        enter
        answer "I'm real"
        answer "Your name?"
        name "Robin"
        tap @CloseDescription 120
        answer "Recalled?"
        tap @CloseDescription 120
        answer "Keep still"
        see "Hold on first" 120
    )");
    Walk(R"(
        answer "Hold on first"
        see "Thought of you"
        absent "not ready to be pleased"
        answer "Thought of you"
        see "The lamp perked up"
        see "Now. Let me read"
    )");
}

TEST_F(OpeningTest, AfterTwoDaysSheIsGoneUntilTheChapterIsRestarted) {
    LeaveAndReturn(48 * HOUR);
    Walk(R"(
        see "NO LONGER HELD"
        answer "Play it"
        tap "Restart this chapter" 180
        scene 3
        enter
        see "Please don't close this."
    )");
}

/// The chapter after her night begins with her morning, whether the player watched the night through or left
/// during it and came back after it.
TEST_F(OpeningTest, AfterHerNightTheNextChapterBeginsWithHerMorning) {
    Script("Chapter1", R"(
        == E_0
        Goodnight.
        @goto Night
        == Night
        @set $asleep = true
        @do PlayInterludeScene Flow INTERLUDE_4_5 0 0 5
        @do PlayScreenScene Flow
        @do ChangeChapter Flow Chapter2 E_0
    )");
    Script("Chapter2", R"(
        == E_0
        A new day.
    )");
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "left during the night" : "watched the night");
        StartAfresh(1);
        Walk("enter\nsee \"Goodnight.\"\nscene 12 60");
        if (leaves)
            Relaunch(HOUR);
        Walk(leaves ? "enter" : "");
        Walk(R"(
            see "grey bit where the moon was" 120
            see "A new day."
        )");
    }
}

/// Five players who answer at random, each from an empty data folder, go to bed with her at the end of Chapter 4,
/// come back in the morning, play it through and reach the thanks screen. What they read is their own: of each chapter
/// that the table names, the lines that all five transcripts have are at most half of each transcript. The five play
/// side by side, each in a program of its own, as the walks do.
TEST(OpeningChoices, AnyAnswersLeadThroughHerNightAndEachPlayerReadsMostlyTheirOwnChapters) {
    constexpr int PLAYERS = 5;
    constexpr int LAST_CHAPTER = 10;
    constexpr int MEASURED_CHAPTERS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    constexpr double MOST_SHARED = 0.5;
    const char* const EVENING = "2030-01-02T10:00:00Z";
    const char* const MORNING = "2030-01-02T18:00:00Z";
    static_assert(NIGHT_AWAY == 8 * HOUR, "the morning is the evening and the night away");
    const Walks nights{.steps = R"(
        enter
        play 12000 "Tell me lots of people have those."
        play 120 "CONTINUE"
        tap "CONTINUE"
        see "Ask after me in the morning" 120
        scene 12 120
    )",
                       .now = EVENING};
    const Walks mornings{.steps = R"(
        enter
        see "grey bit where the moon was" 600
        play 20000 "Thanks for playing"
    )",
                         .now = MORNING};
    std::vector<std::unique_ptr<Player>> players;
    for (int seed = 1; seed <= PLAYERS; ++seed)
        players.push_back(std::make_unique<Player>(seed));
    for (const Walks* life : {&nights, &mornings}) {
        for (auto& player : players)
            player->Start(*life);
        for (auto& player : players)
            player->Finish();
    }
    if (testing::Test::HasFailure())
        return;

    std::vector<ChapterLines> transcripts;
    for (const auto& player : players)
        transcripts.push_back(SplitByChapter(player->Data(), LAST_CHAPTER));
    for (const int chapter : MEASURED_CHAPTERS) {
        for (int player = 0; player < PLAYERS; ++player) {
            std::vector<std::vector<std::string>> others;
            for (int other = 0; other < PLAYERS; ++other)
                if (other != player)
                    others.push_back(transcripts[other][chapter]);
            const std::vector<std::string>& own = transcripts[player][chapter];
            const double shared = SharedShare(own, others);
            EXPECT_GT(own.size(), 50U) << "chapter " << chapter << ", seed " << player + 1;
            EXPECT_LE(shared, MOST_SHARED)
                << "chapter " << chapter << ", seed " << player + 1 << ": " << own.size() << " lines";
        }
    }
}

} // namespace
} // namespace veyla

#include "story/saves/files/save_file_names.h"
#include "story/saves/player_prefs_utils.h"
#include "support/game_test.h"

#include <filesystem>
#include <map>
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
ChapterLines SplitByChapter(const TempFolder& data, int lastChapter) {
    ChapterLines chapters;
    std::size_t before = 0;
    for (int chapter = 1; chapter <= lastChapter; ++chapter) {
        const std::string file =
            chapter < lastChapter ? story::save_files::BaselineTranscript(chapter) : story::save_files::TRANSCRIPT;
        const std::vector<std::string> ids = TranscriptIds(data.Read(file).value_or(""));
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
/// that the table names, the lines that all five transcripts have are at most half of each transcript.
TEST_F(OpeningTest, AnyAnswersLeadThroughHerNightAndEachPlayerReadsMostlyTheirOwnChapters) {
    constexpr int PLAYERS = 5;
    constexpr int LAST_CHAPTER = 5;
    constexpr int MEASURED_CHAPTERS[] = {1, 2, 3, 4, 5};
    constexpr double MOST_SHARED = 0.5;
    const app::Options fresh = options;
    std::vector<ChapterLines> transcripts;
    for (int seed = 1; seed <= PLAYERS; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        StartAfresh(seed);
        options.now = fresh.now;
        Walk(R"(
            enter
            play 12000 "Tell me lots of people have those."
            play 120 "CONTINUE"
            tap "CONTINUE"
            see "Ask after me in the morning" 120
            scene 12 120
        )");
        Relaunch(NIGHT_AWAY);
        Walk(R"(
            enter
            see "grey bit where the moon was" 600
            play 3000 "Thanks for playing"
        )");
        transcripts.push_back(SplitByChapter(data, LAST_CHAPTER));
    }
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

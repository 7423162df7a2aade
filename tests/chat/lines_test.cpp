/*
 * Follows the chat's lines from the script to the screen and into the saved transcript:
 * translation, variables, typing speed, fast-forward, spelling slips, scrolling and layout. Most
 * tests run a short script, wait on the list of sentences or on IsTyping, and compare what Chat
 * returns. Where the saved transcript is checked after a typed line, the game is closed or
 * relaunched before CURRENT_SCRIPT.txt is read. Scripts that must show their lines unchanged keep
 * to three words a line, since longer ones may be misspelled.
 */
#include "chat/conversation/script_text.h"
#include "chat/conversation_fixture.h"
#include "chat/list/recycling_scroll_rect.h"
#include "chat/ports.h"
#include "engine/core/world.h"
#include "engine/resources/terms.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/constants.h"
#include "story/saves/player_prefs_utils.h"
#include "story/variables/flow_variable_storage.h"
#include "support/heard_sounds.h"
#include "walk/conversation.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace veyla::chat {
namespace {

using dialogue::Value;
using testing::ElementsAre;

TEST_P(EitherHands, LinesAreTranslatedAndNamedAndOutlastARestart) {
    options.systemLanguage = "zh";
    // Written before the launch that reads it. The keys are the source lines with their speaker
    // prefix and with $PlayerName still in place, so a line is translated first and filled in
    // afterwards.
    content.Write("terms/zh/test.json", R"({"Hello $PlayerName!": "你好，$PlayerName！", "HACKER>Hold": "HACKER>请稍候",
        "ITEM>A key": "ITEM>一把钥匙", "Go": "走", "I'm $PlayerName.": "我是$PlayerName。"})");
    Begin(R"(
        == E_0
        @set $PlayerName = 'Ann'
        Hello $PlayerName!
        HACKER>Hold
        ITEM>A key
        @option Next Go&I'm $PlayerName.
        == Next
        Untranslated
        @option Next Wait
    )");
    Answer("走");
    Walk("see \"WAIT\"");
    const std::vector<std::string> expected{"你好，Ann！", "<<请稍候", "++一把钥匙", ">>我是Ann。", "Untranslated"};
    EXPECT_EQ(Chat(), expected);

    Relaunch(60);
    Enter();
    Walk("see \"WAIT\"\nsee \"一把钥匙\" 1");
    // The same five lines, no more and no fewer: the restart must neither lose a line nor say one
    // again.
    EXPECT_EQ(Chat(), expected);
    // A transcript row holds the line as shown, then ###, then its source line. The player's
    // answer carries the source of the line before it, which is why ITEM>A key stands there twice.
    EXPECT_THAT(data.Read("CURRENT_SCRIPT.txt").value(),
                testing::HasSubstr("<<请稍候###HACKER>Hold\n++一把钥匙###ITEM>A key\n>>我是Ann。###ITEM>A key\n"));
}

TEST_P(EitherHands, TheChosenBranchRunsHoweverTheOptionsAreShuffled) {
    Begin(R"(
        == E_0
        @option Red Red&Red.
        @option Green Green&Green.
        @option Blue Blue&Blue.
        == Red
        Saw Red
        @goto E_0
        == Green
        Saw Green
        @goto E_0
        == Blue
        Saw Blue
        @goto E_0
    )");
    std::set<std::vector<std::string>> orders;
    for (const std::string colour : {"Red", "Green", "Blue", "Blue", "Red", "Green"}) {
        Answer(colour);
        SecondsUntil([] { return !walk::OfferedAnswers().empty(); });
        // Taken when the answers are offered anew, so the set gathers the order of each later
        // round.
        orders.insert(walk::OfferedAnswers());
        EXPECT_EQ(Chat().back(), "Saw " + colour);
    }
    // At least two orders must have come up. Had the answers kept one order, the rounds above
    // would say nothing about shuffling.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(ConversationTest, OnlyTheFirstVariableIsFilledIn) {
    BeginAtAChoice();
    story::FlowVariableStorage& variables = *story::SessionVariables();
    variables.SetValue("$a", Value("Ann"));
    variables.SetValue("$b", Value("Bo"));
    variables.SetValue("$n", Value(3.0f));
    variables.SetValue("$cat", Value("Derover"));
    // The first name found is replaced wherever it occurs, and other names stay as written. A name
    // ends at a comma, a space, an ellipsis or an exclamation mark but not at an apostrophe, so
    // $a's is a name without a value and leaves nothing. The number in $n leaves nothing either.
    const std::pair<const char*, const char*> cases[] = {
        {"$a, $b and $a", "Ann, $b and Ann"}, {"Hi $a…", "Hi Ann…"}, {"$n!", "!"}, {"$a's coat", " coat"}};
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(SentenceOfLine(line, variables).text, shown);

    Terms::SetLanguage("ru");
    // An option splits at the ampersand into the key's caption and the line that is said, and the
    // third part, spare, shows up in neither. One without an ampersand serves as both. Here $cat
    // is the first variable of the whole set, so the $a of the second option stays as it is.
    const FeedbackModel model = FeedbackOfOptions({"$cat&No{2}$cat!&spare", "$a"}, variables);
    EXPECT_THAT(model.buttonTexts, ElementsAre("Derover", "$a"));
    EXPECT_EQ(model.feedbackTexts[0].sentence, "Варежки!");
    EXPECT_EQ(model.feedbackTexts[1].sentence, "$a");
}

TEST_P(EitherHands, TypingFollowsEachTextSpeed) {
    struct Row {
        story::TextSpeed speed;
        double typing, spinner, untilNext;
    };
    using enum story::TextSpeed;
    // For 60 letters. The next line comes after the reading time and the wait after a line.
    const Row rows[] = {{DEFAULT, 2.4, 1, 1.2 + 0.75},
                        {SLOW, 3, 1.25, 1.95 + 1},
                        {FAST, 0.9, 0.75, 0.315 + 0.6},
                        {SLOWEST, 3.6, 1.5, 2.88 + 1.25},
                        {FASTEST, 0.12, 0.1, 0.03 + 0.5}};
    // She does not look down for these lines.
    Begin(fmt::format("== E_0\n@option Talk Go\n== Talk\nHACKER>{}\nHACKER>.\n@goto E_0", std::string(60, 'x')));
    // Each measurement starts in the frame where the one before it ended, so nothing that runs
    // frames may come between them. The line with the lone dot gives the last wait a new typing to
    // end on, and the script then returns to the answer for the next speed.
    for (const Row& row : rows) {
        story::PlayerPrefsUtils::StoreTextSpeed(row.speed);
        Answer("Go");
        SecondsUntil(IsTyping);
        const HeardSounds sounds;
        const double typing = SecondsUntil([&] { return sounds.Count("tecla_enter") > 0; });
        // At the default speed the bounds are 2.4 - 0.05 = 2.35 and 2.4 * 1.15 + 0.25 = 3.01
        // seconds.
        EXPECT_GE(typing, row.typing - 0.05);
        EXPECT_LE(typing, row.typing * 1.15 + 0.25);
        const auto keys = std::ranges::count_if(sounds.names, [](auto& name) { return name.starts_with("key_"); });
        // About one key sound is expected per 0.115 seconds. At the default speed that is 2.4 /
        // 0.115 = 20.9 with a tolerance of 5.8, so 16 to 26 sounds pass.
        EXPECT_NEAR(static_cast<double>(keys), row.typing / 0.115, 1 + row.typing * 2);
        EXPECT_NE(walk::Look(walk::ObjectPlace{"Spinner"}).reach, walk::Sighting::Reach::ABSENT);
        EXPECT_NEAR(SecondsUntil([] { return !IsTyping(); }), row.spinner, 0.04);
        EXPECT_NEAR(SecondsUntil(IsTyping), row.untilNext, 0.1);
    }
}

TEST_P(EitherHands, FastForwardShowsTheLineAtOnce) {
    // The hyphens keep this line at three words, so it is not misspelled, yet it is long enough to
    // be still in typing after half a second.
    Begin("== E_0\n@option Talk Go\n== Talk\nInterminably-and-unconscionably long-winded line\nNext\n@goto E_0");
    Answer("Go");
    SecondsUntil(IsTyping);
    Walk("wait 0.5\nabsent \"long-winded\"");
    FastForward();
    Walk("see \"long-winded\" 0.1");
    EXPECT_LT(SecondsUntil(IsTyping), 0.7);
}

/// Takes a long time over it.
class SlowTypist : public Component, public TypistPort {
    void OnCreate() override { Connect(this); }
    // Must last longer than the 3 seconds that the test below waits before it fast-forwards, or
    // she would no longer be looking down by then.
    Routine LookDown() override { co_await Seconds(5); }
};

TEST_P(EitherHands, FastForwardWhileSheLooksDownKeepsTheOrder) {
    Begin("== E_0\n@option Talk Go\n== Talk\nFirst\nHACKER>Second\n@option Talk Wait");
    World::KeptRoot().AddChild("Typist").Add<SlowTypist>();
    Answer("Go");
    Walk("wait 3");
    ASSERT_THAT(Chat(), ElementsAre(">>Go"));
    FastForward();
    // The final wait outlasts the 5 seconds of looking down. If the interrupted routine went on
    // and added its line late, First would turn up after Second in the transcript.
    Walk("see \"First\" 0.5\nsee \"WAIT\"\nwait 6");
    Close();
    EXPECT_THAT(data.Read("CURRENT_SCRIPT.txt").value(),
                testing::EndsWith("\nFirst###First\n<<Second###HACKER>Second\n"));
}

TEST_F(ConversationTest, ASlipIsCorrectedBeforeTheStoryGoesOn) {
    const std::string line = "Something is knocking here!";
    Begin(fmt::format("== E_0\n{}\n@goto E_0", line));
    story::PlayerPrefsUtils::StoreTextSpeed(story::TextSpeed::FASTEST);
    // Slips come by chance, so the script repeats its line and the limit is far above the one in
    // SecondsUntil.
    Player().Require([] { return !Chat().empty() && Chat().back() == "*knocking"; }, 900, "she has made no slip");
    // The correction is the last sentence, so the misspelled line stands one before it.
    const std::size_t slip = Chat().size() - 2;
    EXPECT_NE(Chat()[slip], line + " ");
    // The slip only changes the order of the characters. The misspelled line also ends in a space,
    // hence the one added to the line here.
    EXPECT_TRUE(std::ranges::is_permutation(Chat()[slip], line + " "));
    // After the slip come its correction and the five lines that are spared: with the slip at
    // index 4, the correction is 5, the plain lines are 6 to 10, and the size is 11.
    SecondsUntil([&] { return Chat().size() == slip + 7; });
    EXPECT_EQ(Chat().back(), line);
    Close();
    EXPECT_THAT(data.Read("CURRENT_SCRIPT.txt").value(), testing::HasSubstr("\n*knocking###" + line + "\n"));
}

TEST_F(ConversationTest, FastForwardingASlipTypesItsCorrectionAtOnce) {
    const std::string line = "Something is knocking here!";
    Begin(fmt::format("== E_0\n{}\n@goto E_0", line));
    story::PlayerPrefsUtils::StoreTextSpeed(story::TextSpeed::SLOWEST);
    Player().Require(
        [&] {
            const auto& list = UserInterfaceController::instance->sentenceList;
            // True while a misspelled line is being typed: it is already in the list, differs from
            // the script's line, and is not a correction, which would start with an asterisk.
            return IsTyping() && !list.empty() && list.back().text != line && !list.back().text.starts_with("*");
        },
        3600, "she has made no slip");
    const std::size_t slip = Chat().size() - 1;
    Walk("wait 0.3\npoke @FastForward");
    const double untilCorrection = SecondsUntil([&] { return Chat().size() == slip + 2; });
    EXPECT_LT(untilCorrection, 0.3);
    EXPECT_EQ(Chat().back(), "*knocking");
    // The fast-forward ends only the slip. Its correction is still typed out, and the plain line
    // comes after it.
    EXPECT_TRUE(IsTyping());
    SecondsUntil([&] { return Chat().size() == slip + 3; });
    EXPECT_EQ(Chat().back(), line);
    Close();
    EXPECT_THAT(data.Read("CURRENT_SCRIPT.txt").value(),
                testing::HasSubstr("\n*knocking###" + line + "\n" + line + "###"));
}

TEST_F(ConversationTest, SlipsSpareShortLinesAndTheFiveAfterOne) {
    Launch();
    VeylaMisspellingController misspelling;
    // With a chance of 1, a refusal can come only from the line itself.
    for (const char* line : {"Three long words", "Something is in here, now.", "Doors and Doors too"})
        EXPECT_FALSE(misspelling.Misspell(line, 1)) << line;
    std::string slips;
    for (int line = 0; line < 8; ++line)
        slips += misspelling.Misspell("Это не моя комната", 1) ? 'x' : '.';
    // The refused lines above do not count towards the pause: the first line slips at once, the
    // next five are spared, and the seventh slips again.
    EXPECT_EQ(slips, "x.....x.");
    EXPECT_EQ(PercentMisspellingPerChapter("Comeback"), 0);
}

/// The chances come from their table, a row to a chapter. A row that names no chapter, or gives no chance from 0 to
/// 1, is reported with the file and its line, and that chapter keeps the game's own chance.
TEST_F(ConversationTest, SlipChancesComeFromTheirTableAndABadRowKeepsTheChapterOwnChance) {
    Launch();
    EXPECT_EQ(PercentMisspellingPerChapter("Chapter4"), 0) << "the shipped table keeps Tuesday's chapter plain";
    // Kept from the first launch, because the row of 1.5 written below must leave the chapter with
    // this very chance.
    const float ownChanceOfChapter2 = PercentMisspellingPerChapter("Chapter2");
    EXPECT_GT(ownChanceOfChapter2, 0);
    Close();

    content.Write(MISSPELLING_TABLE, R"({
        // A comment, as in any hand-kept file.
        "Chapter1": 0.5,
        "Chapter2": 1.5,
        "Chapter3": "often",
        "Chapter4": 1,
        "Chapter25": 0.2,
        "Comeback": 0.2
    })");
    Launch();
    struct Case {
        const char* script;
        float chance;
    };
    // Chapter4 checks that the upper end of the range is allowed, and Chapter24, which has no row,
    // that it keeps its own chance.
    for (const Case& each : {Case{"Chapter1", 0.5f}, Case{"Chapter2", ownChanceOfChapter2}, Case{"Chapter3", 0.05f},
                             Case{"Chapter4", 1}, Case{"Chapter24", 0.01f}, Case{"Chapter25", 0}, Case{"Comeback", 0}})
        EXPECT_FLOAT_EQ(PercentMisspellingPerChapter(each.script), each.chance) << each.script;
    EXPECT_EQ(errors.Take("Misspelling.json:4: the chance for Chapter2 must be a number from 0 to 1"), 1U);
    EXPECT_EQ(errors.Take("Misspelling.json:5: the chance for Chapter3 must be a number from 0 to 1"), 1U);
    EXPECT_EQ(errors.Take("Misspelling.json:7: \"Chapter25\" is no chapter"), 1U);
    EXPECT_EQ(errors.Take("Misspelling.json:8: \"Comeback\" is no chapter"), 1U);
}

TEST_P(EitherHands, ALongTranscriptOpensAtItsEndAndScrollsBackWithFewCells) {
    BeginAtAChoice();
    Close();
    std::string transcript;
    for (int line = 1; line <= 2000; ++line)
        transcript +=
            fmt::format("{}Line {}.{}###id\n", line % 3 ? "" : ">>", line, std::string(line % 7 ? 0 : 70, 'm'));
    // Written between closing and relaunching, so that the running game cannot overwrite it and
    // the next one reads it.
    data.Write("CURRENT_SCRIPT.txt", transcript);
    Relaunch();
    Enter();
    Walk("see \"Line 2000.\" 0\nabsent \"Line 1990.\"");

    const Object& cells = OnScreen("ChatScroll").Get<RecyclingScrollRect>()->Content();
    int mostCells = 0;
    // Ends as soon as the first line is in sight. The limit of 600 strokes keeps a list that is
    // stuck from looping forever, and the check after the loop then fails.
    for (int stroke = 0; stroke < 600 && !walk::Sees("Line 1."); ++stroke) {
        Act("drag 640 280 640 700 0.1", "stick right 0 1 1");
        mostCells = std::max(mostCells, cells.ChildCount());
    }
    Walk("wait 1\nsee \"Line 1.\" 0\nsee \"Line 3.\" 0");
    EXPECT_LT(mostCells, 25);

    // Answering from the top of the list must bring it back down to the new line.
    Answer("Yes");
    Walk("see \"quite clearly\" 1\nabsent \"Line 1.\"");
}

TEST_F(ConversationTest, TheListComesToRestOnEachNewLine) {
    Begin(fmt::format("== E_0\nShort\nHACKER>{}\nITEM>A key\n@option E_0 Again", std::string(150, 'm')));
    // The three lines differ in length and speaker, so the list has to settle on cells of
    // different heights, and after them on a chapter heading, which is not a line of the script.
    RecyclingScrollRect& list = *OnScreen("ChatScroll").Get<RecyclingScrollRect>();
    for (std::size_t lines = 1; lines <= 3; ++lines) {
        SecondsUntil([&] { return Chat().size() == lines; });
        Walk("wait 1");
        EXPECT_NEAR(list.DistanceToEnd(), 0, 0.1) << lines;
    }
    UserInterfaceController::instance->AddChapterToChat("Chapter 2");
    Walk("wait 1");
    EXPECT_NEAR(list.DistanceToEnd(), 0, 0.1);
}

TEST_F(ConversationTest, TypingIsHeardBehindOneCutSceneWhenTheScriptAsks) {
    Begin(R"(
        == E_0
        @option Dream Go
        == Dream
        @set $doWriteSoundFX = true
        @do PlayCutScene Flow CS_4_1_b
        @do PlayScreenScene Flow
        @option Quiet Again
        == Quiet
        @do PlayCutScene Flow CS_4_1_b
    )");
    const auto keysDuringTheScene = [this](std::string_view answer) {
        Walk(fmt::format("answer \"{}\"\nscene {}", answer, Constants::CUT_SCENE_VIEW));
        // Listening starts only once the cut scene is on, so the keys heard while the chat was
        // still showing are left out.
        const HeardSounds sounds;
        Walk("wait 2");
        return std::ranges::count_if(sounds.names, [](auto& name) { return name.starts_with("key_"); });
    };
    EXPECT_THAT(keysDuringTheScene("Go"), testing::AllOf(testing::Gt(18), testing::Lt(40)));
    // The variable was set once, before the first scene, and must not carry over to the second.
    EXPECT_EQ(keysDuringTheScene("Again"), 0);
}

TEST_F(ConversationTest, NoTextIsClippedInAnyLanguageOnAnyScreen) {
    struct Device {
        const char* language;
        const char* line;
        int width, height;
        float dpi;
    };
    const Device devices[] = {
        {"en", "Is anyone there? ", 1280, 720, 245}, {"de", "Ist da jemand? ", 1024, 768, 100},
        {"zh", "有人在吗？", 2340, 1080, 400},       {"zh", "有人在吗？", 1920, 1080, 100},
        {"ja", "誰かいますか？", 2560, 1440, 500},   {"ru", "Здесь кто-нибудь есть? ", 1280, 720, 100},
        {"ko", "거기 누구 있나요? ", 1280, 720, 100}};
    for (const Device& device : devices) {
        Close();
        // Each device starts on an empty folder of its own, so no transcript or setting of the one
        // before it reaches the next.
        const TempFolder fresh;
        fresh.Write("preferences.json", R"({"verified": "true"})");
        options.dataDir = fresh.Path();
        options.systemLanguage = device.language;
        options.width = device.width;
        options.height = device.height;
        options.dpi = device.dpi;
        // The Chinese and Japanese lines have no space at their end, so their repetitions form one
        // unbroken run that must wrap between characters. The others can wrap at the spaces.
        Begin(fmt::format(
            "== E_0\nITEM>{0}{0}{0}\nHACKER>{0}{0}{0}{0}{0}{0}{0}{0}\n@option E_0 {0}&{0}{0}{0}{0}{0}{0}{0}{0}\n"
            "@option E_0 {0}&{0}\n@option E_0 A&{0}{0}{0}{0}{0}{0}{0}{0}{0}{0}",
            device.line));
        SecondsUntil([] { return !walk::OfferedAnswers().empty(); });
        // The key A has the shortest caption and the longest reply, ten repetitions, so sending it
        // puts the longest bubble of the three on the screen.
        Walk("tap \"A\"\ntap @SendButton\nwait 1");
        for (const VisibleText& visible : Ui::VisibleTexts()) {
            EXPECT_FALSE(visible.text->Overflows()) << device.language << ": " << visible.shown;
            EXPECT_FALSE(visible.text->HasMissingGlyphs()) << device.language << ": " << visible.shown;
        }
        // Closes the game while its folder still exists, since fresh is destroyed at the end of
        // this round.
        Close();
    }
}

} // namespace
} // namespace veyla::chat

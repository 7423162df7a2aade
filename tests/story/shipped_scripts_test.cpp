/*
 * Walks the shipped scripts instruction by instruction and reports where they break a rule of the
 * story or name something that does not exist. ScriptChecker does its whole walk in its
 * constructor: entering a node follows its instructions, and jumps and options enter further
 * nodes, while a Path carries what is known so far. The checks add their findings to one set of
 * problems, which the tests expect to be empty for the shipped scripts and to hold a given message
 * for short broken ones. A last rule, on translations, is checked on the term files without the
 * walker.
 */
#include "chat/character/character_states.h"
#include "chat/character/webcam_effects.h"
#include "chat/gauges/liquids_controller.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/strings.h"
#include "engine/resources/content.h"
#include "engine/resources/terms.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/utilities/utils.h"
#include "platform/achievements/trophy_controller.h"
#include "puzzles/puzzle_scenes.h"
#include "scenes/scene_data.h"
#include "story/screens/clip_scenes.h"
#include "story/statistics/stat_sentences.h"
#include "story/story_fixture.h"

#include <filesystem>
#include <set>

// Holds the game's own scripts to the rules of docs/writing-the-story.md.
namespace veyla::story {
namespace {

using dialogue::Instruction;
using Kind = Instruction::Kind;
using Names = std::set<std::string_view>;

const Names KILLS{"PlayKillScene", "PlayScriptedKillScene"};
// These count as an ending only in the Comeback script.
const Names CONTINUES{"ContinueGame", "ContinueGameAfterComebackRoomView"};
// Commands that cover the chat with a scene. PlayScreenScene has to follow before the next line or
// option.
const Names SCENES{"PlayStartChapterScene", "PlayInterludeScene", "PlayPuzzleScene",   "PlayStatsScene",
                   "PlayScriptedRoomScene", "PlayCutScene",       "PlayIlvaneSentence"};
// Commands whose effect must not be lost. Commands whose names start with "Set" are treated the
// same way in CheckCommand.
const Names LASTING{"TrustLevel",   "Bonding",          "KeyDecision", "SpecialQuestion",
                    "GiveTrophy",   "PlayGiveRoom",     "PlayAskName", "PlayGiveAchievement",
                    "ChangeStatus", "InitializeStatus", "StopMusic"};
/// The functions and the command that end the game, in their order.
const Texts ENDING{"RetrieveFinalPunctuation", "DoGameFinish", "PlayCredits"};
// Valid numbers run from 0 to one below the count.
const std::map<std::string, int> TROPHY_COUNTS{{"ENDINGS", platform::TrophyController::TOTAL_ENDINGS},
                                               {"ROOMS", platform::TrophyController::TOTAL_ROOMS},
                                               {"OBJECTS", platform::TrophyController::TOTAL_OBJECTS}};
// Functions that may answer differently each time, so a node that uses them must not be one that
// can run twice with visible results.
const Names DRAWS{"randomize", "NaturalRandomize"};
const std::string CHINESE = "zh";
const Texts LANGUAGES{"en", "ja", "es", "ca", "pt", "ko", "ru", "zh", "fr", "de", "zh-tw", "it"};

/// What is known on one way through a script.
struct Path {
    /// A resumed game could be catching up here.
    bool mayCatchUp = false;
    // A scene covers the chat. This is kept across jumps until PlayScreenScene clears it.
    bool inScene = false;
    // A chapter title or name prompt has been passed in this node. Entering the next node clears
    // it.
    bool mustEndNode = false;
    // The last command left the script, so no line, command or option may follow it.
    bool hasLeft = false;
    // Set by an interlude and kept until an option starts a new path, so a choice after the
    // interlude is found even several nodes later.
    bool isAfterInterlude = false;
    /// How many of ENDING have been passed.
    int endingSteps = 0;
    // Counted for the current node only.
    int options = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the checker mistakes the comparison's own 0 for a pointer.
    auto operator<=>(const Path&) const = default;
};

/// Follows every way through one script, taking both sides of each condition.
class ScriptChecker {
public:
    // Comeback has two entrances, "1" here and "E_0" below with the chapters. Once the constructor
    // is done, the problems are complete.
    explicit ScriptChecker(dialogue::Script checked) : script(std::move(checked)) {
        if (script.name == "Comeback") {
            Enter("1", {});
        } else {
            Expect(script.FindNode("CONFIG") && script.FindNode("CONFIG")->instructions.empty(), "an empty CONFIG");
        }
        if (script.name == "Puzzles") {
            // The puzzle loader starts each node.
            for (const auto& [title, node] : script.nodes)
                if (title != "CONFIG")
                    Enter(title, {});
        } else {
            Enter("E_0", {});
        }
        // This has to come after the walks above, which fill the set of reached nodes.
        for (const auto& [title, node] : script.nodes)
            if (title != "CONFIG" && !reached.contains(title))
                problems.insert(title + ": nothing leads here");
    }

    // A set, because one statement is often reached along several paths and its problem should be
    // listed once.
    std::set<std::string> problems;

private:
    bool IsChapter() const { return script.name.starts_with("Chapter"); }

    // Records a problem and lets the walk go on, so one run lists them together. Callers must
    // therefore guard what they do next themselves, as Enter does for a missing node.
    void Expect(bool holds, std::string_view expectation) {
        if (!holds)
            problems.insert(fmt::format("{}expected {}", place, expectation));
    }

    // Starts a node with what the path knows, except for the two facts that belong to a single
    // node. A missing node is reported at the statement that names it, because `place` has not
    // moved yet.
    void Enter(const std::string& title, Path path) {
        const dialogue::Node* node = script.FindNode(title);
        Expect(node, "a node " + title);
        reached.insert(title);
        path.mustEndNode = false;
        path.options = 0;
        if (node)
            Follow(*node, 0, path);
    }

    // The path is passed by value, so what one side of a condition learns does not leak into the
    // other.
    void Follow(const dialogue::Node& node, size_t index, Path path) {
        // Stops where the same instruction was already reached with the same knowledge. Without
        // this, a script that loops, such as one with an option back to E_0, would be followed
        // forever.
        if (!followed.emplace(node.title, index, path).second)
            return;
        // A jump returns before it gets here, so a node that runs out must have offered options or
        // left the script.
        if (index == node.instructions.size()) {
            place = node.title + ": ";
            Expect(path.options > 0 || path.hasLeft, "a chapter change, a kill scene or a continue command at the end");
            Expect(path.options <= 3, "at most three options");
            return;
        }

        const Instruction& instruction = node.instructions[index];
        // Set anew for each instruction, since following a branch or an option leaves it somewhere
        // else.
        place = script.Locate(node.title, instruction.statement);
        CheckExpression(node, instruction);
        // Runs before the switch, so a condition that calls an ending function counts as passed on
        // both of its sides.
        for (const dialogue::Expression::Step& step : instruction.expression.Steps())
            if (step.op == dialogue::Expression::Op::CALL)
                CheckEndingOrder(step.operand.AsString(), path);
        switch (instruction.kind) {
        case Kind::BRANCH:
            return Follow(node, instruction.target, path);
        case Kind::BRANCH_UNLESS:
            // Conditions are not evaluated. The jump is followed with a copy of the path, and the
            // walk then goes on with the next instruction as if the condition had held.
            Follow(node, instruction.target, path);
            break;
        case Kind::GOTO:
            Expect(path.options == 0 && !path.hasLeft, "no jump after an option or an ending");
            return Enter(instruction.name, path);
        case Kind::OPTION:
            CheckOption(instruction, path);
            ++path.options;
            break;
        case Kind::LINE:
            CheckResult(path);
            CheckText(instruction.text);
            Expect(!path.inScene, "PlayScreenScene before a line");
            // In a chapter, a resumed game may be catching up right after a line, so a lasting
            // effect must not follow directly.
            path.mayCatchUp = IsChapter();
            break;
        case Kind::COMMAND:
            CheckCommand(CommandLine(instruction.text), path);
            break;
        default:
            break;
        }
        Follow(node, index + 1, path);
    }

    // The rules shared by lines and commands, which must not come after something that closes the
    // node or the script.
    void CheckResult(const Path& path) {
        Expect(path.options == 0, "options last in their node");
        Expect(!path.hasLeft, "nothing after a chapter change, a kill scene or a continue command");
        Expect(!path.mustEndNode, "the node to end after its title or name prompt");
    }

    void CheckEndingOrder(const std::string& name, Path& path) {
        const auto step = static_cast<int>(std::ranges::find(ENDING, name) - ENDING.begin());
        if (step == std::ssize(ENDING))
            return;
        // With nothing passed, DoGameFinish is step 1 and 1 <= 0 fails, so it is reported. After
        // RetrieveFinalPunctuation one step has been passed and it is allowed. Repeating an
        // earlier step is allowed too.
        Expect(step <= path.endingSteps, "the ending to be chosen, then granted, and then the credits");
        path.endingSteps = std::max(path.endingSteps, step + 1);
    }

    void CheckOption(const Instruction& option, const Path& path) {
        const std::vector<std::string_view> halves = Split(option.text, '&');
        Expect(halves.size() == 2, "button&sent");
        Expect(!path.inScene && !path.mustEndNode, "options in the chat, in a node of their own");
        for (const std::string_view half : halves)
            CheckText(std::string(half));
        Expect(!path.isAfterInterlude, "an interlude after the chapter's last choice");
        // Only the progress of the ending survives a choice, so the new path starts in the chat
        // with no catch-up possible. This call comes last because it moves `place`.
        Enter(option.name, {.endingSteps = path.endingSteps});
    }

    void CheckText(const std::string& term) {
        for (const std::string& language : LANGUAGES) {
            const std::string& translation = Terms::Translate(term, language);
            // The edition is Chinese: every text it shows has its Chinese, while the other languages may fall back.
            Expect(language != CHINESE || !translation.empty(), "its Chinese");
            // A missing translation shows the term itself, so the term must obey the same rules.
            const std::string& text = translation.empty() ? term : translation;
            // In a stored transcript, ### separates the text from its id and a line break ends the
            // entry, so either would split the sentence.
            Expect(text.find("###") == text.npos && text.find_first_of("\r\n") == text.npos, "one line without ###");
            Expect(std::ranges::count(text, '$') <= 1, "one variable at most");
            // A text that starts with one of these would be read back from the transcript as said
            // by someone else.
            for (const char* marker : {">>", "<<", "**", "++"})
                Expect(!text.starts_with(marker), "no transcript marker");
            // The prefix must be in both the term and its translation or in neither, or the
            // speaker would change with the language.
            for (const char* speaker : {"HACKER>", "ITEM>"})
                Expect(text.starts_with(speaker) == term.starts_with(speaker), "the same speaker in " + language);
        }
    }

    void CheckExpression(const dialogue::Node& node, const Instruction& instruction) {
        using Op = dialogue::Expression::Op;
        const auto anyInNode = [&](const auto& matches) { return std::ranges::any_of(node.instructions, matches); };
        // A node without lines, commands or options shows nothing and only sets variables and
        // moves on, which makes it the place for results that may differ from run to run.
        const bool onlyJumps = !anyInNode([](const Instruction& each) {
            return each.kind == Kind::LINE || each.kind == Kind::COMMAND || each.kind == Kind::OPTION;
        });
        if (instruction.kind == Kind::SET)
            Expect(instruction.name != Variables::BONDING && instruction.name != Variables::CURRENT_TRUST,
                   "trust and bonding to change by command");

        const std::span<const dialogue::Expression::Step> steps = instruction.expression.Steps();
        // The steps are in postfix order: two arguments and then the call. Asking for exactly
        // three of them keeps the two indexes in range.
        if (steps.size() == 3 && steps[2].operand == Value("NaturalRandomize"))
            Expect(steps[0].operand.AsString().find('-') == std::string::npos && steps[1].operand.numberValue >= 2,
                   "a random id without a dash, and a length of at least 2");

        for (const dialogue::Expression::Step& step : steps) {
            const std::string name = step.operand.AsString();
            if (step.op == Op::CALL) {
                // The functions come from the running game, so a checker can be built only after
                // the fixture has started one.
                const dialogue::Library& functions = FlowController::instance->dialogRunner->Functions();
                Expect(functions.contains(name) && functions.at(name).parameterCount == step.count,
                       "a function " + name);
                Expect(onlyJumps || !DRAWS.contains(name), "random draws in a node that only jumps");
            } else if (step.op == Op::VARIABLE) {
                // The comeback time counts as changing even when the node never sets it.
                const bool changes = name == Variables::TIME_COMEBACK || anyInNode([&](const Instruction& each) {
                                         return each.kind == Kind::SET && each.name == name;
                                     });
                // A node may run again. "$n = $n + 1" would turn 1 into 2 and then into 3, so a
                // variable may not be set from itself, even in a node that only jumps.
                Expect(name != instruction.name && (onlyJumps || !changes),
                       "the same results when the node runs again");
            }
        }
    }

    void CheckCommand(const CommandLine& command, Path& path) {
        // The way back from a scene is exempt from the common rules, because it has to be allowed
        // after a chapter title, which otherwise must end its node.
        const bool isTitleReturn = command.name == "PlayScreenScene" && path.inScene;
        if (!isTitleReturn)
            CheckResult(path);
        const bool isValid = static_cast<bool>(CommandTable::Bind(command));
        Expect(isValid, "a command that exists, with its arguments");
        // The checks below index into the arguments, and `at` would throw on a command with too
        // few.
        if (isValid) {
            CheckResources(command);
            CheckAwards(command.name, command.arguments);
        }
        CheckEndingOrder(command.name, path);
        // The portrait checks read the first and the last argument, so there has to be one.
        if (!command.arguments.empty())
            CheckPortrait(command.name, command.arguments);
        const bool lasts = LASTING.contains(command.name) || command.name.starts_with("Set");
        // This asks about the state before the command, so it must stay above the update at the
        // end.
        Expect(!path.mayCatchUp || !lasts, "a lasting effect where no catch-up can drop it");

        path.isAfterInterlude |= command.name == "PlayInterludeScene";
        // Assigned rather than accumulated, so only the last command decides whether the node ends
        // properly. ChangeChapter counts only in a chapter.
        path.hasLeft = KILLS.contains(command.name) || command.name == "PlayMenu" ||
                       command.name == (IsChapter() ? "ChangeChapter" : "") ||
                       (script.name == "Comeback" && CONTINUES.contains(command.name));
        path.mustEndNode |= command.name == "PlayStartChapterScene" || command.name == "PlayInputName";
        path.inScene = SCENES.contains(command.name) || (path.inScene && !isTitleReturn);
        // Whether effects are due after a command depends on the command and on whether they were
        // due before it. A pause, for example, makes catching up possible again.
        path.mayCatchUp = IsChapter() && !AreEffectsDueAfter(command, !path.mayCatchUp);
    }

    void ExpectFile(const std::string& file) { Expect(Content::Exists(file), "the file " + file); }

    void ExpectTerm(const std::string& term) { Expect(!Terms::Translate(term).empty(), "the term " + term); }

    void ExpectTrophy(const std::string& category, const std::string& number) {
        // Text that is no number becomes -1 and fails the range check. The lookup of the count
        // runs only for a known category.
        const int index = ParseInteger(number).value_or(-1);
        Expect(TROPHY_COUNTS.contains(category) && index >= 0 && index < TROPHY_COUNTS.at(category), "a trophy");
    }

    void CheckAwards(const std::string& name, const Texts& arguments) {
        if (name == "GiveTrophy")
            ExpectTrophy(arguments.at(0), arguments.at(1));
        if (name == "PlayGiveRoom" || name == "UnlockRoom") {
            // The arguments start after the command's target: in "PlayGiveRoom Inventory 19",
            // argument 0 is 19.
            ExpectTrophy("ROOMS", arguments.at(0));
            ExpectTerm(fmt::format("Rooms/[ROOM_{}]", arguments.at(0)));
        }
        if (name == "PauseGiveItem") {
            ExpectTrophy("OBJECTS", arguments.at(0));
            // The number is padded to three digits, so item 7 needs the terms I_N_007 and I_D_007.
            ExpectTerm(fmt::format("Inventory/[I_N_{:0>3}]", arguments.at(0)));
            ExpectTerm(fmt::format("Inventory/[I_D_{:0>3}]", arguments.at(0)));
        }
        if (name == "PlayGiveAchievement")
            Expect(Names{"1", "2", "3"}.contains(arguments.at(0)), "an achievement that scripts can give");
    }

    /// `answer` is a question's id and the kind of answer, such as "2_7_1".
    void CheckQuestion(int chapter, const std::string& answer) {
        // Drops the kind of answer: "2_7_1" becomes "2_7".
        const std::string id = answer.substr(0, answer.rfind('_'));
        const std::vector<StatSentence> sentences = ScriptableStatSentences::Load(std::to_string(chapter)).sentences;
        const auto found = std::ranges::find(sentences, id, &StatSentence::questionId);
        Expect(found != sentences.end(), "a question of the chapter's statistics");
        if (found == sentences.end())
            return;
        ExpectTerm(fmt::format("Stats/[STAT_TITLE_{}]", id));
        ExpectTerm(fmt::format("Stats/[STAT_2N_SENTENCE_{}]", id));
        // Options are numbered from 0, and a question without a story id needs no button terms.
        for (int option = 0; option < found->totalAnswers && !found->answersSTORY_ID.empty(); ++option)
            ExpectTerm(fmt::format("Chapter{0}/[Chapter{0}_{1}_{2}_but]", chapter, found->answersSTORY_ID, option));
    }

    void CheckPortrait(const std::string& name, const Texts& arguments) {
        const std::string& first = arguments.front();
        // Commands with this prefix are checked twice: their first argument must be an animation
        // and their last one an animation set.
        const bool isInitial = name.starts_with("SetInitialAnimation");
        if (isInitial || name.starts_with("PlayAnimation"))
            Expect(chat::ParseAnimationState(first).has_value(), "one of her animations");
        if (isInitial || name == "SetCharacterAnimationSet")
            Expect(chat::ParseAnimationSet(arguments.back()).has_value(), "an animation set");
        if (name == "SetAnimationMood")
            Expect(chat::ParseAnimationMood(first).has_value(), "a mood");
        if (name == "ChangeStatus" || name == "InitializeStatus")
            Expect(chat::LoadMoods().contains(first), "a status that the liquids know");
        if (name == "SetBackgroundWebcamImage")
            Expect(chat::BackgroundWebcamImageController::Exists(first), "a background");
        if (name == "SetBackAnimation")
            Expect(AnimatorController::Load("portrait/back_effects")->Find(first), "an effect behind her");
        if (name == "SetForeAnimation")
            Expect(AnimatorController::Load("portrait/fore_effects")->Find(first), "an effect before her");
    }

    void CheckResources(const CommandLine& command) {
        const std::string& name = command.name;
        const Texts& arguments = command.arguments;
        const int chapter = Utils::GetNumberOnString(script.name);
        if (name == "PlaySound" || name == "PlaySoundWithPause")
            ExpectFile("Sound/Effects/" + arguments.at(0) + ".ogg");
        // The fourth argument is the sound, and "none" stands for silence.
        if (name == "PlayAnimationWithSound" && arguments.at(3) != "none")
            ExpectFile("Sound/Effects/" + arguments.at(3) + ".ogg");
        if (name == "PlayMusic") {
            ExpectFile("Sound/Music/" + arguments.at(0) + ".ogg");
            Expect(Names{"FADE_OUT_FADE_IN", "CROSS_FADE", "IMMEDIATE_CHANGE"}.contains(arguments.at(1)),
                   "a transition");
        }
        if (name == "StopMusic")
            Expect(Names{"FADE_OUT", "IMMEDIATE"}.contains(arguments.at(0)), "a transition");
        if (name == "PlayCutScene")
            ExpectFile(CutSceneFile(arguments.at(0)));
        if (name == "PlayKillScene")
            ExpectFile(KillEnvironmentFile(arguments.at(1)));
        if (name == "PlayPuzzleScene")
            Expect(puzzles::IsBuilt(arguments.at(0)), "a puzzle that is built");
        if (name == "PlayScriptedRoomScene")
            ExpectFile(scenes::ROOM_SCENES.FileOf(arguments.at(0)));
        if (name == "PlayScriptedKillScene")
            ExpectFile(scenes::DEATH_SCENES.FileOf(arguments.at(0)));
        if (name == "PlayInterludeScene")
            for (const char* ending : {"", "_END"})
                ExpectFile(scenes::INTERLUDE_SCENES.FileOf(arguments.at(0) + ending));
        if (name == "PlayIlvaneSentence")
            ExpectTerm("Ilvane/[ILVANE_" + arguments.at(1) + "]");
        if (name == "SpecialQuestion")
            CheckQuestion(chapter, arguments.at(0));
        if (name == "ChangeStatus" || name == "InitializeStatus")
            Expect(Terms::Translate(arguments.at(0)).empty(), "a status that is no term");
        if (name == "PlayStatsScene")
            Expect(!ScriptableStatSentences::Load(arguments.at(0)).sentences.empty(), "the chapter's statistics");
        if (name == "PlayStartChapterScene" || name == "KeyDecision" || name == "SpecialQuestion")
            Expect(arguments.at(0) == fmt::format("Chapter_{}", chapter) ||
                       arguments.at(0).starts_with(fmt::format("{}_", chapter)),
                   "this chapter's number");
        if (name == "ChangeChapter")
            Expect(arguments == Texts{fmt::format("Chapter{}", chapter + 1), "E_0"}, "the next chapter");
    }

    dialogue::Script script;
    // Where the walk is now. Expect puts it in front of each problem.
    std::string place;
    std::set<std::string> reached;
    // The states already walked: a node's title, the index of an instruction and the path's
    // knowledge, which needs its ordering for this set.
    std::set<std::tuple<std::string, size_t, Path>> followed;
};

class ShippedScriptsTest : public StoryTest {
protected:
    void SetUp() override {
        // Running an empty script starts the game, whose functions and content the checker asks
        // for. The scripts written for that are then removed, or they would be checked in place of
        // the shipped ones.
        Perform("");
        std::filesystem::remove_all(content.PathOf("StoryScripts"));
    }

    static std::set<std::string> ProblemsOf(const std::string& name) {
        // A script that cannot be loaded makes `value` throw, which fails the test instead of
        // passing as free of problems.
        return ScriptChecker(LoadScriptName(name).value()).problems;
    }
};

TEST_F(ShippedScriptsTest, KeepTheRulesAndNameOnlyWhatExists) {
    const Texts files = Content::List("StoryScripts", ".json");
    for (const std::string& file : files)
        EXPECT_THAT(ProblemsOf(std::filesystem::path(file).stem()), testing::IsEmpty()) << file;

    // Chapters run without a gap, beside the two interruptions and the puzzles that no chapter reaches yet.
    const Texts others{"StoryScripts/Comeback.json", "StoryScripts/Dead.json", "StoryScripts/Puzzles.json"};
    // With 15 files, 3 of them others, chapters 1 to 12 must exist. The sum on the left avoids a
    // subtraction that would wrap round if there were fewer files than others.
    for (size_t chapter = 1; chapter + others.size() <= files.size(); ++chapter)
        EXPECT_THAT(files, testing::Contains(fmt::format("StoryScripts/Chapter{}.json", chapter)));
    EXPECT_THAT(files, testing::IsSupersetOf(others));
}

/// The game keeps the first translation it reads of a text, so a second one in another file would be lost unseen.
TEST_F(ShippedScriptsTest, GiveEachTextOneTranslationInEachLanguage) {
    for (const std::string& language : LANGUAGES) {
        std::map<std::string, std::pair<std::string, std::string>> translations;
        for (const std::string& file : Content::List(fmt::format("terms/{}", language), ".json")) {
            const Json terms = Content::ReadJson(file);
            for (const auto& [term, value] : terms.Members()) {
                // The first file to give a term keeps its place in the map, so a conflict can name
                // both files. The same text given twice is accepted.
                const auto [first, isNew] = translations.try_emplace(term, value.String(), file);
                EXPECT_TRUE(isNew || first->second.first == value.String())
                    << language << ": \"" << term << "\" is \"" << first->second.first << "\" in "
                    << first->second.second << " and \"" << value.String() << "\" in " << file;
            }
        }
    }
}

TEST_F(ShippedScriptsTest, TheCheckFindsBrokenRules) {
    // Each script breaks the rule whose message stands beside it, and may break others as well, so
    // the message only has to be among the problems. The case with @if leaves the chapter on one
    // side only, which shows that both sides are followed.
    const std::pair<const char*, const char*> cases[] = {
        {"@goto Gone", "a node Gone"},
        {"Hello\n@do TrustLevel Commands 1", "a lasting effect"},
        {"@do PauseScene Commands 1\n@do Bonding Commands 1", "a lasting effect"},
        {"@do PlayCutScene Flow CS_0", "the file animations/CutScenes/CS_0.json"},
        {"@do PlayGiveRoom Inventory 19", "a trophy"},
        {"@do SpecialQuestion Commands 1_99_1 0 0", "a question of the chapter"},
        {"@call DoGameFinish(1)", "the ending to be chosen"},
        {"@do PlayInterludeScene Flow INTERLUDE_4_5 0 0 9\n@option E_0 a&b", "an interlude after"},
        {"@set $n = $n + 1", "the same results"},
        {"@do PlayPuzzleScene Flow puzzle_01\nHello", "PlayScreenScene before a line"},
        {"@do PlayInputName Flow\nHello", "the node to end"},
        {"@do PlaySound Commands kazoo", "the file Sound/Effects/kazoo.ogg"},
        {"@option E_0 a&b\nHello", "options last"},
        {"@if $x\n@do ChangeChapter Flow Chapter2 E_0\n@end", "a chapter change"},
        {"A line that nobody has translated yet.", "its Chinese"},
    };
    for (const auto& [statements, problem] : cases) {
        Script("Chapter1", fmt::format("== E_0\n{}", statements));
        EXPECT_THAT(ProblemsOf("Chapter1"), testing::Contains(testing::HasSubstr(problem))) << statements;
    }
}

} // namespace
} // namespace veyla::story

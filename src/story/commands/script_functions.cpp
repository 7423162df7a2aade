/*
 * Implements the functions that dialogue scripts can call, from random draws to the scoring of the
 * ending. RegisterScriptFunctions hands each row of FUNCTIONS to the interpreter, wrapped so that
 * the body also receives the runner. Results are kept in the runner, its variables and other
 * controllers, so some calls depend on earlier ones: randomize comes before checkRandomize,
 * NaturalRandomize before IsNaturalOption, and RetrieveFinalPunctuation before DoGameFinish, which
 * reads the ending and the flags it stored. Functions that have no answer to give return an empty
 * Value.
 */
#include "story/commands/script_functions.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/utilities/game_compile_properties.h"
#include "framework/utilities/utils.h"
#include "story/ports.h"
#include "story/relation/endings.h"
#include "story/relation/randomization_controller.h"
#include "story/relation/relation_modifier.h"
#include "story/runner/dialogue_runner.h"
#include "story/saves/player_prefs_utils.h"
#include "story/statistics/stat_sentences.h"
#include "story/story_events.h"
#include "story/time/time_controller.h"

#include <algorithm>

namespace veyla::story {
namespace {

using Arguments = std::span<const Value>;

constexpr int RANDOM_RANGE = 100;
constexpr const char* FLAG_SET = "1";
constexpr const char* FLAG_CLEARED = "0";

/// The functions read raw fields: an argument of another kind counts as 0 or as no text.
int WholeNumber(const Value& argument) {
    // Builds a fresh Value from the number alone, so that the conversion does not depend on the
    // argument's own kind.
    return Value(argument.numberValue).AsInteger();
}

std::string TextOf(const Value& argument) {
    return argument.stringValue.value_or("");
}

// Endings count from 1 and trophy numbers from 0: ending 3 gives trophy 2. Any ending below 1
// gives -1.
void GiveEndingTrophy(int ending) {
    // Triggered, so that the trophy is saved no later than the step that gave it.
    TriggerEvent(GiveTrophyEvent{.trophyCategoryId = "ENDINGS", .trophyNumber = std::max(ending, 0) - 1});
}

// The draw is kept in the runner rather than returned, so that several checkRandomize calls can
// divide one number among them.
Value Randomize(DialogueRunner& runner, Arguments) {
    runner.currentRandom = Random::Range(0, RANDOM_RANGE);
    return {};
}

// The lower bound belongs to the range and the upper does not, so neighbouring ranges share no
// number. With 0 to 30 and 30 to 100, a draw of 30 fails the first check and passes the second.
Value CheckRandomize(DialogueRunner& runner, Arguments bounds) {
    const auto drawn = static_cast<float>(runner.currentRandom);
    return Value(bounds[0].numberValue <= drawn && drawn < bounds[1].numberValue);
}

Value NaturalRandomize(DialogueRunner&, Arguments arguments) {
    RandomizationController::instance->AddIfNecessaryAndRandomize(TextOf(arguments[0]), WholeNumber(arguments[1]));
    return {};
}

// Must be given the same id as the NaturalRandomize call whose result it tests.
Value IsNaturalOption(DialogueRunner&, Arguments arguments) {
    const int element = RandomizationController::instance->GetNaturalElementForId(TextOf(arguments[0]));
    return Value(element == WholeNumber(arguments[1]));
}

Value IsDevice(DialogueRunner& runner, Arguments) {
    return Value(runner.variableStorage->GetValue(Variables::USING_DEVICE).AsBool());
}

Value RetrieveCurrentChapter(DialogueRunner& runner, Arguments) {
    // The last chapter of each type, from type 1 on.
    constexpr int LAST_CHAPTERS[] = {6, 9, 10, 11, 15, 16, 17, 18, 19, 20, 24};
    const int chapter = Utils::GetNumberOnString(PlayerPrefsUtils::RetrieveChapter());
    // Finds the first group whose last chapter is not below this one, which needs the table in
    // rising order. Chapter 6 is still type 1, while chapter 7 stops at the 9, index 1, and gives
    // type 2. A chapter above 24 finds no group and counts as type 1.
    const int* group = std::lower_bound(std::begin(LAST_CHAPTERS), std::end(LAST_CHAPTERS), chapter);
    const Value type(std::to_string(group == std::end(LAST_CHAPTERS) ? 1 : group - std::begin(LAST_CHAPTERS) + 1));
    runner.variableStorage->SetValue(Variables::CHAPTER_TYPE, type);
    return type;
}

// False without build properties. With maxChapters at 6, the stored chapter has to be exactly
// "Chapter6".
Value IsDebugEndSplash(DialogueRunner&, Arguments) {
    const Handle<GameCompileProperties> build = GameCompileProperties::instance;
    return Value(build && build->showThanksForPlaying &&
                 PlayerPrefsUtils::RetrieveChapter() == "Chapter" + std::to_string(build->maxChapters));
}

Value RetrieveTrustLevel(DialogueRunner& runner, Arguments) {
    const FlowVariableStorage& variables = *runner.variableStorage;
    // Trust that has no text stored counts as low before RelationModifier is asked. Otherwise only
    // the minimum itself is low.
    const bool low = !variables.GetValue(Variables::CURRENT_TRUST).stringValue ||
                     RelationModifier::Trust(variables) == RelationModifier::MIN_TRUST;
    return Value(low ? "LOW" : "OTHER");
}

// Scores the ending and, on the way, sets the flags that DoGameFinish later turns into
// achievements. A condition that does not hold leaves its flag as it was.
Value RetrieveFinalPunctuation(DialogueRunner& runner, Arguments) {
    FlowVariableStorage& variables = *runner.variableStorage;
    const int bondingScore = BondingScore(RelationModifier::Bonding(variables));
    if (bondingScore == BEST_BONDING_SCORE)
        variables.SetValue(Variables::FINAL_BETTER_TOGETHER, Value(FLAG_SET));
    if (PlayerPrefsUtils::RetrieveTotalTimeAway() == 0)
        variables.SetValue(Variables::FINAL_STAYING, Value(FLAG_SET));
    if (RelationModifier::Trust(variables) >= RelationModifier::MAX_TRUST)
        variables.SetValue(Variables::FINAL_TRUST_MASTER, Value(FLAG_SET));

    // The ending comes from the sum of the bonding and time scores; trust is not added here and
    // only sets its flag above.
    const int ending = EndingForScore(bondingScore + TimeController::GetFinalPunctuation());
    variables.SetValue(Variables::FINAL_PUNCTUATION, Value(std::to_string(ending)));
    GiveEndingTrophy(ending);
    return Value(std::to_string(ending));
}

Value DoGameFinish(DialogueRunner& runner, Arguments ending) {
    constexpr std::pair<std::string_view, Achievement> FLAGGED_ACHIEVEMENTS[] = {
        {Variables::FINAL_TRUST_MASTER, Achievement::AchievementID_End_Game_Trust},
        {Variables::FINAL_BETTER_TOGETHER, Achievement::AchievementID_End_Game_Bonding},
        {Variables::FINAL_STAYING, Achievement::AchievementID_Time_Away_0},
    };
    FlowVariableStorage& variables = *runner.variableStorage;
    PlayerPrefsUtils::StoreIsGameFinished(true);
    // This trophy follows the ending that the script passes in, while the achievement below
    // follows the one that RetrieveFinalPunctuation stored.
    GiveEndingTrophy(WholeNumber(ending[0]));

    const std::string earned = TextOf(variables.GetValue(Variables::FINAL_PUNCTUATION));
    // Stored text that cannot be read as a whole number is looked up as ending 0.
    if (const auto achievement = AchievementOfEnding(ParseInteger(earned).value_or(0)))
        GrantAchievement(*achievement);
    for (const auto& [flag, achievement] : FLAGGED_ACHIEVEMENTS) {
        if (variables.GetValue(flag).stringValue == FLAG_SET) {
            GrantAchievement(achievement);
            // Clearing the flag keeps a second finish from granting the same achievement again,
            // unless a new scoring sets it.
            variables.SetValue(flag, Value(FLAG_CLEARED));
        }
    }
    return {};
}

// One answered question of the chapter is enough. The variable it looks for is written by the
// SpecialQuestion command, and only for answer 1. A chapter without sentences gives false.
Value HasStats(DialogueRunner& runner, Arguments chapter) {
    const auto stats = ScriptableStatSentences::Load(std::to_string(WholeNumber(chapter[0])));
    return Value(std::any_of(stats.sentences.begin(), stats.sentences.end(), [&](const StatSentence& sentence) {
        return runner.variableStorage->HasValue(Variables::QUESTION_PREFIX + sentence.questionId);
    }));
}

struct ScriptFunction {
    const char* name;
    // The bodies index their arguments without checking, so the count must cover the highest index
    // they use: CheckRandomize reads bounds[1] and is listed with 2.
    size_t parameterCount;
    Value (*body)(DialogueRunner&, Arguments);
};

constexpr ScriptFunction FUNCTIONS[] = {
    {"randomize", 0, Randomize},
    {"checkRandomize", 2, CheckRandomize},
    {"NaturalRandomize", 2, NaturalRandomize},
    {"IsNaturalOption", 2, IsNaturalOption},
    {"IsDevice", 0, IsDevice},
    {"RetrieveCurrentChapter", 0, RetrieveCurrentChapter},
    {"IsDebugEndSplash", 0, IsDebugEndSplash},
    {"RetrieveTrustLevel", 0, RetrieveTrustLevel},
    {"DoGameFinish", 1, DoGameFinish},
    {"RetrieveFinalPunctuation", 0, RetrieveFinalPunctuation},
    {"HasStats", 1, HasStats},
};

} // namespace

void RegisterScriptFunctions(dialogue::Interpreter& interpreter, DialogueRunner& runner) {
    for (const ScriptFunction& function : FUNCTIONS) {
        // Holding the row by reference works after the loop because FUNCTIONS has static storage.
        // The runner is held by reference too, so it must live as long as the interpreter may call
        // these functions.
        const auto call = [&function, &runner](Arguments arguments) {
            Log::Debug("Script function {}()", function.name);
            return function.body(runner, arguments);
        };
        interpreter.RegisterFunction(function.name, {function.parameterCount, call});
    }
}

} // namespace veyla::story

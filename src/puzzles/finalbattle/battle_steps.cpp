/*
 * Holds the script of the battle as a constant table and turns it into translated text on request.
 * Each row names a group of spoken lines, a group of answers, the index of the right answer and
 * the clip that punishes a wrong one. Dodges are kept apart from the rows and are chosen by the
 * step's number alone.
 */
#include "puzzles/finalbattle/battle_steps.h"

#include "engine/core/random.h"
#include "engine/resources/terms.h"

#include <fmt/core.h>

#include <array>

namespace veyla::puzzles {
namespace {

/// Terms that are numbered in a row: "014_0", "014_1" and so on.
struct TermGroup {
    int group;
    int count;
    int first = 0;
};

// The right option counts from 0 in table order, not by place on the screen, and must stay below
// the count of the options.
struct StepRow {
    TermGroup lines;
    TermGroup options;
    int rightOption;
    std::string_view deathAttack;
};

constexpr std::array<std::string_view, 3> DEATH_ATTACKS{"MonsterDeathAttack", "MonsterDeathAttack2",
                                                        "MonsterDeathAttack3"};

// The first row's {12, 1, 6} is the single term 012_6, while its options {13, 3} run from
// 013_0_but to 013_2_but. The last row has only two options, hence its right option of 1.
constexpr StepRow STEPS[] = {
    {.lines = {12, 1, 6}, .options = {13, 3}, .rightOption = 2, .deathAttack = DEATH_ATTACKS[0]},
    {.lines = {14, 4}, .options = {15, 3}, .rightOption = 2, .deathAttack = DEATH_ATTACKS[1]},
    {.lines = {16, 4}, .options = {17, 3}, .rightOption = 2, .deathAttack = DEATH_ATTACKS[2]},
    {.lines = {18, 3}, .options = {19, 3}, .rightOption = 2, .deathAttack = DEATH_ATTACKS[0]},
    {.lines = {22, 5}, .options = {21, 2}, .rightOption = 1, .deathAttack = DEATH_ATTACKS[1]},
};

constexpr Evasion EVASIONS[] = {
    {.monsterClip = "MonsterEvasionAttack4", .veylaClip = "EvadeDown", .veylaDelay = 0.2f},
    {.monsterClip = "MonsterEvasionAttack2", .veylaClip = "EvadeBackwards", .veylaDelay = 0.5f},
};

std::vector<std::string> Translate(const TermGroup& terms, std::string_view suffix) {
    std::vector<std::string> texts;
    for (int number = terms.first; number < terms.first + terms.count; ++number) {
        const std::string& text =
            Terms::Translate(fmt::format("Chapter22/[Chapter22_{:03}_{}{}]", terms.group, number, suffix));
        // A missing translation becomes a visible message instead of being skipped. Skipping it
        // would shift the later options and make the right option point at another answer.
        texts.push_back(text.empty() ? "[Error: no text available for ID]" : text);
    }
    return texts;
}

} // namespace

std::vector<BattleStep> LoadBattleSteps() {
    std::vector<BattleStep> steps;
    for (const StepRow& row : STEPS)
        steps.push_back({Translate(row.lines, ""), Translate(row.options, "_but"), row.rightOption, row.deathAttack});
    return steps;
}

std::string_view GetRandomMonsterAttack() {
    return Random::Pick(DEATH_ATTACKS);
}

// Steps 0, 2 and 4 get the first dodge, 1 and 3 the second. The step must not be negative.
const Evasion& EvasionOfStep(int step) {
    return EVASIONS[step % std::ssize(EVASIONS)];
}

} // namespace veyla::puzzles

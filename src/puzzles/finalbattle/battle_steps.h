#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veyla::puzzles {

/// One exchange of the battle: what she says, and what the player can answer.
struct BattleStep {
    std::vector<std::string> lines;
    /// In this order whatever their places on the screen.
    std::vector<std::string> options;
    int rightOption = 0;
    /// The monster's clip after any other.
    std::string_view deathAttack;
};

/// All five, in the current language.
std::vector<BattleStep> LoadBattleSteps();

/// The clip of one of the deadly attacks.
std::string_view GetRandomMonsterAttack();

/// An attack that she dodges.
struct Evasion {
    std::string_view monsterClip;
    std::string_view veylaClip;
    float veylaDelay = 0;
};

/// She ducks and leaps back by turns.
const Evasion& EvasionOfStep(int step);

} // namespace veyla::puzzles

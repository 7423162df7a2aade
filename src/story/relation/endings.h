#pragma once

#include "story/achievement.h"

#include <optional>

namespace veyla::story {

inline constexpr int BEST_BONDING_SCORE = 50;

/// The part of the final score that bonding earns: 10, 20, 30, 40 or 50.
int BondingScore(int bonding);

/// The ending, 1 to 7, for the sum of the bonding and time scores.
int EndingForScore(int score);

/// Endings 4 and 5 earn each other's achievement.
std::optional<Achievement> AchievementOfEnding(int ending);

} // namespace veyla::story

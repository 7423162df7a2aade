/*
 * Turns bonding into a score and a score into an ending by walking tables of bands, and finds an
 * ending's achievement by its place in a list.
 */
#include "story/relation/endings.h"

#include <array>
#include <climits>
#include <span>

namespace veyla::story {
namespace {

struct Band {
    int upTo;
    int result;
};

constexpr Band BONDING_SCORES[] = {{4, 10}, {9, 20}, {14, 30}, {24, 40}, {INT_MAX, BEST_BONDING_SCORE}};
constexpr Band ENDINGS[] = {{15, 6}, {20, 5}, {30, 3}, {45, 4}, {50, 7}, {55, 2}, {INT_MAX, 1}};

// The first band that fits wins, so a table must rise by `upTo`: a bonding of 9 gives 20, and 10
// gives 30. The INT_MAX in the last band of both tables leaves no value without a result.
int LookUp(std::span<const Band> bands, int value) {
    for (const Band& band : bands)
        if (value <= band.upTo)
            return band.result;
    return bands.back().result;
}

} // namespace

int BondingScore(int bonding) {
    return LookUp(BONDING_SCORES, bonding);
}

int EndingForScore(int score) {
    return LookUp(ENDINGS, score);
}

std::optional<Achievement> AchievementOfEnding(int ending) {
    using enum Achievement;
    static constexpr std::array BY_ENDING = {AchievementID_Ending_1, AchievementID_Ending_2, AchievementID_Ending_3,
                                             AchievementID_Ending_5, AchievementID_Ending_4, AchievementID_Ending_6,
                                             AchievementID_Ending_7};
    // This comes before the cast, which would turn ending 0 into a huge index.
    if (ending < 1 || ending > std::ssize(BY_ENDING))
        return std::nullopt;
    return BY_ENDING[static_cast<size_t>(ending - 1)];
}

} // namespace veyla::story

/*
 * Keeps one constant row for each puzzle and answers lookups by walking the rows in order. A name
 * from a script leads through Parse to the scene to load, and the number reported at a puzzle's
 * end leads through AchievementOf to the reward. A name or number without a row gives an empty
 * optional rather than an error.
 */
#include "story/flow/puzzle_table.h"

#include "framework/constants.h"

#include <algorithm>

namespace veyla::story {
namespace {

using enum Achievement;

// A row holds only a span over this array, and Parse hands out copies of rows, so the array must
// keep static storage.
constexpr int BOOKCASES[] = {Constants::PUZZLE_2_SCENE_A, Constants::PUZZLE_2_SCENE_B, Constants::PUZZLE_2_SCENE_C,
                             Constants::PUZZLE_2_SCENE_D};

constexpr PuzzleInfo PUZZLES[] = {
    {"puzzle_01", Constants::PUZZLE_1_SCENE, 1, AchievementID_Solve_Puzzle_Lights},
    {"puzzle_02", Constants::PUZZLE_2_SCENE, 2, AchievementID_Solve_Puzzle_Books, BOOKCASES},
    {"puzzle_03", Constants::PUZZLE_3_SCENE, 3, AchievementID_Solve_Puzzle_Plates},
    {"puzzle_03_pre", Constants::PUZZLE_3_PRE, Constants::PLATE_CHOICE_PUZZLE_ID, std::nullopt},
    {"puzzle_06", Constants::PUZZLE_6_SCENE, 6, AchievementID_Solve_Puzzle_Wall},
    {"puzzle_07", Constants::PUZZLE_7_SCENE, 7, AchievementID_Solve_Puzzle_Box},
    {"puzzle_09", Constants::PUZZLE_9_SCENE, 9, AchievementID_Solve_Puzzle_Shaturanga},
    {"puzzle_10", Constants::PUZZLE_10_SCENE, 10, AchievementID_Solve_Puzzle_Spheres},
    {"puzzle_11", Constants::PUZZLE_11_SCENE, 11, AchievementID_Solve_Puzzle_TV},
    {"puzzle_12", Constants::PUZZLE_12_SCENE, 12, AchievementID_Solve_Puzzle_Maze},
    {"puzzle_13", Constants::PUZZLE_13_SCENE, 13, AchievementID_Solve_Puzzle_Map},
    {"puzzle_14", Constants::PUZZLE_14_SCENE, 14, AchievementID_Solve_Puzzle_Furnace},
    {"puzzle_15", Constants::PUZZLE_15_SCENE, 15, AchievementID_Solve_Puzzle_Photo},
    {"puzzle_16", Constants::PUZZLE_16_SCENE, 16, AchievementID_Solve_Puzzle_Cryptex},
    {"puzzle_17", Constants::PUZZLE_17_SCENE, 17, AchievementID_Solve_Puzzle_Battle},
};

} // namespace

std::optional<PuzzleInfo> PuzzleInfo::Parse(std::string_view id) {
    for (const PuzzleInfo& puzzle : PUZZLES)
        if (puzzle.id == id)
            return puzzle;
    return std::nullopt;
}

// Without variants the span is empty, so the search finds nothing and only the row's own scene
// matches; puzzle_02 also matches its four bookcase scenes.
bool PuzzleInfo::IsShownIn(int shownScene) const {
    return shownScene == scene || std::ranges::find(variants, shownScene) != variants.end();
}

// Empty for an unknown number, and equally for a row without an achievement such as puzzle_03_pre,
// so callers cannot tell the two apart.
std::optional<Achievement> PuzzleInfo::AchievementOf(int puzzleID) {
    for (const PuzzleInfo& puzzle : PUZZLES)
        if (puzzle.puzzleID == puzzleID)
            return puzzle.achievement;
    return std::nullopt;
}

} // namespace veyla::story

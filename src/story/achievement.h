/*
 * Lists the achievements that the story can grant, each numbered by its place in the list, from 0
 * for the first up to 31 for the last.
 */
#pragma once

namespace veyla::story {

/// The numbers are stored in saves, so the order is fixed.
enum class Achievement {
    AchievementID_Ask_Veyla_Name,
    AchievementID_Solve_Puzzle_Lights,
    AchievementID_Clear_Time_Interval,
    AchievementID_Solve_Puzzle_Plates,
    AchievementID_Solve_Puzzle_Books,
    AchievementID_Solve_Puzzle_Box,
    AchievementID_See_Full_Moon,
    AchievementID_Solve_Puzzle_Wall,
    AchievementID_Solve_Puzzle_Shaturanga,
    AchievementID_Solve_Puzzle_TV,
    AchievementID_Solve_Puzzle_Spheres,
    AchievementID_Solve_Puzzle_Map,
    AchievementID_Solve_Puzzle_Maze,
    AchievementID_Solve_Puzzle_Furnace,
    AchievementID_Solve_Puzzle_Photo,
    AchievementID_Solve_Puzzle_Battle,
    AchievementID_Solve_Puzzle_Cryptex,
    AchievementID_End_Game_Bonding,
    AchievementID_End_Game_Trust,
    // The seven endings hold 19 to 25. A value inserted above them would shift them all, and a
    // save that holds 19 would then mean another achievement.
    AchievementID_Ending_1,
    AchievementID_Ending_2,
    AchievementID_Ending_3,
    AchievementID_Ending_4,
    AchievementID_Ending_5,
    AchievementID_Ending_6,
    AchievementID_Ending_7,
    AchievementID_Time_Away_0,
    AchievementID_Unlock_all_Endings,
    AchievementID_Unlock_all_Objects,
    AchievementID_Unlock_all_Rooms,
    AchievementID_Collect_All_Achievements,
    Test,
};

} // namespace veyla::story

/*
 * Sends achievement grants to the platform's service and keeps the player's own list of them in
 * the save. Init picks a back-end by platform, and the calls that follow go through it. A full
 * grant goes on to UpdateTotalAchievements, which adds the number to a comma-separated global
 * variable and saves the game. Totals come in as TotalAchievementsUpdateEvent and may trigger the
 * grant for having all the others. Init has to run first, as calls before it find no back-end.
 */
#include "platform/achievements/achievements.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/android/android_platform.h"
#include "platform/ios/ios_platform.h"
#include "platform/xbox/xbox_platform.h"
#include "story/flow/flow_controller.h"
#include "story/saves/persistence_wrapper.h"
#include "story/variables/flow_variable_storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace veyla::platform {
namespace {

/// In the order of Achievement. The services have these registered, gaps and swaps included.
constexpr std::array<AchievementIds, AchievementsWrapper::MAX_ACHIEVEMENTS + 1> IDS{{
    {"AchievementID_Ask_Veyla_Name", "icebreaker", "1", 3},
    {"AchievementID_Solve_Puzzle_Lights", "light", "2", 4},
    {"AchievementID_Clear_Time_Interval", "zenmaster", "3", 5},
    {"AchievementID_Solve_Puzzle_Plates", "kitty", "4", 6},
    {"AchievementID_Solve_Puzzle_Books", "loop", "5", 7},
    {"AchievementID_Solve_Puzzle_Box", "icebreakermatryoshka", "6", 8},
    {"AchievementID_See_Full_Moon", "warewolf", "7", 9},
    {"AchievementID_Solve_Puzzle_Wall", "wall", "8", 10},
    {"AchievementID_Solve_Puzzle_Shaturanga", "chessmates", "9", 11},
    {"AchievementID_Solve_Puzzle_TV", "incontrol", "10", 12},
    {"AchievementID_Solve_Puzzle_Spheres", "obstacles", "12", 13},
    {"AchievementID_Solve_Puzzle_Map", "explorer", "13", 14},
    {"AchievementID_Solve_Puzzle_Maze", "reflections", "14", 16},
    {"AchievementID_Solve_Puzzle_Furnace", "homealone", "15", 15},
    {"AchievementID_Solve_Puzzle_Photo", "class", "16", 17},
    {"AchievementID_Solve_Puzzle_Battle", "monster", "17", 18},
    {"AchievementID_Solve_Puzzle_Cryptex", "hack", "18", 19},
    {"AchievementID_End_Game_Bonding", "better", "19", 20},
    {"AchievementID_End_Game_Trust", "icebreakertrustmaster", "20", 21},
    {"AchievementID_Ending_1", "finale", "21", 22},
    {"AchievementID_Ending_2", "ending_1", "22", 23},
    {"AchievementID_Ending_3", "ending_2", "23", 24},
    {"AchievementID_Ending_4", "ending_3", "24", 25},
    {"AchievementID_Ending_5", "ending_4", "25", 26},
    {"AchievementID_Ending_6", "ending_5", "26", 27},
    {"AchievementID_Ending_7", "ending_6", "27", 28},
    {"AchievementID_Time_Away_0", "binge", "28", 29},
    {"AchievementID_Unlock_all_Endings", "road", "29", 30},
    {"AchievementID_Unlock_all_Objects", "collectionist", "30", 31},
    {"AchievementID_Unlock_all_Rooms", "livingstone", "31", 32},
    {"AchievementID_Collect_All_Achievements", "mogul", "32", 33},
    {"Test", NO_ACHIEVEMENT_ID, NO_ACHIEVEMENT_ID, 1},
}};

/// Pieces that are not numbers, such as the "null" of a missing variable, are left out.
std::vector<int> ParseNumbers(const std::string& list) {
    // Order and duplicates are kept: "3,null,7" gives {3, 7}.
    std::vector<int> numbers;
    for (const std::string_view piece : Split(list, AchievementsWrapper::ACHIEVEMENTS_SEPARATOR))
        if (const std::optional<int> number = ParseInteger(piece))
            numbers.push_back(*number);
    return numbers;
}

} // namespace

// The number is used directly as an index, so the table has to follow the enumeration. A negative
// one turns into a huge unsigned value in the cast and fails the same size test as one that is too
// large, such as 32 with the table's 32 rows.
const AchievementIds* IdsOf(Achievement achievement) {
    const auto index = static_cast<std::size_t>(achievement);
    return index < IDS.size() ? &IDS[index] : nullptr;
}

// On a platform not named here current stays null, which the methods that use it test for.
void AchievementsWrapper::Init() {
    const Platform type = Device::Settings().type;
    if (type == Platform::ANDROID) {
        Log::Info("Android achievements!!");
        current = std::make_unique<AndroidAchievements>();
    } else if (type == Platform::XBOX) {
        current = std::make_unique<XboxAchievements>();
    } else if (type == Platform::iOS) {
        current = std::make_unique<iOSAchievements>();
    }
}

void AchievementsWrapper::Initialize() {
    // Cleared before the back-end starts, so that a total reported while it starts can already use
    // this login's attempt.
    mogulAttempted = false;
    if (current)
        current->Initialize();
}

void AchievementsWrapper::Authenticate() {
    if (current)
        current->Authenticate();
}

void AchievementsWrapper::UpdateAchievement(Achievement achievement, unsigned percent) {
    if (!current)
        return;
    // The service is told even of a repeated grant; repeats are filtered only in the record.
    current->UpdateAchievement(achievement, percent);
    // Partial progress such as 50 goes to the service alone. Just a percentage of exactly 100 is
    // recorded.
    if (percent == ACHIEVEMENT_COMPLETE_PERCENTAGE)
        UpdateTotalAchievements(achievement);
}

int AchievementsWrapper::GetAchievementsCompleted() const {
    // The -1 sets an unknown count apart from a real 0.
    return current ? current->GetAchievementsCompleted() : IAchievementPlatform::UNKNOWN_COUNT;
}

void AchievementsWrapper::CheckMogulAchievement(int totalAchievements) {
    Log::Info("CheckMogulAchievement totalAchievements:{}", totalAchievements);
    // The exchange comes last, so the attempt is used up only when the total fits: 29 leaves it
    // free, 30 spends it, and a second report of 30 does nothing until Initialize clears the flag.
    // The grant goes straight to the back-end, past the list in the save.
    if (current && totalAchievements == MAX_ACHIEVEMENTS - 1 && !std::exchange(mogulAttempted, true))
        current->UpdateAchievement(Achievement::AchievementID_Collect_All_Achievements,
                                   ACHIEVEMENT_COMPLETE_PERCENTAGE);
}

void AchievementsWrapper::OnTotalAchievementsUpdateEvent(const TotalAchievementsUpdateEvent& event) {
    Log::Info("OnTotalAchievementsUpdateEvent totalAchievementsCompleted:{}", event.totalAchievementsCompleted);
    CheckMogulAchievement(event.totalAchievementsCompleted);
}

// Reads the list, adds to it, writes it back and saves. A number already listed ends it early,
// which spares a save.
void AchievementsWrapper::UpdateTotalAchievements(Achievement achievement) {
    if (!story::FlowController::instance) {
        Log::Info("PARAMOS LA EJECUCIÓN DE UpdateTotalAchievements");
        return;
    }
    story::FlowVariableStorage& variables = *story::FlowController::instance->variableStorage;
    std::vector<int> won = ParseNumbers(variables.GetGlobalValue(GLOBAL_ACHIEVEMENTS_WIN).AsString());
    const int number = static_cast<int>(achievement);
    if (std::ranges::count(won, number) > 0)
        return;

    won.push_back(number);
    // The view has an explicit length since a lone char has no terminator. With "3,7" stored, 9
    // gives "3,7,9". Pieces that ParseNumbers skipped are gone from the new list.
    const std::string list = fmt::to_string(fmt::join(won, std::string_view(&ACHIEVEMENTS_SEPARATOR, 1)));
    variables.SetGlobalValue(GLOBAL_ACHIEVEMENTS_WIN, dialogue::Value(list));
    // Comes after the variable is set, or the save would miss this entry.
    story::PersistenceWrapper::instance->PersistSaveGame(true, false);
}

} // namespace veyla::platform

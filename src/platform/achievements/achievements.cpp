#include "platform/achievements/achievements.h"

#include "dialogue/parsing.h"
#include "engine/core/log.h"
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
    {"icebreaker", "1", 3},
    {"light", "2", 4},
    {"zenmaster", "3", 5},
    {"kitty", "4", 6},
    {"loop", "5", 7},
    {"icebreakermatryoshka", "6", 8},
    {"warewolf", "7", 9},
    {"wall", "8", 10},
    {"chessmates", "9", 11},
    {"incontrol", "10", 12},
    {"obstacles", "12", 13},
    {"explorer", "13", 14},
    {"reflections", "14", 16},
    {"homealone", "15", 15},
    {"class", "16", 17},
    {"monster", "17", 18},
    {"hack", "18", 19},
    {"better", "19", 20},
    {"icebreakertrustmaster", "20", 21},
    {"finale", "21", 22},
    {"ending_1", "22", 23},
    {"ending_2", "23", 24},
    {"ending_3", "24", 25},
    {"ending_4", "25", 26},
    {"ending_5", "26", 27},
    {"ending_6", "27", 28},
    {"binge", "28", 29},
    {"road", "29", 30},
    {"collectionist", "30", 31},
    {"livingstone", "31", 32},
    {"mogul", "32", 33},
    {NO_ACHIEVEMENT_ID, NO_ACHIEVEMENT_ID, 1},
}};

/// Pieces that are not numbers, such as the "null" of a missing variable, are left out.
std::vector<int> ParseNumbers(const std::string& list) {
    std::vector<int> numbers;
    for (const std::string_view piece : dialogue::Split(list, AchievementsWrapper::ACHIEVEMENTS_SEPARATOR))
        if (const std::optional<int> number = dialogue::ParseInteger(piece))
            numbers.push_back(*number);
    return numbers;
}

} // namespace

const AchievementIds* IdsOf(Achievement achievement) {
    const auto index = static_cast<std::size_t>(achievement);
    return index < IDS.size() ? &IDS[index] : nullptr;
}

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
    current->UpdateAchievement(achievement, percent);
    if (percent == ACHIEVEMENT_COMPLETE_PERCENTAGE)
        UpdateTotalAchievements(achievement);
}

int AchievementsWrapper::GetAchievementsCompleted() const {
    return current ? current->GetAchievementsCompleted() : IAchievementPlatform::UNKNOWN_COUNT;
}

void AchievementsWrapper::CheckMogulAchievement(int totalAchievements) {
    Log::Info("CheckMogulAchievement totalAchievements:{}", totalAchievements);
    if (current && totalAchievements == MAX_ACHIEVEMENTS - 1 && !std::exchange(mogulAttempted, true))
        current->UpdateAchievement(Achievement::AchievementID_Collect_All_Achievements,
                                   ACHIEVEMENT_COMPLETE_PERCENTAGE);
}

void AchievementsWrapper::OnTotalAchievementsUpdateEvent(const TotalAchievementsUpdateEvent& event) {
    Log::Info("OnTotalAchievementsUpdateEvent totalAchievementsCompleted:{}", event.totalAchievementsCompleted);
    CheckMogulAchievement(event.totalAchievementsCompleted);
}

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
    const std::string list = fmt::to_string(fmt::join(won, std::string_view(&ACHIEVEMENTS_SEPARATOR, 1)));
    variables.SetGlobalValue(GLOBAL_ACHIEVEMENTS_WIN, dialogue::Value(list));
    story::PersistenceWrapper::instance->PersistSaveGame(true, false);
}

} // namespace veyla::platform

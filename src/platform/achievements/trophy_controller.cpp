/*
 * Keeps a list of trophies per category in memory as a copy of the flags in the preferences, and
 * reports the counts to statistics and achievements. A GiveTrophyEvent is checked, stored in both
 * places, counted and then compared with what completes its category. A fixed table drives this,
 * and a category's row there is also its index in trophies. The lists are empty until
 * RefreshTrophyDataFromPlayerPrefs has run, and until then nothing counts as won.
 */
#include "platform/achievements/trophy_controller.h"

#include "engine/core/log.h"
#include "platform/achievements/achievements.h"
#include "platform/achievements/stats.h"
#include "story/saves/player_prefs_utils.h"

#include <algorithm>

namespace veyla::platform {
namespace {

// size is how many trophies are listed, fullCount how many must be won to earn unlockAll. Objects
// list ITEM_COUNT of them but complete at 44.
struct TrophyCategory {
    std::string_view categoryName;
    int size;
    int fullCount;
    Achievement unlockAll;
    TrophyData (*describe)(int number);
};

// Titles count from 1 and images from 0: ending 0 has FINAL_1_TITLE and trophies/endings/0.
TrophyData DescribeEnding(int number) {
    return {fmt::format("Achievements/[FINAL_{}_TITLE]", number + 1), fmt::format("trophies/endings/{}", number)};
}

// Only the term is padded to three digits: 7 gives I_N_007 and inventory/thumbnails/7.
TrophyData DescribeObject(int number) {
    return {fmt::format("Inventory/[I_N_{:03}]", number), fmt::format("inventory/thumbnails/{}", number)};
}

TrophyData DescribeRoom(int number) {
    return {fmt::format("Rooms/[ROOM_{}]", number), fmt::format("trophies/rooms/{}", number)};
}

constexpr std::array<TrophyCategory, 3> CATEGORIES{{
    {TrophyController::ENDINGS, TrophyController::TOTAL_ENDINGS, TrophyController::TOTAL_ENDINGS,
     Achievement::AchievementID_Unlock_all_Endings, DescribeEnding},
    // An object's trophy has the object's number.
    {TrophyController::OBJECTS, story::PlayerPrefsUtils::ITEM_COUNT, TrophyController::TOTAL_OBJECTS,
     Achievement::AchievementID_Unlock_all_Objects, DescribeObject},
    {TrophyController::ROOMS, TrophyController::TOTAL_ROOMS, TrophyController::TOTAL_ROOMS,
     Achievement::AchievementID_Unlock_all_Rooms, DescribeRoom},
}};

/// The number of categories for an unknown one.
std::size_t IndexOf(std::string_view category) {
    return std::ranges::find(CATEGORIES, category, &TrophyCategory::categoryName) - CATEGORIES.begin();
}

// These strings, such as ENDINGS3, name the stored flags, so a changed category name would lose
// the trophies already won.
std::string KeyOf(std::string_view category, int number) {
    return fmt::format("{}{}", category, number);
}

} // namespace

const std::vector<TrophyRuntimeData>& TrophyController::GetTrophiesForCategory(std::string_view category) const {
    // Static, because the caller gets a reference that has to outlive the call.
    static const std::vector<TrophyRuntimeData> none;
    const std::size_t index = IndexOf(category);
    return index < trophies.size() ? trophies[index] : none;
}

int TrophyController::GetTotalTrophiesAchievedForCategory(std::string_view category) const {
    return static_cast<int>(std::ranges::count_if(GetTrophiesForCategory(category), &TrophyRuntimeData::isAchieved));
}

void TrophyController::CheckAchievementsOnStart() {
    for (const TrophyCategory& category : CATEGORIES)
        CheckAchievementCompleted(category.categoryName);
}

void TrophyController::RefreshTrophyDataFromPlayerPrefs() {
    for (const TrophyCategory& category : CATEGORIES) {
        std::vector<TrophyRuntimeData>& list = trophies[IndexOf(category.categoryName)];
        list.clear();
        // Each trophy sits at its own number, which SaveThrophy relies on when it indexes the
        // list.
        for (int number = 0; number < category.size; ++number) {
            const bool achieved = story::PlayerPrefsUtils::RetrieveTrophy(KeyOf(category.categoryName, number));
            list.push_back({category.describe(number), achieved});
        }
    }
}

void TrophyController::OnStartGame() {
    for (const TrophyCategory& category : CATEGORIES)
        StatsWrapper::Instance().UpdateStat(category.categoryName,
                                            GetTotalTrophiesAchievedForCategory(category.categoryName));
}

void TrophyController::OnStart() {
    // Filled before listening, since OnGiveTrophy measures the number against the list and would
    // refuse every trophy of an empty one.
    RefreshTrophyDataFromPlayerPrefs();
    Connect(this);
    Listen(&TrophyController::OnGiveTrophy);
}

void TrophyController::OnGiveTrophy(const story::GiveTrophyEvent& event) {
    const std::string& category = event.trophyCategoryId;
    // An unknown category has an empty list, so this test turns it away too. SaveThrophy and
    // CheckAchievementCompleted index without a check and depend on it.
    if (event.trophyNumber < 0 || event.trophyNumber >= std::ssize(GetTrophiesForCategory(category))) {
        Log::Error("There is no trophy {} in the category \"{}\"", event.trophyNumber, category);
        return;
    }
    // Comes first so that the count and the check below include the new trophy.
    SaveThrophy(category, event.trophyNumber);
    StatsWrapper::Instance().UpdateStat(category, GetTotalTrophiesAchievedForCategory(category));
    CheckAchievementCompleted(category);
}

bool TrophyController::SaveThrophy(std::string_view trophyCategoryId, int trophyNumber) {
    story::PlayerPrefsUtils::StoreTrophy(KeyOf(trophyCategoryId, trophyNumber));
    return std::exchange(trophies[IndexOf(trophyCategoryId)][trophyNumber].isAchieved, true);
}

void TrophyController::CheckAchievementCompleted(std::string_view categoryId) const {
    const TrophyCategory& category = CATEGORIES[IndexOf(categoryId)];
    // The count has to be equal: 43 objects grant nothing, 44 do. Winning a trophy again at that
    // count repeats the grant, which AchievementsWrapper records just once.
    if (GetTotalTrophiesAchievedForCategory(categoryId) == category.fullCount)
        AchievementsWrapper::Instance().UpdateAchievement(category.unlockAll);
}

} // namespace veyla::platform

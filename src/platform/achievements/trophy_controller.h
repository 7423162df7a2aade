#pragma once

#include "story/ports.h"
#include "story/story_events.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace veyla::platform {

struct TrophyData {
    /// A term.
    std::string title;
    /// A sprite's name.
    std::string image;
};

struct TrophyRuntimeData {
    TrophyData data;
    bool isAchieved = false;
};

/// The player's collection of endings, rooms and objects. It mirrors flags of the preference record, which outlast a
/// wipe, and hears GiveTrophyEvent.
class TrophyController : public Singleton<TrophyController>, public story::TrophiesPort {
public:
    static constexpr std::string_view ENDINGS = "ENDINGS";
    static constexpr std::string_view OBJECTS = "OBJECTS";
    static constexpr std::string_view ROOMS = "ROOMS";

    // The counts that complete a category. There are more objects than the story gives.
    static constexpr int TOTAL_ENDINGS = 7;
    static constexpr int TOTAL_OBJECTS = 44;
    static constexpr int TOTAL_ROOMS = 19;

    /// Empty for an unknown category.
    const std::vector<TrophyRuntimeData>& GetTrophiesForCategory(std::string_view category) const;
    int GetTotalTrophiesAchievedForCategory(std::string_view category) const;

    bool HasCompletedGameOnce() const override { return GetTotalTrophiesAchievedForCategory(ENDINGS) > 0; }
    void CheckAchievementsOnStart() override;
    void RefreshTrophyDataFromPlayerPrefs() override;
    /// The player starts the story from the menu.
    void OnStartGame();

private:
    static constexpr std::size_t CATEGORY_COUNT = 3;

    void OnStart() override;
    void OnGiveTrophy(const story::GiveTrophyEvent& event);
    /// The trophy must exist. True if it had been won before.
    bool SaveThrophy(std::string_view trophyCategoryId, int trophyNumber);
    void CheckAchievementCompleted(std::string_view categoryId) const;

    std::array<std::vector<TrophyRuntimeData>, CATEGORY_COUNT> trophies;
};

} // namespace veyla::platform

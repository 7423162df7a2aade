#pragma once

#include "platform/global_object.h"
#include "story/achievement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace veyla::platform {

using story::Achievement;

/// How each platform's service knows an achievement.
struct AchievementIds {
    /// For the log.
    const char* name;
    const char* iosSuffix;
    const char* xbox;
    std::uint8_t androidByte;
};

inline constexpr const char* NO_ACHIEVEMENT_ID = "0";

/// Null for a number outside the enumeration.
const AchievementIds* IdsOf(Achievement achievement);

class IAchievementPlatform : public Tracked {
public:
    static constexpr int UNKNOWN_COUNT = -1;

    virtual void Initialize() {}
    virtual void Authenticate() {}
    virtual std::string GetAchievementId(Achievement achievement) const = 0;
    virtual void UpdateAchievement(Achievement achievement, unsigned percent) = 0;
    virtual int GetAchievementsCompleted() const { return UNKNOWN_COUNT; }
};

struct TotalAchievementsUpdateEvent {
    int totalAchievementsCompleted = 0;
};

/// Passes grants to the platform's back-end and records them in a global script variable. On a platform without a
/// back-end it does nothing at all.
class AchievementsWrapper : public GlobalObject<AchievementsWrapper> {
public:
    static constexpr unsigned ACHIEVEMENT_COMPLETE_PERCENTAGE = 100;
    static constexpr int MAX_ACHIEVEMENTS = 31;
    static constexpr char ACHIEVEMENTS_SEPARATOR = ',';
    static constexpr const char* GLOBAL_ACHIEVEMENTS_WIN = "$GLOBAL_ACHIEVEMENTS_WIN";

    void Init() override;

    /// Called at each login.
    void Initialize();
    void Authenticate();
    void UpdateAchievement(Achievement achievement, unsigned percent = ACHIEVEMENT_COMPLETE_PERCENTAGE);
    int GetAchievementsCompleted() const;
    /// Grants the achievement for having all the others. It is tried once a login, since the service may refuse it.
    void CheckMogulAchievement(int totalAchievements);
    void OnTotalAchievementsUpdateEvent(const TotalAchievementsUpdateEvent& event);

private:
    /// Outside a play session there is nowhere to record it.
    static void UpdateTotalAchievements(Achievement achievement);

    std::unique_ptr<IAchievementPlatform> current;
    bool mogulAttempted = false;
};

} // namespace veyla::platform

#pragma once

#include "engine/core/component.h"

namespace veyla::platform {

namespace VertifyTool {

// Keys of the engine's preference store, which outlast a wipe of the saved game. Only the text YES counts.
inline constexpr const char* Verified = "verified";
inline constexpr const char* NonAge = "nonage";
inline constexpr const char* YES = "true";

inline constexpr int OLDEST_MINOR = 17;
/// The seconds that a minor may play in one run, on the days when a minor may play at all.
inline constexpr int GameTime = 3600;

/// Whether the player was 17 or younger when verified, which stays so.
bool IsNonAge();

} // namespace VertifyTool

/// Asks for the player's real name once, and holds minors to weekends, holidays and an hour a run.
class VertifyManager : public Singleton<VertifyManager> {
public:
    static VertifyManager& Instance();

    void StartVertify();
    /// Looks today up, then sends a minor away on a working day or starts the limit on a free one.
    Routine CheckHoliday();
    /// Whole seconds of real time since the manager was made.
    int GetTime() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CheckNonAge();

    double createdAt = 0;
    float mTimerAdd = 0;
    bool IsOpenHealthSystem = false;
};

/// Runs the start check when its scene starts.
class StartVerified : public Component {
private:
    void OnStart() override { VertifyManager::Instance().StartVertify(); }
};

} // namespace veyla::platform

#pragma once

#include "engine/core/component.h"
#include "story/ports.h"

#include <array>
#include <map>

namespace veyla {
class Animator;
class Image;
} // namespace veyla

namespace veyla::chat {

enum class LiquidColor { Red, Yellow, Black, Blue };
inline constexpr int LIQUID_COUNT = 4;

/// The levels, 0 to 3, by LiquidColor.
using MoodConfiguration = std::array<int, LIQUID_COUNT>;
using MoodDictionary = std::map<std::string, MoodConfiguration>;

/// The game's moods, by status.
MoodDictionary LoadMoods();

/// Four vials whose levels spell out the character's mood.
class LiquidsController : public Component, public story::MoodPort {
public:
    struct Liquid {
        Handle<Animator> animator;
        /// Flashes white to hide the change of level.
        Handle<Image> transitionImage;
        int level = 0;
    };

    LiquidsController(const std::array<Liquid, LIQUID_COUNT>& liquids, MoodDictionary moodDictionary);

    void SetStatus(const std::string& status) override;
    void DoWarningOnly() override;

private:
    static constexpr float MIN_RANDOM_OFFSET = 0.3f;
    static constexpr float MAX_RANDOM_OFFSET = 0.8f;
    static constexpr float TRANSITION_DURATION = 0.3f;

    void OnEnable() override;
    /// Catches up with a status that came while the liquids were not running.
    Routine FollowStatus();
    /// Without a flash or a sound.
    void ShowAtOnce(const std::string& status);
    /// After a random delay; `atWhite` is called at the height of the flash.
    void Flash(Handle<Image> transitionImage, Callback<> atWhite = {});
    static void ChangeAnimation(const Liquid& liquid);

    std::array<Liquid, LIQUID_COUNT> liquids;
    MoodDictionary moodDictionary;
    std::string currentStatus;
    /// Whether they have caught up with the story once since they were made.
    bool hasFollowed = false;
};

/// The vials in their rack, 56 by 44.
LiquidsController& BuildLiquids(Object& parent, const Placement& placement);

} // namespace veyla::chat

#pragma once

#include "engine/animation/animator_controller.h"
#include "framework/constants.h"
#include "scenes/vocabulary.h"

#include <optional>
#include <string>
#include <vector>

// What a scene of the house is loaded from. docs/content.md describes the files.

namespace veyla::scenes {

VEYLA_NAMED_ENUM(CharacterStateAfterAnim, STANDING, AT_DESK)

/// Something that the character does, and where.
struct ScriptableActionConfiguration {
    RoomEnum roomNode = RoomEnum::NO_ROOM;
    /// The room's numbered set-up, which decides the trigger that she walks to.
    int roomConfiguration = 0;
    /// Played on arrival, and awaited unless it is "Idle" or "AtDesk".
    std::string startAnimation{Constants::NO_ANIMATION};
    std::string endAnimation{Constants::NO_ANIMATION};
    CharacterStateAfterAnim endState = CharacterStateAfterAnim::STANDING;
};

struct ActionSettings {
    float baseDuration = 0;
    float minRandomTime = 0;
    float maxRandomTime = 0;
    MovementType walkingCycle = MovementType::NONE;

    /// Seconds to hold the action: the base and a random share.
    float DrawDuration() const;
};

struct ActionInInterlude {
    ScriptableActionConfiguration actionConfig;
    ActionSettings settings;
};

struct ActionPool {
    std::vector<ActionInInterlude> pool;
    bool isPoolRandom = true;
};

struct ScriptableHouseConfiguration {
    HouseId houseId = HouseId::HOUSE_CHAPTER_1;
    bool usePathfinding = true;
    int pathfindingConfiguration = 0;
    RoomEnum onlyRoomIfNotPathfinding = RoomEnum::MAIN_ROOM;
};

/// A pose that the cat holds instead of going about by itself.
struct ScriptableCatConfiguration {
    Vec2 initialCatLocalPosition{0, 0};
    std::string animationToRun;
};

struct InterludeConfiguration {
    ScriptableHouseConfiguration house;
    AnimatorController::Ref interludeModel;
    /// How many entries the machine has for an interlude that is already under way.
    int numberOfAlternativeStarts = 0;
    RoomEnum catRoom = RoomEnum::MAIN_ROOM;
};

struct SequenceAction {
    ScriptableActionConfiguration actionConfiguration;
    float duration = 0;
    /// The step is played where she stands.
    bool playInmediately = false;
};

/// A room scene or a kill scene.
struct ActionSequence {
    ScriptableHouseConfiguration house;
    Vec2 initialCharLocalPosition{0, 0};
    /// -1 faces left.
    int initialCharacterOrientation = 1;
    MovementType charMovementType = MovementType::WALK;
    /// At least one step. The first is played where she starts.
    std::vector<SequenceAction> sequence;
    std::optional<ScriptableCatConfiguration> cat;
    RoomEnum catRoom = RoomEnum::MAIN_ROOM;
    FIREFLY_BEHAVIOURS fireflyBehaviour = FIREFLY_BEHAVIOURS::FOLLOW_CHARACTER;
};

/// Where the scenes of one kind are kept.
struct SceneFolder {
    std::string_view folder;
    std::string_view suffix;

    std::string FileOf(std::string_view id) const;
    /// The ids of all the scenes that are there.
    std::vector<std::string> Ids() const;
};

inline constexpr SceneFolder INTERLUDE_SCENES{"ScriptedData/InterludeScenes", "_CONFIG.json"};
inline constexpr SceneFolder ROOM_SCENES{"ScriptedData/RoomScenes", "_ACTION_SEQUENCE.json"};
inline constexpr SceneFolder DEATH_SCENES{"ScriptedData/DeathScenes", "_ACTION_SEQUENCE.json"};

/// A file that is missing or unusable is logged as an error, and gives none.
std::optional<InterludeConfiguration> ReadInterludeConfiguration(std::string_view id);
std::optional<ActionSequence> ReadActionSequence(const SceneFolder& kind, std::string_view id);

/// Data says where her feet are; this gives the local position of her object.
Vec2 ReadCharacterPlace(const Json& feet);
/// Null gives an empty pool.
ActionPool ReadActionPool(const Json& data);

} // namespace veyla::scenes

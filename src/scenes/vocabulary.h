#pragma once

#include "engine/core/math.h"
#include "scenes/named_enum.h"

#include <string>
#include <vector>

namespace veyla::scenes {

/// A room's value is also its index in the house and in the pathfinding graph.
VEYLA_NAMED_ENUM(RoomEnum, NO_ROOM = -1, MAIN_ROOM, OFFICE, BATHROOM, ATTIC, KITCHEN, CELLAR, DUNES, LIVINGROOM, HALL,
                 FOUNTAIN, STUDIO, GYM, TUNNEL, MIRRORS, GREENHOUSE, WALL, GARBAGE, BASEMENT)

inline constexpr int ROOM_COUNT = static_cast<int>(RoomEnum::BASEMENT) + 1;

/// Which lights and props a scene starts with.
VEYLA_NAMED_ENUM(HouseId, HOUSE_CHAPTER_1, HOUSE_1, HOUSE_MAIN_ROOM_ONLY, HOUSE_FLUORESCENT_BLINK, HOUSE_DS_RED,
                 HOUSE_INTERLUDE_1, HOUSE_DEATH_ON_MONITOR, HOUSE_INTERLUDE_2, HOUSE_FULL_LIGHTS, HOUSE_CHAPTER_3,
                 HOUSE_BRIGHTNESS, HOUSE_BATHROOM, HOUSE_MENU, HOUSE_DEATH_CAT_ATTACK, HOUSE_FIRST_FLOOR,
                 HOUSE_FULL_LIGHTS_WITH_DESK, HOUSE_PICK_KEY, HOUSE_FIRST_FLOOR_AND_ATTIC, HOUSE_FIREPLACE_TO_ATTIC,
                 HOUSE_INTERLUDE_4_5, HOUSE_BATHROOM_TO_DESK, HOUSE_PEELING_WALLPAPER, HOUSE_FIRST_FLOOR_WALKING_BOOK,
                 HOUSE_PLUS_WALL, HOUSE_ROOFTOP_TO_WALL, HOUSE_PLUS_KITCHEN, HOUSE_DEATH_ABYSS, HOUSE_FULL_OFFICE,
                 HOUSE_PLUS_HALL, HOUSE_PLUS_DUNES, HOUSE_PLUS_FOUNTAIN, HOUSE_PLUS_GYM, HOUSE_PLUS_SAUNA,
                 HOUSE_PLUS_GARBAGE, HOUSE_PLUS_CELLAR, HOUSE_PLUS_LIVINGROOM, HOUSE_PLUS_PRAYER, HOUSE_PLUS_MIRRORS,
                 HOUSE_PLUS_BASEMENT, HOUSE_DEATH_GARBAGE, HOUSE_PLUS_TUNNEL, HOUSE_FLOOR_MINUS_2,
                 HOUSE_KIDNAPPER_MAINROOM, HOUSE_PLUS_DUNES_ENTER_GYM, HOUSE_PLUS_FOUNTAIN_ENTER_PRAYER,
                 HOUSE_PLUS_GARBAGE_FROM_GYM, HOUSE_PLUS_GARBAGE_FROM_PRAYER, HOUSE_ATTIC, HOUSE_ATTIC_PERSECUTION,
                 HOUSE_PLUS_BASEMENT_PLUS_FURNITURE)

/// The walking cycles. As an action's setting, NONE keeps the present one.
VEYLA_NAMED_ENUM(MovementType, WALK, WALK_STEALTH, WALK_HARD, RUN, PRE_RUN, POST_RUN, WALK_FAST, WALK_WITH_BOOK, CRAWL,
                 SLOW_WALK_1, SLOW_WALK_2, NONE, WALK_FREEZE, RUN_FINAL, WALK_MIRRORS, WALK_WITH_REMOTE,
                 WALK_LOOK_AROUND)

/// The longest frame that a walker in the house moves by. A longer one, after a stall, loses way rather than jumps.
inline constexpr float MAX_WALK_STEP_SECONDS = 0.048f;

/// What the firefly does when a scripted scene starts.
VEYLA_NAMED_ENUM(FIREFLY_BEHAVIOURS, FOLLOW_CHARACTER, WANDER_BATHROOM, WANDER_FLUORESCENT, WANDER_MAIN_ROOM,
                 WANDER_OFFICE, WANDER_ATTIC, WANDER_GREENHOUSE, FIREFLY_HIDDEN, WANDER_GARBAGE)

VEYLA_NAMED_ENUM(DepthLayer, BACKGROUND, FOREGROUND)

/// How far above the floor the character's object is, in art pixels. End positions lie at this height too.
inline constexpr float CHARACTER_HEIGHT_ABOVE_FLOOR = 17;

enum class ActionType { MOVE, PLAY_ANIMATION_AND_CONTINUE };

/// One step on the way to an action. Make it with MovementTask or AnimationTask.
struct ActionTask {
    ActionType type = ActionType::MOVE;
    /// In the world; only its x counts.
    Vec2 endPosition{0, 0};
    std::string animationName;
};

using TaskList = std::vector<ActionTask>;

inline ActionTask MovementTask(Vec2 endPosition) {
    return {.type = ActionType::MOVE, .endPosition = endPosition};
}

inline ActionTask AnimationTask(std::string animationName) {
    return {.type = ActionType::PLAY_ANIMATION_AND_CONTINUE, .animationName = std::move(animationName)};
}

} // namespace veyla::scenes

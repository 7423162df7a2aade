#pragma once

#include "engine/core/math.h"

#include <string_view>

namespace veyla::puzzles {

/// One of the three saucers, and how its pieces look under the pad's focus and in its grip.
struct PlateLook {
    int number;
    Color focusColor;
    Color grabColor;
};

/// By the cat's name that the story keeps; anything else, or nothing, is the red saucer.
PlateLook PlateFor(std::string_view plate);

/// By its number, 0 to 2.
PlateLook PlateNumbered(int number);

/// The value that the scene reads when it plays without a story.
inline constexpr std::string_view PLATE_WITHOUT_STORY = "Derover";

/// Where a loose piece may be put: within `area` of the middle and outside `freeArea`, both half sizes in whole
/// world units. Mirrored to the left half the time, and downwards a third of it.
Vec2 DrawScatterPoint(Vec2 area, Vec2 freeArea);

} // namespace veyla::puzzles

/*
 * Works out a whole pixel scale from 1 up to the standard one; the version with a width starts
 * from the height's result and can only lower it.
 */
#include "puzzles/common/fitted_scale.h"

#include "engine/core/screen.h"
#include "puzzles/common/hints_controller.h"

#include <algorithm>

namespace veyla::puzzles {

PixelScaleSettings FitLines(int lines) {
    return {.spriteScale = std::clamp(Screen::Height() / lines, 1, StandardPixelScale())};
}

PixelScaleSettings FitLines(int lines, DrawnWidth width) {
    const float half = static_cast<float>(Screen::Width()) / 2;
    // Cut down to a whole number: 900 free pixels for 200 art pixels allow 4.5, so 4.
    const int beside = static_cast<int>(std::min((half - HintKeysReach()) / width.left, half / width.right));
    return {.spriteScale = std::clamp(std::min(beside, FitLines(lines).spriteScale), 1, StandardPixelScale())};
}

} // namespace veyla::puzzles

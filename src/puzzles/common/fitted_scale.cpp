#include "puzzles/common/fitted_scale.h"

#include "engine/core/screen.h"

#include <algorithm>

namespace veyla::puzzles {

PixelScaleSettings FitLines(int lines) {
    return {.spriteScale = std::clamp(Screen::Height() / lines, 1, StandardPixelScale())};
}

} // namespace veyla::puzzles

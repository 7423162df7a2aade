#pragma once

#include "framework/scaling/perfect_pixel.h"

namespace veyla::puzzles {

/// For a scene drawn for at least `lines` art pixels of height: its pixel scale, lowered where the game's own would
/// show fewer, so that a short screen cuts nothing off. It stays a whole number.
PixelScaleSettings FitLines(int lines);

/// How far a scene's picture reaches left and right of the middle of the screen, in art pixels.
struct DrawnWidth {
    float left;
    float right;
};

/// Likewise, and lowered further where the picture would reach under the hints' keys at the left or past the right
/// edge: a tablet's keys are larger beside the same number of lines.
PixelScaleSettings FitLines(int lines, DrawnWidth width);

} // namespace veyla::puzzles

#pragma once

#include "framework/scaling/perfect_pixel.h"

namespace veyla::puzzles {

/// For a scene drawn for at least `lines` art pixels of height: its pixel scale, lowered where the game's own would
/// show fewer, so that a short screen cuts nothing off. It stays a whole number.
PixelScaleSettings FitLines(int lines);

} // namespace veyla::puzzles

#pragma once

#include "engine/core/placement.h"

#include <string>

namespace veyla {
class Object;
class Text;
} // namespace veyla

namespace veyla::puzzles {

/// The line that tells the player what to do, in paper over an ink shadow, on a puzzle's pixel canvas.
Text& AddInstruction(Object& canvas, const Placement& placement, std::string term);

} // namespace veyla::puzzles

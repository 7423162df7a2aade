#pragma once

#include "baker/art/shapes.h"

namespace veyla::baker {

/// The pixels of a `text` element. The letters are hinted, because small ones lose strokes when drawn as plain shapes.
Patch LetteringPatch(const Attributes& attributes, const std::string& text);

} // namespace veyla::baker

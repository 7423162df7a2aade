#pragma once

#include "walk/walker.h"

namespace veyla::walk {

/// The step that plays on by itself, for some time or until a text shows.
void Play(Walker& walker, Arguments& arguments);

} // namespace veyla::walk

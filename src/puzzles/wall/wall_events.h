#pragma once

#include "framework/events/event_manager.h"

namespace veyla::puzzles {

/// The wall is solved and the peacock has had its say; the report follows.
struct WallPuzzleCompleteEvent : GameStandardEvent {};

} // namespace veyla::puzzles

#pragma once

#include "framework/events/event_manager.h"

namespace veyla::puzzles {

/// The player has touched a piece for the first time.
struct PuzzleStartInteractionEvent : GameStandardEvent {};

enum class BrickInteractionType { PRESS, RELEASE, MOVE };

/// The pointer on a board that can be panned. MOVE means that the press has turned into a pan.
struct BrickInteractionEvent : GameStandardEvent {
    BrickInteractionType type = BrickInteractionType::PRESS;
};

} // namespace veyla::puzzles

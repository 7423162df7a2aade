#pragma once

#include "framework/events/event_manager.h"

namespace veyla::puzzles {

/// A column has begun to roll. `column` is the column's id, 1 to 6.
struct CryptexColumnEvent : GameStandardEvent {
    CryptexColumnEvent(int column, int direction) : column(column), direction(direction) {}

    int column;
    int direction;
};

/// An arrow was pressed by the pointer.
struct CryptexMouseEvent : GameStandardEvent {};

/// Above 0 the inventory comes in and the lock leaves; 0 or below the inventory goes and the lock comes back.
struct CryptexInventarioEvent : GameStandardEvent {
    explicit CryptexInventarioEvent(int direction) : direction(direction) {}

    int direction;
};

} // namespace veyla::puzzles

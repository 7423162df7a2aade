#pragma once

#include "framework/events/event_manager.h"

namespace veyla::menus {

/// The player may pass the running puzzle unsolved. It plays its own win.
struct BypassPuzzleEvent : GameStandardEvent {};

} // namespace veyla::menus

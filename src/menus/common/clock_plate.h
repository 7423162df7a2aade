#pragma once

#include "engine/core/placement.h"
#include "story/time/clocks/digit_clocks.h"

namespace veyla::menus {

inline constexpr Vec2 CLOCK_PLATE_SIZE{53, 24};

/// A captioned digit clock. That of the time stayed stands still.
story::ClockController& AddClockPlate(Object& parent, story::TimerType type, Anchor anchor, Vec2 position);

} // namespace veyla::menus

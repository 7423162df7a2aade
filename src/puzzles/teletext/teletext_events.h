#pragma once

#include "framework/events/event_manager.h"

namespace veyla::puzzles {

/// The colour buttons of the remote, in the order in which riddles list their answers.
enum class BUTTON_COLOR { RED, GREEN, YELLOW, BLUE }; // NOLINT(readability-identifier-naming)

inline constexpr int COLOR_COUNT = 4;

/// A colour button of the remote was pressed.
struct ColorButtonEvent : GameStandardEvent {
    BUTTON_COLOR buttonColorID = BUTTON_COLOR::RED;
};

/// The hourglass of the last page has run out.
struct HourglassAnimationEnded : GameStandardEvent {};

/// The snow that follows the hourglass is over.
struct WinContentAnimationsEnded : GameStandardEvent {};

} // namespace veyla::puzzles

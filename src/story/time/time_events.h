#pragma once

#include "framework/events/event_manager.h"

namespace veyla::story {

/// Queued for each second that the player stays, and with the stored total when a session takes it up.
struct UpdateStayedTimeEvent : GameStandardEvent {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// Queued for each second that a started game is not being played.
struct UpdateAwayTimeEvent : GameStandardEvent {
    /// Since the last session ended; the earlier absences are not in it.
    int totalAwaySeconds = 0;
};

/// Queued when a session starts after a measured absence.
struct TimeSinceLastsessionEvent : GameStandardEvent {
    int timeSinceLastSession = 0;
};

} // namespace veyla::story

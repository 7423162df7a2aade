#pragma once

#include "framework/events/event_manager.h"

#include <string>

namespace veyla::story {

// Raised by the runner and the flow driver.

/// A command is about to be handled. `type` is never filled.
struct StoryCommandEvent : GameStandardEvent {
    std::string type;
};

/// A chapter's script has run to its end, and the end is saved.
struct ChapterCompleteEvent : GameStandardEvent {};

struct ChangeScriptEvent : GameStandardEvent {
    std::string newChapter;
};

// Raised by script commands.

struct TrustChangeEvent : GameStandardEvent {
    /// After clamping to -3..3.
    int amount = 0;
};

struct BondingChangeEvent : GameStandardEvent {
    /// As the script gave it.
    int amount = 0;
};

struct KeyDecisionEvent : GameStandardEvent {};

struct UnlockRoomEvent : GameStandardEvent {
    int roomID = 0;
};

struct MusicStartedEvent : GameStandardEvent {
    std::string musicName;
};

struct MusicStoppedEvent : GameStandardEvent {};

struct GiveTrophyEvent : GameStandardEvent {
    /// "ENDINGS", "ROOMS" or "OBJECTS".
    std::string trophyCategoryId;
    int trophyNumber = 0;
};

struct PuzzleStartEvent : GameStandardEvent {};

struct XboxShowChatControls : GameStandardEvent {};

struct ShowVirtualKeyboardButtonEvent : GameStandardEvent {
    bool show = false;
};

struct AnimationSetChangeEvent : GameStandardEvent {
    std::string animationSetID;
};

struct BackgroundWebcamImageEvent : GameStandardEvent {
    std::string backgroundID;
};

// Raised by the layers above, and heard by the story.

/// Ends the story's wait for whatever scene is playing.
struct PuzzleEndEvent : GameStandardEvent {
    bool puzzleResult = true;
    int puzzleID = 0;
};

/// The player's name has been sent and shown in the chat.
struct NameShownEvent : GameStandardEvent {};

struct DebugModeEvent : GameStandardEvent {
    bool isDebug = false;
    bool showDebugText = false;
};

} // namespace veyla::story

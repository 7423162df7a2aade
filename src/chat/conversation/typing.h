#pragma once

#include "engine/core/routine.h"

#include <string_view>

namespace veyla::chat {

/// Of her keys, and of a line's arrival.
inline constexpr float KEY_VOLUME = 0.5f;

/// The chat's pace at one text speed, in seconds.
struct ChatTiming {
    float waitAfterLine;
    float waitAfterOption;
    float characterDelay;
    float maxTypingTime;
    /// From the last key to the line's showing.
    float spinnerDelay;
    /// The time to read a line, as a share of the time to type it.
    float readingFactor;

    float TypingTime(std::string_view text) const;
};

/// By the settings as they are now.
const ChatTiming& CurrentTiming();
const ChatTiming& DefaultTiming();

/// Her typing as the player hears it: uneven keys for that long, now and then with a pause in which the spinner of that
/// cell stops and she does something else. It ends with the return key.
Routine SimulateTyping(float seconds, int cellIndex);

/// The same on the handheld, for scenes without the chat: it has no pause and no spinner.
Routine TypeOnDevice(float seconds);

void PlayEndKey();

} // namespace veyla::chat

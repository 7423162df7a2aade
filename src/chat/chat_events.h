#pragma once

#include "framework/events/event_manager.h"
#include "story/saves/text_speed.h"
#include "story/sentence.h"
#include "story/titles/sentence_model.h"

#include <string>
#include <vector>

namespace veyla::chat {

// Lines

/// A line to be typed. The story waits for the ScreenWritingEndEvent.
struct SentenceShowEvent : GameStandardEvent {
    story::Sentence sentence;
};

/// A line that joins the chat and the transcript at once. It is hers unless `owner` says otherwise.
struct SentenceAddSilentlyEvent : GameStandardEvent {
    std::string sentence;
    std::string sentenceID;
    story::Sentence::Owner owner = story::Sentence::K_CHARACTER_SENTENCE;
};

/// A line of the player's that was not chosen in the chat.
struct SentenceUserAddSilentlyEvent : GameStandardEvent {
    std::string sentence;
    std::string sentenceID;
};

struct ChangeSpinnerEvent : GameStandardEvent {
    enum class Type { PAUSE, RESUME };

    Type type = Type::PAUSE;
    /// The index in the chat.
    int sentenceID = 0;
};

/// The typed line at this index of the chat is complete.
struct SentenceShowFinalEvent : GameStandardEvent {
    int sentenceID = 0;
};

/// The keys have stopped; the line is about to show.
struct NewSentenceChatAppearEvent : GameStandardEvent {};
/// The line has been shown, and there has been time to read it.
struct ScreenWritingEndEvent : GameStandardEvent {};
struct NodeFinishedEvent : GameStandardEvent {};
struct FastForwardEvent : GameStandardEvent {};

struct ChangeTextSpeedEvent : GameStandardEvent {
    story::TextSpeed textSpeed = story::TextSpeed::DEFAULT;
};

// Answers

/// The options of one choice, by index.
struct FeedbackModel {
    std::vector<std::string> buttonTexts;
    /// What each types, with its deletions.
    std::vector<story::SentenceModel> feedbackTexts;
};

enum class ButtonPosition { CENTER, RIGHT, LEFT };

struct FeedbackShowEvent : GameStandardEvent {
    FeedbackModel feedbackModel;
};

/// An answer's key has been released.
struct FeedbackReleasedEvent : GameStandardEvent {
    ButtonPosition buttonPosition = ButtonPosition::CENTER;
    story::SentenceModel feedbackText;
    int optionIndex = 0;
    /// How often this key has been released since the options were shown, this time included.
    int releases = 1;
};

/// The input line has started to write an answer.
struct ShowFeedbackTextEvent : GameStandardEvent {
    bool isImmediateWriting = false;
};

/// Hides the input line's prompt for a while.
struct FeedbackEndEvent : GameStandardEvent {};

struct SendReleasedEvent : GameStandardEvent {
    std::string chatSentence;
};

/// Send was pressed while the answer was still being typed.
struct SendReleasedForcedEvent : GameStandardEvent {};
/// The sent answer stands in the chat, and the story may have it.
struct AnswerShownEvent : GameStandardEvent {};

// The player's name

struct InputNameUpdateEvent : GameStandardEvent {
    bool nameIsValid = false;
};

struct SendInputNameReleasedEvent : GameStandardEvent {
    std::string inputName;
};

// The gamepad

struct XboxHideChatControlsEvent : GameStandardEvent {};

} // namespace veyla::chat

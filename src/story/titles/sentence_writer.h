#pragma once

#include "framework/events/event_manager.h"
#include "story/titles/position_marker.h"
#include "story/titles/sentence_model.h"

#include <string>

namespace veyla::story {

class SentenceWriter;

struct SentenceUpdateEvent : GameStandardEvent {
    static constexpr int STARTED = 0;
    static constexpr int CHANGED = 1;
    static constexpr int FINISHED = 2;

    int updateType = STARTED;
    /// Several writers can be at work at once: a listener should heed only its own.
    Handle<SentenceWriter> writer;
};

/// Types into a Text on its own object, letter by letter and with key sounds. It empties the text and deactivates its
/// object when it is created; every start activates it again and replaces any writing in progress.
class SentenceWriter : public Component {
public:
    explicit SentenceWriter(Handle<Text> myText, Handle<PositionMarker> positionMarker = {});

    /// May hesitate once, at a space away from both ends.
    void DoLetterByLetterWriting(const std::string& sentence);
    /// Types each piece, and deletes some of it before the next.
    void DoDeletedWriting(const SentenceModel& model);
    /// Shows the final text in the next update.
    void DoInmediateWriting(const SentenceModel& model);
    /// Starts with the caret showing.
    void DoChapterWriting(const std::string& sentence);

    const Handle<Text> myText;
    const Handle<PositionMarker> positionMarker;

private:
    enum class Mode { IDLE, WRITING, DELETING, FULL_WRITING };

    static constexpr float K_SPEED_TIME_SPAN = 0.04f;

    void OnCreate() override;
    void OnUpdate() override;

    void Begin(Mode newMode, const SentenceModel& model);
    void TypeLetter();
    void ChooseInterval(char32_t nextLetter);
    void DeleteLetter();
    void EndPiece();
    void Show(int letters);
    void Report(int updateType);

    Mode mode = Mode::IDLE;
    SentenceModel sentenceModel;
    size_t currentMultiple = 0;
    /// The text kept from earlier pieces, followed by the current piece.
    std::u32string currentSentenceString;
    int shownLetters = 0;
    int lettersToDelete = 0;

    float speedTimeCounter = 0;
    float currentSpeedTime = K_SPEED_TIME_SPAN;
    int minCharMargin = 0;
    int maxCharMargin = 0;
    bool hasPausedYet = false;
};

} // namespace veyla::story

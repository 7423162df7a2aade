/*
 * Types a text one character at a time, as a state machine that OnUpdate drives. The Do methods go
 * through Begin, which loads the first piece and activates the object. TypeLetter adds characters
 * until EndPiece either turns to deleting or goes idle and reports FINISHED; DeleteLetter removes
 * characters, then joins on the next piece and returns to writing. shownLetters counts code points
 * of currentSentenceString, and Show puts that many on screen.
 */
#include "story/titles/sentence_writer.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"

#include <algorithm>

namespace veyla::story {
namespace {

constexpr float K_SPEED_MIN_TIME_SPAN = 0.02f;
constexpr float K_SPEED_MAX_TIME_SPAN = 0.1f;
constexpr float K_SPEED_TIME_WITH_PAUSE_SPAN = 0.8f;
constexpr float K_SPEED_DELETING_TIME_SPAN = 0.08f;
constexpr float K_RANDOM_TO_PAUSE = 0.3f;
constexpr float MARGIN_PERCENT = 0.15f;
/// The rest before a run of deletions, in first letter intervals.
constexpr float SPANS_BEFORE_DELETING = 3;

constexpr float KEY_VOLUME = 0.35f;
constexpr float LOW_KEY_PITCH = 1.4f;
constexpr float HIGH_KEY_PITCH = 1.5f;

SentenceModel OnePiece(const std::string& sentence) {
    return {.sentence = sentence, .multipleSentences = {sentence}, .deleteQuantities = {}};
}

} // namespace

SentenceWriter::SentenceWriter(Handle<Text> myText, Handle<PositionMarker> positionMarker)
    : myText(myText), positionMarker(positionMarker) {}

void SentenceWriter::DoLetterByLetterWriting(const std::string& sentence) {
    Begin(Mode::WRITING, OnePiece(sentence));
    const auto length = static_cast<int>(currentSentenceString.size());
    // For 30 letters the margin is 4, so the pause can fall only on a space that is the 5th to the
    // 25th letter.
    minCharMargin = static_cast<int>(static_cast<float>(length) * MARGIN_PERCENT);
    maxCharMargin = length - minCharMargin;
    hasPausedYet = false;
}

void SentenceWriter::DoDeletedWriting(const SentenceModel& model) {
    // Begin reads the first piece, so a model that holds only its final text is typed as a single
    // piece.
    Begin(Mode::WRITING, model.multipleSentences.empty() ? OnePiece(model.sentence) : model);
}

void SentenceWriter::DoInmediateWriting(const SentenceModel& model) {
    Begin(Mode::FULL_WRITING, OnePiece(model.sentence));
}

void SentenceWriter::DoChapterWriting(const std::string& sentence) {
    Begin(Mode::WRITING, OnePiece(sentence));
    // Begin does not clear the old text. Emptying it here puts the caret at the start of an empty
    // line.
    Show(0);
    if (positionMarker)
        positionMarker->ShowMarker();
}

void SentenceWriter::OnCreate() {
    myText->SetText({});
    // A start on an object that was never active is what creates this component.
    if (mode == Mode::IDLE)
        GetObject().SetActive(false);
}

void SentenceWriter::Begin(Mode newMode, const SentenceModel& model) {
    Report(SentenceUpdateEvent::STARTED);
    // Set before the object is activated: activation may run OnCreate, which would switch an idle
    // writer's object off again.
    mode = newMode;
    sentenceModel = model;
    currentMultiple = 0;
    currentSentenceString = unicode::ToCodePoints(sentenceModel.multipleSentences.front());
    shownLetters = 0;
    GetObject().SetActive(true);
}

void SentenceWriter::OnUpdate() {
    if (mode == Mode::IDLE)
        return;
    if (mode == Mode::FULL_WRITING) {
        Show(static_cast<int>(currentSentenceString.size()));
        EndPiece();
        return;
    }

    speedTimeCounter += Clock::Delta();
    const float interval = mode == Mode::WRITING ? currentSpeedTime : K_SPEED_DELETING_TIME_SPAN;
    // An update changes at most one letter, and time beyond the interval is dropped: a frame of
    // 0.1 seconds types one letter even when the interval is 0.02.
    if (speedTimeCounter + Clock::TOLERANCE < interval)
        return;
    // Reset before the step, because EndPiece may set a negative counter that has to survive it.
    speedTimeCounter = 0;
    if (mode == Mode::WRITING)
        TypeLetter();
    else
        DeleteLetter();
}

void SentenceWriter::TypeLetter() {
    const auto length = static_cast<int>(currentSentenceString.size());
    // An empty sentence gets here once too: nothing is added, and the equal lengths below end the
    // piece.
    Show(std::min(shownLetters + 1, length));
    Report(SentenceUpdateEvent::CHANGED);
    if (positionMarker)
        positionMarker->SetMarker(unicode::Length(myText->GetText()));
    PlaySound("keys_screen_v1", KEY_VOLUME, Random::Range(LOW_KEY_PITCH, HIGH_KEY_PITCH));

    if (shownLetters == length)
        EndPiece();
    else if (shownLetters + 1 < length)
        ChooseInterval(currentSentenceString[shownLetters]);
}

// Sets the wait before the next letter. A space keeps the interval chosen earlier, unless the one
// long pause falls on it.
void SentenceWriter::ChooseInterval(char32_t nextLetter) {
    if (nextLetter != U' ') {
        currentSpeedTime = Random::Range(K_SPEED_MIN_TIME_SPAN, K_SPEED_MAX_TIME_SPAN);
        return;
    }
    const int next = shownLetters + 1;
    if (Random::Value() <= K_RANDOM_TO_PAUSE && minCharMargin < next && next < maxCharMargin && !hasPausedYet) {
        hasPausedYet = true;
        currentSpeedTime = K_SPEED_TIME_WITH_PAUSE_SPAN;
    }
}

void SentenceWriter::EndPiece() {
    if (currentMultiple + 1 < sentenceModel.multipleSentences.size()) {
        mode = Mode::DELETING;
        lettersToDelete = std::min(sentenceModel.deleteQuantities.at(currentMultiple), shownLetters);
        // The counter starts at -3 * 0.04 = -0.12, so the first deletion comes about 0.12 + 0.08 =
        // 0.2 seconds after the last letter.
        speedTimeCounter = -SPANS_BEFORE_DELETING * K_SPEED_TIME_SPAN;
    } else {
        mode = Mode::IDLE;
        Report(SentenceUpdateEvent::FINISHED);
    }
}

void SentenceWriter::DeleteLetter() {
    // A count of 0 deletes nothing and goes straight on to the next piece.
    if (lettersToDelete > 0) {
        --lettersToDelete;
        Show(shownLetters - 1);
        Report(SentenceUpdateEvent::CHANGED);
        PlaySound("keys_screen_delete", 1, HIGH_KEY_PITCH);
    }
    if (lettersToDelete > 0)
        return;
    // With "ab{1}c", the "b" is cut off and "c" joined on, which makes "ac"; shownLetters is still
    // 1, so typing goes on with "c".
    currentSentenceString.resize(static_cast<size_t>(shownLetters));
    currentSentenceString += unicode::ToCodePoints(sentenceModel.multipleSentences[++currentMultiple]);
    mode = Mode::WRITING;
}

void SentenceWriter::Show(int letters) {
    shownLetters = letters;
    myText->SetText(
        unicode::ToUtf8(std::u32string_view(currentSentenceString).substr(0, static_cast<size_t>(letters))));
}

void SentenceWriter::Report(int updateType) {
    QueueEvent(SentenceUpdateEvent{.updateType = updateType, .writer = this});
}

} // namespace veyla::story

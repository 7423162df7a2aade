/*
 * Writes the chosen answer into the input line and fits the panel around it. A released key brings
 * a sentence, which the input controller hands to the sentence writer. The writer's update events
 * then come back to two listeners: the input controller moves the caret and resizes the panel,
 * taking the height from the chat frame, while the marker controller flickers the prompt and ticks
 * once the writing is finished. Sending clears the line and makes the input controller ignore
 * further updates.
 */
#include "chat/answers/answer_line.h"

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/ui/skin.h"
#include "story/ports.h"
#include "story/titles/position_marker.h"
#include "story/titles/sentence_writer.h"

#include <cmath>

namespace veyla::chat {
namespace {

using story::SentenceUpdateEvent;

constexpr float K_SCALE_TIME = 0.1f;
constexpr float FLICKER_ALPHA = 0.25f;
constexpr float FLICKER_SECONDS = 0.5f;
constexpr float TICK_SECONDS = 1;
constexpr float HIDDEN_SECONDS = 3.5f;
/// Keeps a whole number of lines from being rounded down to one less.
constexpr float LINE_TOLERANCE = 0.01f;
// As shares of the font's size.
constexpr Vec2 CARET_SIZE{0.15f, 1.1f};
constexpr Vec2 CARET_OFFSET{0.1f, -0.12f};

} // namespace

// Both heights are taken once, here, so the panels must already have their one-line sizes. Later
// heights are worked out from these, so repeated changes do not add up.
UpdateInputTextHeight::UpdateInputTextHeight(Object& inputPanel, Object& chatFrame)
    : inputPanel(inputPanel), chatFrame(chatFrame), inputPanelOriginalHeight(inputPanel.Size().y),
      chatFrameOriginalHeight(chatFrame.Size().y) {}

void UpdateInputTextHeight::ScaleInputTextBox(int lines) {
    if (std::exchange(currentLines, lines) == lines)
        return;
    const auto furtherLines = static_cast<float>(lines - 1);
    const float scaler = lines == 1 ? 1 : metrics.initialScaler + furtherLines * metrics.scalerDelta;
    const float lineHeight = metrics.answerFontSize * LINE_HEIGHT;
    const float target =
        std::ceil(std::max(inputPanelOriginalHeight * scaler, inputPanelOriginalHeight + furtherLines * lineHeight));
    scaling.Kill();
    // Starts from the present height rather than the last target, so a change in mid-movement goes
    // on without a jump.
    scaling = TweenValue(this, inputPanel->Size().y, target, K_SCALE_TIME, [this](float inputHeight) {
                  UpdateChatSize(inputHeight);
              }).Eased(Ease::IN_QUAD);
}

// What the input panel gains, the chat frame loses: if the panel grows from 12 to 22, a frame of
// 100 shrinks to 90.
void UpdateInputTextHeight::UpdateChatSize(float inputHeight) {
    Layout::Resize(*inputPanel, VERTICAL, inputHeight);
    Layout::Resize(*chatFrame, VERTICAL, chatFrameOriginalHeight - (inputHeight - inputPanelOriginalHeight));
}

void InputTextController::OnCreate() {
    Listen(&InputTextController::OnFeedbackShowEvent);
    Listen(&InputTextController::OnFeedbackReleasedEvent);
    Listen(&InputTextController::OnSendReleasedForcedEvent);
    Listen(&InputTextController::OnSendReleasedEvent);
    Listen(&InputTextController::OnSentenceUpdateEvent);
}

void InputTextController::OnFeedbackReleasedEvent(const FeedbackReleasedEvent& event) {
    sentenceModel = event.feedbackText;
    // A second press of the same key skips the typing, as debug mode does from the first.
    Write(event.releases > 1 || story::SettingsPort::Get().IsDebugMode());
}

// Does nothing once the answer is sent. A sentence with delete quantities goes to the writer as a
// whole model, since its deletions are played out too; a plain one needs just its text.
void InputTextController::Write(bool immediately) {
    if (!areOptionsPending)
        return;
    QueueEvent(ShowFeedbackTextEvent{.isImmediateWriting = immediately});
    if (immediately)
        sentenceWriter->DoInmediateWriting(sentenceModel);
    else if (sentenceModel.deleteQuantities.empty())
        sentenceWriter->DoLetterByLetterWriting(sentenceModel.sentence);
    else
        sentenceWriter->DoDeletedWriting(sentenceModel);
}

void InputTextController::OnSendReleasedEvent(const SendReleasedEvent&) {
    // Cleared first, so that updates the writer still has under way cannot move the caret or
    // resize the panel after sending.
    areOptionsPending = false;
    sentenceWriter->myText->SetText({});
    sentenceWriter->positionMarker->HideMarker();
    sentenceWriter->GetObject().SetActive(false);
    FitPanel();
}

void InputTextController::OnSentenceUpdateEvent(const SentenceUpdateEvent& event) {
    // Every writer's updates arrive here, not just this line's.
    if (event.writer != sentenceWriter || !areOptionsPending)
        return;
    // The writer itself moves the caret only when it types a letter.
    sentenceWriter->positionMarker->SetMarker(std::numeric_limits<int>::max());
    FitPanel();
}

void InputTextController::FitPanel() {
    // A line of this text is as high as the base size, so the quotient is the number of lines. At
    // a base size of 30, a height of 89.97 gives 2.999, which the tolerance lifts to 3.009 and the
    // cast cuts to 3.
    const float lines = sentenceWriter->myText->PreferredHeight() / baseSizeForCurrentLanguage;
    height->ScaleInputTextBox(static_cast<int>(lines + LINE_TOLERANCE));
}

void MarkerController::OnCreate() {
    Listen(&MarkerController::OnSentenceUpdateEvent);
    Listen(&MarkerController::OnFeedbackEndEvent);
}

void MarkerController::OnFeedbackEndEvent(const FeedbackEndEvent&) {
    SetVisibility(false);
    After(HIDDEN_SECONDS, [this] { SetVisibility(true); });
}

void MarkerController::SetVisibility(bool visibility) {
    // A flicker left running would go on changing the alpha set below.
    flicker.Kill();
    markerImage->SetAlpha(visibility ? 1 : 0);
    isSoundLoop = visibility;
}

void MarkerController::OnSentenceUpdateEvent(const SentenceUpdateEvent& event) {
    if (event.writer != writer || event.updateType == SentenceUpdateEvent::CHANGED)
        return;
    SetVisibility(true);
    // Overrides what `SetVisibility` has just set: during the writing the prompt is steady and
    // silent, and it flickers and ticks when the writing is finished.
    isSoundLoop = event.updateType == SentenceUpdateEvent::FINISHED;
    if (isSoundLoop)
        flicker = FadeTo(markerImage, FLICKER_ALPHA, FLICKER_SECONDS).Yoyo();
}

// Runs on without end and looks at the flag once a second, so a tick can come up to a second after
// the flag is set.
Routine MarkerController::Tick() {
    while (true) {
        co_await Seconds(TICK_SECONDS);
        if (isSoundLoop)
            PlaySound("cursor");
    }
}

story::SentenceWriter& BuildAnswerLine(Object& field, UpdateInputTextHeight& height) {
    constexpr Placement PROMPT{.anchor = Anchor::TOP_LEFT, .position = {3, -4}};
    constexpr float TEXT_LEFT = 9;
    constexpr float TEXT_RIGHT = 3;

    // The text has small units of its own, in which a line is as high as the language's base size.
    const ChatMetrics metrics = ChatMetrics::Current();
    const float fontSize = metrics.baseSizeForCurrentLanguage / LINE_HEIGHT;
    // Scales the small units back to the size wanted on screen. With a base size of 30 and a
    // `LINE_HEIGHT` of 1.2, the font is 25; an answer font of 5 gives a unit of 0.2. The width is
    // divided by the unit for the same reason: 88 on screen is 440 in the text.
    const float unit = metrics.answerFontSize / fontSize;
    // Centres a single line in the field; further lines run down from there.
    const float top = (field.Size().y - metrics.answerFontSize * LINE_HEIGHT) / 2;
    const Placement textPlace{.anchor = Anchor::TOP_LEFT,
                              .position = {TEXT_LEFT, -top},
                              .size = {(field.Size().x - TEXT_LEFT - TEXT_RIGHT) / unit, 0},
                              .scale = Vec2(unit)};
    // The caret is a child of the text and shares its scale, so it is measured in the text's own
    // units.
    const Placement caretPlace{.anchor = Anchor::TOP_LEFT, .size = CARET_SIZE * fontSize};

    Image& prompt = skin::AddPicture(field, "Marker", PROMPT, "chat/console/prompt");
    Text& text =
        AddText(field, "AnswerText", textPlace,
                {.size = fontSize, .color = palette::MOON, .alignment = Alignment::UPPER_LEFT, .colorTags = false});
    Image& caret = skin::AddPicture(text.GetObject(), "Caret", caretPlace, {}, palette::GLOW);
    auto& marker = caret.GetObject().Add<story::PositionMarker>(caret, text, CARET_OFFSET * fontSize);
    auto& writer = text.GetObject().Add<story::SentenceWriter>(text, marker);
    prompt.GetObject().Add<MarkerController>(prompt, writer);
    field.Add<InputTextController>(writer, height);
    return writer;
}

} // namespace veyla::chat

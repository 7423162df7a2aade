/*
 * Types a chapter's title and, once its writer reports that it has finished, runs a timed sequence
 * that moves the caret to the subtitle and types that too. DoShowChapterTitle only stores the
 * subtitle and starts the title; the writer's finish event links the two halves. BuildTypedText
 * makes a writer together with the text and the caret it works on.
 */
#include "story/titles/show_chapter_title.h"

#include "engine/ui/image.h"
#include "framework/audio/general_audio_holder.h"

namespace veyla::story {
namespace {

constexpr float TIME_TO_WAIT_FOR_SUBTITLE = 0.5f;
constexpr float REST_BEFORE_SUBTITLE = 0.5f;
constexpr float ENTER_KEY_PITCH = 1.5f;

/// The caret, as shares of the text's size.
constexpr Vec2 CARET_SIZE{0.125f, 1};
constexpr Vec2 CARET_OFFSET{0.125f, -0.125f};

} // namespace

ShowChapterTitle::ShowChapterTitle(Handle<SentenceWriter> titleSentenceWriter,
                                   Handle<SentenceWriter> subTitleSentenceWriter)
    : titleSentenceWriter(titleSentenceWriter), subTitleSentenceWriter(subTitleSentenceWriter) {}

void ShowChapterTitle::DoShowChapterTitle(const std::string& chapterTitle, const std::string& chapterSubTitle) {
    // Kept in a member because ShowSubTitle reads it only about a second after the title has
    // finished, when the caller's string may be gone.
    subTitle = chapterSubTitle;
    titleSentenceWriter->DoChapterWriting(chapterTitle);
}

void ShowChapterTitle::SetLineSpacing(float spacing) {
    subTitleSentenceWriter->myText->SetLineSpacing(spacing);
    titleSentenceWriter->myText->SetLineSpacing(spacing);
}

void ShowChapterTitle::OnSentenceUpdateEvent(const SentenceUpdateEvent& event) {
    const bool titleIsTyped = event.writer == titleSentenceWriter && event.updateType == SentenceUpdateEvent::FINISHED;
    // The flag is touched only when the title itself has finished, so events from the subtitle's
    // writer leave it alone. Setting it and testing its old value in one step lets the routine
    // start once.
    if (titleIsTyped && !std::exchange(subTitleShown, true))
        Start(ShowSubTitle());
}

Routine ShowChapterTitle::ShowSubTitle() {
    co_await Seconds(TIME_TO_WAIT_FOR_SUBTITLE);
    titleSentenceWriter->positionMarker->HideMarker();
    PlaySound("tecla_enter", 1, ENTER_KEY_PITCH);
    subTitleSentenceWriter->GetObject().SetActive(true);
    subTitleSentenceWriter->positionMarker->ShowMarker();
    co_await Seconds(REST_BEFORE_SUBTITLE);
    // Typing begins 1 s after the title ended: 0.5 s before the caret moves, and 0.5 s with the
    // caret resting on the empty line.
    subTitleSentenceWriter->DoChapterWriting(subTitle);
}

SentenceWriter& BuildTypedText(Object& parent, std::string name, const Placement& placement, TextSettings settings) {
    // `settings` is a copy, so this overrides the caller's choice without changing the caller's
    // object.
    settings.colorTags = false;
    Text& text = AddText(parent, std::move(name), placement, settings);
    // The caret is a child of the text's object and scales with it: at size 40 it is 5 wide and 40
    // high, and its offset below is 5 and -5.
    Image& caret = AddImage(text.GetObject(), "Caret", {.size = CARET_SIZE * settings.size, .pivot = Vec2{0, 1}},
                            {.color = settings.color, .blocksPointer = false});
    auto& marker = caret.GetObject().Add<PositionMarker>(caret, text, CARET_OFFSET * settings.size);
    return text.GetObject().Add<SentenceWriter>(text, marker);
}

} // namespace veyla::story

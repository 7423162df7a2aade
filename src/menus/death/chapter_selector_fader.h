#pragma once

#include "chat/list/recycling_scroll_rect.h"
#include "menus/common/linear_fader.h"

namespace veyla {
class CanvasGroup;
class Text;
} // namespace veyla

namespace veyla::menus {

/// A row of the chapter list, which restarts its chapter.
class ChapterIndexCallback : public Component, public chat::ScrollCell {
public:
    ChapterIndexCallback(Handle<Text> chapterTitle, Handle<Image> numberTag, Callback<> onFailed)
        : chapterTitle(chapterTitle), numberTag(numberTag), onFailed(std::move(onFailed)) {}

    void ScrollCellIndex(int index) override;
    void ChapterButtonPressed();

private:
    Handle<Text> chapterTitle;
    Handle<Image> numberTag;
    Callback<> onFailed;
    /// From 0.
    int chapterId = 0;
};

/// Blacks the screen out, and then shows the list of the chapters completed and the one after them.
class ChapterSelectorFader : public LinearFader {
public:
    /// The group is on the object that holds the list, which is inactive until it shows.
    ChapterSelectorFader(Handle<Image> blackImage, Handle<chat::RecyclingScrollRect> chapterSelectorScrollRect,
                         Handle<CanvasGroup> scrollCanvasGroup)
        : LinearFader(blackImage), chapterSelectorScrollRect(chapterSelectorScrollRect),
          scrollCanvasGroup(scrollCanvasGroup) {}

    void DoFadeOutBlackImage();

    /// The screen behind it is being covered.
    Signal<> opening;

private:
    void SetupChapterSelector();

    Handle<chat::RecyclingScrollRect> chapterSelectorScrollRect;
    Handle<CanvasGroup> scrollCanvasGroup;
};

/// Covers the canvas. Beside the list stand a key for `onNewGame` and, after a moment, one that goes to the menu.
ChapterSelectorFader& BuildChapterSelector(Object& canvas, Callback<> onNewGame);

} // namespace veyla::menus

#pragma once

#include "menus/common/menu_item.h"
#include "menus/death/chapter_title.h"

#include <vector>

namespace veyla::menus {

inline constexpr int TOTAL_CHAPTERS = 24;

/// A chapter's tag on the stepper's rail.
class RestartChapterNumber : public Component {
public:
    RestartChapterNumber(Handle<Image> activeImage, Handle<Image> enabledImage)
        : activeImage(activeImage), enabledImage(enabledImage) {}

    /// The looks of the chosen chapter, of another that was reached, and of one that was not.
    void DoActivate();
    void DoDeactivate() { Show(false, true); }
    void DoDisable() { Show(false, false); }

private:
    void Show(bool active, bool enabled);

    Handle<Image> activeImage;
    Handle<Image> enabledImage;
};

/// An arrow of the stepper. While it is inactive, pointer and gamepad pass over it.
class ChangeChapterButton : public Component, public MenuItem {
public:
    ChangeChapterButton(int direction, Handle<Image> backgroundImage, Sprite backgroundImageOnRollOver);

    void DoChange() const;
    void DoClick() override { DoChange(); }
    void DoRollOver() override;
    void DoRollOut() override { backgroundImage->SetSprite(backgroundImageOnRollOut); }
    void SetActive(bool active);

private:
    void OnCreate() override { BindPointer(*this); }

    int direction;
    Handle<Image> backgroundImage;
    Sprite backgroundImageOnRollOver;
    Sprite backgroundImageOnRollOut;
    bool isActive = true;
};

/// Chooses the chapter to restart, from the first to the stored one, on which it opens.
class RestartChapterController : public Singleton<RestartChapterController> {
public:
    struct Parts {
        Handle<ChapterTitle> chapterTitle;
        std::vector<Handle<RestartChapterNumber>> chapterNumbers;
        Handle<ChangeChapterButton> decreaseChapterButton;
        Handle<ChangeChapterButton> advanceChapterButton;
    };

    explicit RestartChapterController(Parts parts) : parts(std::move(parts)) {}

    /// From 1.
    int GetActiveChapter() const { return currentChapter + 1; }
    void OnChangeChapterButtonClick(int direction);
    ChapterTitle& Title() const { return *parts.chapterTitle; }

private:
    void OnStart() override;
    void ShowChoice();

    Parts parts;
    int currentChapter = 0;
    int maxChapters = 1;
};

/// 254 by 44 art pixels, with the title plate in the middle of the lower half.
RestartChapterController& BuildChapterStepper(Object& parent, Vec2 position);

} // namespace veyla::menus

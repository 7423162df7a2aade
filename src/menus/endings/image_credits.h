#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

#include <vector>

namespace veyla::menus {

/// An arrow of the picture credits, lit while it leads to another page.
class Credits2ArrowButton : public Component {
public:
    /// `id` is the page that it leads to.
    Credits2ArrowButton(int id, Handle<Image> image, Sprite activeButtonSprite)
        : id(id), image(image), activeButtonSprite(activeButtonSprite), inactiveButtonSprite(image->GetSprite()) {}

    void OnClick() const;
    void SetLit(bool lit) { image->SetSprite(lit ? activeButtonSprite : inactiveButtonSprite); }

private:
    int id;
    Handle<Image> image;
    Sprite activeButtonSprite;
    Sprite inactiveButtonSprite;
};

struct ImageCreditsParts {
    std::vector<Sprite> contentImages;
    Handle<Image> contentImage;
    Handle<Credits2ArrowButton> leftButton;
    Handle<Credits2ArrowButton> rightButton;
};

/// The start menu's credits: two pages, 0 and 1. Its object has a canvas and a group.
class Credits2Controller : public Singleton<Credits2Controller> {
public:
    explicit Credits2Controller(ImageCreditsParts parts) : parts(std::move(parts)) {}

    void DoShow();
    void DoHide();
    /// Ignored for the page that is shown, and while a page is being changed.
    void OnChangeContent(int page);

    /// From DoShow until the fade of DoHide is over.
    bool isShown = false;

private:
    void OnCreate() override;
    void SetShown(bool shown);
    void SetArrows();
    Routine TurnPage();

    ImageCreditsParts parts;
    Handle<CanvasGroup> canvasGroup;
    Tween fade;
    RoutineHandle turning;
    int currentContent = 0;
};

/// A canvas of its own over the start menu, hidden until DoShow. It has its own arrows and close button.
Credits2Controller& BuildImageCredits(Object& scene);

} // namespace veyla::menus

#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/fading_dialog.h"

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

/// The start menu's credits: two pages, 0 and 1. Its object has their canvas.
class Credits2Controller : public Singleton<Credits2Controller> {
public:
    struct Parts {
        FadingDialog dialog;
        /// Each is a picture with its words. Only the one that is shown is active.
        std::vector<Handle<CanvasGroup>> contentImages;
        Handle<Credits2ArrowButton> leftButton;
        Handle<Credits2ArrowButton> rightButton;
    };

    explicit Credits2Controller(Parts parts) : parts(std::move(parts)) {}

    void DoShow() const { parts.dialog.Show(); }
    void DoHide() const { parts.dialog.Hide(); }
    bool IsShown() const { return parts.dialog.IsShown(); }
    Handle<CanvasGroup> Group() const { return parts.dialog.Group(); }
    /// Ignored for the page that is shown, and while a page is being changed.
    void OnChangeContent(int page);

private:
    void OnCreate() override { SetArrows(); }

    void SetArrows();
    Routine TurnPage(int oldPage);

    Parts parts;

    RoutineHandle turning;
    int currentContent = 0;
};

/// A canvas of its own over the start menu, hidden until DoShow. It has its own arrows and close button.
Credits2Controller& BuildImageCredits(Object& scene);

} // namespace veyla::menus

/*
 * Opens and closes a section's panel through one shared tween, so a new fade replaces the one
 * before.
 */
#include "menus/common/fading_panel.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace veyla::menus {

void FadingPanel::OnCreate() {
    canvasGroup = GetObject().Get<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksPointer(false);
    SetItemsActive(false);
}

void FadingPanel::Activate() {
    SetItemsActive(true);
    // A fade-out left running would deactivate the items just switched on when it completed.
    fade.Kill();
    fade =
        FadeTo(canvasGroup, 1, SPEED).Delayed(DELAY).OnStart({this, [this] { canvasGroup->SetBlocksPointer(true); }});
}

void FadingPanel::Deactivate() {
    // Done before the fade, so a closing panel takes no more clicks.
    canvasGroup->SetBlocksPointer(false);
    fade.Kill();
    fade = FadeTo(canvasGroup, 0, SPEED).OnComplete({this, [this] { SetItemsActive(false); }});
}

} // namespace veyla::menus

#pragma once

#include "engine/ui/canvas_group.h"

namespace veyla::menus {

/// Fades a dialog in and out. The dialog starts hidden, and its object is active only while it is shown.
class FadingDialog {
public:
    /// The group is on the dialog's root.
    explicit FadingDialog(CanvasGroup& group);

    /// Each calls off the other.
    void Show() const;
    void Hide(float delay = 0) const;
    /// From Show until the fade of Hide is over.
    bool IsShown() const;
    Handle<CanvasGroup> Group() const { return group; }

private:
    Handle<CanvasGroup> group;
};

} // namespace veyla::menus

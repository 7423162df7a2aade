#pragma once

#include "engine/core/tween.h"
#include "engine/ui/canvas_group.h"

namespace veyla {

/// Fades a dialog in and out. The dialog starts hidden, and its object is active only while it is shown.
class FadingDialog {
public:
    static constexpr float SECONDS = 0.5f;

    /// The group is on the dialog's root.
    explicit FadingDialog(CanvasGroup& group, float showSeconds = SECONDS, float hideSeconds = SECONDS);

    /// Each calls off the other, and gives its fade.
    Tween Show() const;
    Tween Hide(float delay = 0) const;
    /// From Show until the fade of Hide is over.
    bool IsShown() const;
    Handle<CanvasGroup> Group() const { return group; }

private:
    Handle<CanvasGroup> group;
    float showSeconds;
    float hideSeconds;
};

} // namespace veyla

/*
 * Runs a dialog's fades on its group's alpha and ties the object's active flag to them: on before
 * a fade in, off once a fade out is complete.
 */
#include "framework/ui/fading_dialog.h"

#include "engine/core/object.h"

namespace veyla {

FadingDialog::FadingDialog(CanvasGroup& group, float showSeconds, float hideSeconds)
    : group(group), showSeconds(showSeconds), hideSeconds(hideSeconds) {
    group.SetAlpha(0);
    group.GetObject().SetActive(false);
}

Tween FadingDialog::Show() const {
    group->GetObject().SetActive(true);
    // Otherwise a Hide still fading or waiting out its delay could switch off the dialog just
    // shown.
    Tweens::KillOn(group);
    return FadeTo(group, 1, showSeconds);
}

Tween FadingDialog::Hide(float delay) const {
    Object& root = group->GetObject();
    const auto close = [&root] { root.SetActive(false); };
    Tweens::KillOn(group);
    return FadeTo(group, 0, hideSeconds).Delayed(delay).OnComplete({&root, close});
}

bool FadingDialog::IsShown() const {
    return group->GetObject().IsActiveSelf();
}

} // namespace veyla

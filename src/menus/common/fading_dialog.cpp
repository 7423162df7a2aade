/*
 * Fades a dialog through its canvas group and switches the root object around the fade: on before
 * fading in, off once the fade-out completes.
 */
#include "menus/common/fading_dialog.h"

#include "engine/core/object.h"

#include "menus/common/menu_style.h"

namespace veyla::menus {

FadingDialog::FadingDialog(CanvasGroup& group) : group(group) {
    group.SetAlpha(0);
    group.GetObject().SetActive(false);
}

void FadingDialog::Show() const {
    group->GetObject().SetActive(true);
    Tweens::KillOn(group);
    FadeTo(group, 1, SPEED);
}

void FadingDialog::Hide(float delay) const {
    Object& root = group->GetObject();
    const auto close = [&root] { root.SetActive(false); };
    // Also drops an earlier close that is still waiting, so the newest delay counts. Show does the
    // same, or a pending close would deactivate the dialog just reopened.
    Tweens::KillOn(group);
    FadeTo(group, 0, SPEED).Delayed(delay).OnComplete({&root, close});
}

bool FadingDialog::IsShown() const {
    return group->GetObject().IsActiveSelf();
}

} // namespace veyla::menus

#pragma once

#include "engine/core/component.h"
#include "framework/language/language_choice.h"
#include "menus/common/menu_style.h"

namespace veyla::menus {

/// A section's panel, which fades the CanvasGroup on its object in after DELAY and out at once. It starts hidden, and
/// takes the pointer only from the start of its fade-in until it is closed.
class FadingPanel : public Component, public IContentMobileController {
public:
    void Activate() override;
    /// Calls off a fade-in that is still to come.
    void Deactivate() override;
    void OnClicked(Object& /*entry*/) override {}

protected:
    void OnCreate() override;
    /// True on opening; false at creation and at the end of each fade-out.
    virtual void SetItemsActive(bool /*active*/) {}

private:
    Handle<CanvasGroup> canvasGroup;
    Tween fade;
};

} // namespace veyla::menus

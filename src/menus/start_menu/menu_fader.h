#pragma once

#include "menus/common/linear_fader.h"

namespace veyla::menus {

/// Fades the menu in, and out again when the game starts.
class MenuFader : public LinearFader {
public:
    using LinearFader::LinearFader;

    /// Starts the game at black. Asking again on the way changes nothing.
    void DoFadeOutMenu();
    void StartGame();

private:
    void OnCreate() override { StartFade(FadeDirection::FADE_TO_TRANSPARENT); }
};

} // namespace veyla::menus

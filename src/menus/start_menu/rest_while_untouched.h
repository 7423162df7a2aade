#pragma once

#include "chat/controls/inactivity_controller.h"
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "menus/start_menu/menu_fader.h"

namespace veyla::menus {

/// Lets the renderer rest while the menu stands untouched and faded in: all that moves there then is slow animation.
class RestWhileUntouched : public Component {
public:
    explicit RestWhileUntouched(Handle<MenuFader> fader) : fader(fader) {}

private:
    /// Long enough for what the last touch began, a dialog's fade or a button's, to end.
    static constexpr float SETTLING_SECONDS = 2.5f;

    void OnUpdate() override {
        quietSeconds = fader->IsFading() || chat::IsPlayerThere() ? 0 : quietSeconds + Clock::Delta();
        if (quietSeconds > SETTLING_SECONDS)
            Renderer::Rest();
    }

    Handle<MenuFader> fader;
    float quietSeconds = 0;
};

} // namespace veyla::menus

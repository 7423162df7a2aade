#pragma once

#include "engine/core/component.h"
#include "engine/input/gamepad.h"

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

/// Fades in the picture of a gamepad, and then blinks, every so often, the sticks that the puzzle is played with.
class GamepadHintController : public Component {
public:
    GamepadHintController(Handle<SpriteRenderer> gamepadImage, std::vector<Handle<SpriteRenderer>> showHints)
        : gamepadImage(gamepadImage), showHints(std::move(showHints)) {}

private:
    static constexpr float APPEAR_AFTER_SECONDS = 2;
    static constexpr float APPEAR_SECONDS = 0.4f;
    static constexpr float FIRST_BLINK_AFTER_SECONDS = 2;
    static constexpr float BLINK_FADE_SECONDS = 0.5f;
    static constexpr float BLINK_SLEEP_SECONDS = 5;
    static constexpr int BLINKS_TOTAL = 3;

    void OnStart() override { Start(Show()); }
    Routine Show();
    Routine FadeControls(float alpha);

    Handle<SpriteRenderer> gamepadImage;
    std::vector<Handle<SpriteRenderer>> showHints;
};

/// Once shown, it stays. `holder` is at the pixel scale; the picture is 40 by 26.
GamepadHintController& BuildGamepadHint(Object& holder, Vec2 position, const std::vector<Stick>& sticks);

} // namespace veyla::puzzles

#pragma once

#include "engine/core/component.h"

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

/// While its object's collider is pressed, tints the handle that was nearer to the press.
class DraggerController : public Component {
public:
    DraggerController(Handle<SpriteRenderer> leftSprite, Handle<SpriteRenderer> rightSprite)
        : leftSprite(leftSprite), rightSprite(rightSprite) {}

private:
    static constexpr Color PRESSED_COLOR{1, 0.6431f, 0.3176f, 1};
    static constexpr float TINT_SECONDS = 0.5f;

    void OnCreate() override;
    void OnPressed();

    Handle<SpriteRenderer> leftSprite;
    Handle<SpriteRenderer> rightSprite;
    Handle<SpriteRenderer> currentSprite;
};

} // namespace veyla::puzzles

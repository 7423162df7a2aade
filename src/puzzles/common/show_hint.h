#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

/// A marker on a piece, which flashes once when asked to.
class ShowHint : public Component {
public:
    ShowHint(SpriteRenderer& spriteRender, Sprite yellowHint, Sprite redHint);

    /// Red for a `hintNum` of 0, and yellow above. The marker's object may be inactive.
    void DoShowHint(float delay, int hintNum);
    bool IsHinting() const { return fadeOut.IsActive(); }

private:
    static constexpr float FADE_SECONDS = 0.5f;

    void Show();

    Handle<SpriteRenderer> spriteRender;
    Color originalColor;
    Sprite yellowHint;
    Sprite redHint;
    Tween fadeOut;
};

} // namespace veyla::puzzles

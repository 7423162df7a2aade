#pragma once

#include "engine/core/component.h"

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

/// Marks that are dim, each at the alpha that it was built with, until they are lit.
class AlphaBlink : public Component {
public:
    static constexpr float WIN_FADE_SECONDS = 1;

    explicit AlphaBlink(const std::vector<Handle<SpriteRenderer>>& toBlink);

    void ShowElements();
    void HideElements();
    /// Brings them up slowly, for good.
    void DoWin();

private:
    struct Mark {
        Handle<SpriteRenderer> sprite;
        float baseAlpha;
    };

    std::vector<Mark> marks;
};

/// Half a tube, which flashes now and then and lights its marks as it does.
class HalfFluorescent : public Component {
public:
    HalfFluorescent(Handle<SpriteRenderer> tube, Handle<AlphaBlink> alphaBlink) : tube(tube), alphaBlink(alphaBlink) {}

    /// It stops flickering and comes on, with its marks.
    void DoWin();

private:
    static constexpr float FLASH_SECONDS = 0.1f;
    static constexpr float MIN_DARK_SECONDS = 0.5f;
    static constexpr float MAX_DARK_SECONDS = 1.75f;

    void OnStart() override { flickering = Start(Flicker()); }
    Routine Flicker();

    Handle<SpriteRenderer> tube;
    Handle<AlphaBlink> alphaBlink;
    RoutineHandle flickering;
};

} // namespace veyla::puzzles

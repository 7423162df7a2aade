#pragma once

#include "engine/core/component.h"

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

/// Shows the mended saucer's ghost for a moment when the player has long been stuck with few pieces placed.
class HinterScript : public Component {
public:
    static constexpr int SHOW_HINT_AFTER_SECONDS = 600000;
    static constexpr int SHOW_HINT_LESS_SOLVED_PIECES = 5;
    static constexpr float INTERVAL_BETWEEN_HINTS = 20;
    static constexpr float HOLD_HINT_SECONDS = 2;
    static constexpr float HINT_ALPHA = 0.5f;
    static constexpr float HINT_FADE_DURATION_SECONDS = 0.5f;

    explicit HinterScript(Handle<SpriteRenderer> hintRenderer) : hintRenderer(hintRenderer) {}

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine ShowHint();

    Handle<SpriteRenderer> hintRenderer;
    float timeSinceLastSolved = 0;
    float timeSinceLastHint = 0;
    int currentSolvedPieces = 0;
    RoutineHandle hinting;
};

/// Stretches the background, drawn 228 by 153, over the whole screen.
class BackgroundPlatesDimensionAdjuster : public Component {
public:
    static constexpr int BACKGROUND_WIDTH = 228;
    static constexpr int BACKGROUND_HEIGHT = 153;

private:
    void OnStart() override;
};

/// Puts its object at the bottom edge of the screen, in the units of the board that holds it.
class PositionWallElementsHolder : public Component {
public:
    explicit PositionWallElementsHolder(Handle<Object> puzzleSceneHolder) : puzzleSceneHolder(puzzleSceneHolder) {}

private:
    void OnStart() override;

    Handle<Object> puzzleSceneHolder;
};

} // namespace veyla::puzzles

#pragma once

#include "engine/core/component.h"

namespace veyla::puzzles {

class FotoDraggerScript;
class FotoGameController;

/// Starts the photo's game on its board, and half solves it when the story replays it after a chapter restart.
class SelectFotoScript : public Component {
public:
    /// Before the slices fly home in the replay.
    static constexpr float SEMI_COMPLETE_DELAY = 0.25f;

    /// `plate1` carries the PositionPieces of the slices.
    explicit SelectFotoScript(Handle<Object> plate1) : plate1(plate1) {}

    void DoSemiCompletePuzzle();

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<Object> plate1;
    Handle<FotoGameController> gameController;
    Handle<FotoDraggerScript> draggerScript;
};

} // namespace veyla::puzzles

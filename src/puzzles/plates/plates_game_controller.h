#pragma once

#include "puzzles/common/puzzle_controller.h"

namespace veyla::puzzles {

class PositionPieces;

/// The mending of a saucer: won when all its pieces are in place, and told a second later.
class PlatesGameController : public Singleton<PlatesGameController, PuzzleController> {
public:
    static constexpr int PUZZLE_ID = 3;
    static constexpr float K_DELAY_AFTER_COMPLETE = 1;

    PlatesGameController() : Singleton(PUZZLE_ID) {}

    void StartGame(Handle<PositionPieces> plate, int plateNumber);
    Handle<PositionPieces> GetCurrentPlate() const { return currentPlate; }
    void InformInteraction() { CheckInteraction(); }
    /// Counts a piece, and wins with the last.
    void PieceSolved();
    void ShowWinMessage();
    void DelayedOutOfPuzzle() { Report(); }

    bool gameStarted = false;
    int currentSolvedPieces = 0;
    int totalNumPieces = 0;
    int chosenPlateNumber = 0;

private:
    void DoWin() override { ShowWinMessage(); }

    Handle<PositionPieces> currentPlate;
};

} // namespace veyla::puzzles

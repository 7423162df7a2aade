/*
 * Keeps the score of the saucer game: StartGame sets the goal, PieceSolved counts towards it, and
 * the win is reported after a delay.
 */
#include "puzzles/plates/plates_game_controller.h"

#include "framework/utilities/analytics_controller.h"
#include "puzzles/plates/position_pieces.h"
#include "puzzles/plates/select_plate_script.h"

namespace veyla::puzzles {

void PlatesGameController::StartGame(Handle<PositionPieces> plate, int plateNumber) {
    chosenPlateNumber = plateNumber;
    currentPlate = plate;
    totalNumPieces = plate ? plate->PieceCount() : 0;
    gameStarted = true;
}

void PlatesGameController::PieceSolved() {
    ++currentSolvedPieces;
    // The count rises before the test, so the seventh of seven pieces wins, while a game started
    // without a plate, with a total of 0, never does.
    if (currentSolvedPieces == totalNumPieces)
        ShowWinMessage();
}

// The pieces stay live: the scene goes with the report.
void PlatesGameController::ShowWinMessage() {
    AnalyticsController::PuzzlePlateCompleted(SelectPlateScript::PlateVariable());
    After(K_DELAY_AFTER_COMPLETE, &PlatesGameController::DelayedOutOfPuzzle);
}

} // namespace veyla::puzzles

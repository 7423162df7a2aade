#pragma once

namespace veyla::walk {

class Walker;

/// Makes one move in the puzzle that is shown, by the gamepad if one is plugged in and otherwise by the mouse. False
/// if no puzzle is shown or it does not wait for the player.
bool MakePuzzleMove(Walker& walker);

// One function a puzzle, with a row in solvers.cpp. It may read the puzzle's state, but acts only as a player can.
bool MoveLights(Walker& walker, bool byGamepad);
bool MoveBattle(Walker& walker, bool byGamepad);
bool MoveCircles(Walker& walker, bool byGamepad);

} // namespace veyla::walk

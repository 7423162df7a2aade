#pragma once

#include "engine/core/component.h"
#include "puzzles/teletext/teletext_events.h"

#include <functional>
#include <string>

namespace veyla::walk {

class Walker;

/// Makes one move in the puzzle that is shown, by the gamepad if one is plugged in and otherwise by the mouse. False
/// if no puzzle is shown or it does not wait for the player.
bool MakePuzzleMove(Walker& walker);

// One function a puzzle, with a row in solvers.cpp. It may read the puzzle's state, but acts only as a player can.
bool MoveLights(Walker& walker, bool byGamepad);
bool MovePlates(Walker& walker, bool byGamepad);
bool MoveBookcase(Walker& walker, bool byGamepad);
bool MovePhoto(Walker& walker, bool byGamepad);
bool MoveCryptex(Walker& walker, bool byGamepad);
bool MoveBattle(Walker& walker, bool byGamepad);
bool MoveFurnace(Walker& walker, bool byGamepad);
bool MoveTeletext(Walker& walker, bool byGamepad);

// The television's remote, by the pointer or by the pad's arrows and Action1.
std::string ColorButtonName(puzzles::BUTTON_COLOR color);
void PressTeletextButton(Walker& walker, bool byGamepad, const std::string& name);
void TypeTeletextPage(Walker& walker, bool byGamepad, int page);
bool MoveWall(Walker& walker, bool byGamepad);
bool MoveShaturanga(Walker& walker, bool byGamepad);
bool MoveCircles(Walker& walker, bool byGamepad);
bool MoveMaze(Walker& walker, bool byGamepad);
bool MoveBlocks(Walker& walker, bool byGamepad);
bool MoveCompass(Walker& walker, bool byGamepad);

/// Pushes the left stick to carry a held piece to `place` in the world, less as it comes nearer, until it is within
/// `reach` or gone, and lets go.
void SteerByStick(Walker& walker, const Handle<Object>& piece, float reach, const std::function<Vec2()>& place);

/// Where the pad's focus is: the focused piece's name, empty with none, and the way from it to the piece wanted.
struct FocusState {
    std::string from;
    Vec2 towards;
};

/// Pushes the right stick once a push until `isFocused` holds, like a player who remembers which pushes led nowhere new
/// from each piece: from each, the four ways in turn, the nearest to `towards` first. The step fails after
/// `mostPushes`.
void FocusByRightStick(Walker& walker, const std::function<bool()>& isFocused, const std::function<FocusState()>& state,
                       int mostPushes, const std::string& wanted);

} // namespace veyla::walk

/*
 * Turns pointer and gamepad input into moves of the photo's slices, frame by frame while dragging
 * is allowed. A frame runs in a fixed order: focus, one grab or release, the carry of the held
 * slice, the bumpers' turns, and last the check for a second finger. Letting a slice go asks its
 * FotoSolutionChecker whether it is home, and the checker places it if so. A rising layer counter
 * keeps the slice handled last above the other loose ones.
 */
#include "puzzles/photo/foto_dragger_script.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/common/piece_search.h"
#include "puzzles/photo/foto_game_controller.h"
#include "puzzles/photo/foto_solution_checker.h"
#include "puzzles/zoom/zoom_board.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

// Null for an empty handle as well as for an object without a checker, so one test covers both.
FotoSolutionChecker* CheckerOf(const Handle<Object>& slice) {
    return slice ? slice->Get<FotoSolutionChecker>() : nullptr;
}

// Placing a slice switches its collider off, so an enabled collider means that the slice is still
// loose.
bool IsFree(const Handle<Object>& slice) {
    const FotoSolutionChecker* checker = CheckerOf(slice);
    return checker && checker->myCollider->IsEnabled();
}

} // namespace

Vec2 FotoDraggerScript::ellipticalDiscToSquare(float u, float v) {
    return EllipticalDiscToSquare({u, v});
}

void FotoDraggerScript::OnStart() {
    gameController = FotoGameController::instance;
    // Half the screen each way, measured once here. FollowPointer clamps the dragged slice to it:
    // at 1920 by 1080, to 960 and 540 either side of the origin.
    safeDistanceWidth = static_cast<float>(Screen::Width() / 2);
    safeDistanceHeight = static_cast<float>(Screen::Height() / 2);
    minDistanceToRotate = static_cast<float>(PerfectPixel::Scale());
    lookForCollider2D = GetObject().Get<LookForCollider2D>();
    if (InputController::instance)
        InputController::instance->Reset();
}

void FotoDraggerScript::OnUpdate() {
    if (allowDrag)
        MovePlates();
}

void FotoDraggerScript::MovePlates() {
    if (PuzzleController::IsInputBlocked() || !InputController::instance)
        return;
    const InputController& input = *InputController::instance;
    if (input.WasPressedRightStick())
        MoveFocus();

    if (const Handle<Object> slice = Input::PointerPressed() ? SliceAtPointer() : Handle<Object>()) {
        grabbedUsingGamepad = false;
        GrabPiece(slice);
        initialTouchPosition = Input::PointerPosition();
        // Kept so that the slice holds its place relative to the pointer, instead of jumping to
        // centre itself on it.
        offset = slice->WorldPosition() - Physics::PointerInWorld();
    } else if (input.WasPressedInput(ControlType::Action1) && currentFocusedPiece) {
        grabbedUsingGamepad = true;
        GrabPiece(currentFocusedPiece);
    } else if (Input::PointerReleased() && plateToDrag) {
        finalTouchPosition = Input::PointerPosition();
        // A pointer that has hardly moved is a tap: at a pixel scale of 4, a move of 3 turns the
        // slice and a move of 4 does not. The turn must come before the release, so that a tap on
        // a slice lying in its place at 270 degrees brings it upright and places it at once.
        if (glm::distance(finalTouchPosition, initialTouchPosition) < minDistanceToRotate)
            DoRotatePiece(plateToDrag, false);
        UnGrabPiece(plateToDrag);
    } else if (input.WasReleasedInput(ControlType::Action1) && plateToDrag) {
        UnGrabPiece(plateToDrag);
    }

    if (plateToDrag) {
        if (grabbedUsingGamepad)
            CarryByStick();
        else
            FollowPointer();
    }

    // Comes after the release, which empties the focus when it places a slice, so a bumper let go
    // in the same frame does not turn a placed one. Turning here does not test the solution; the
    // slice must be let go for that.
    if (currentFocusedPiece) {
        if (input.WasReleasedInput(ControlType::LeftBumper))
            DoRotatePiece(currentFocusedPiece, false);
        if (input.WasReleasedInput(ControlType::RightBumper))
            DoRotatePiece(currentFocusedPiece, true);
    }

    // A second finger is a pinch of the board, not a drag.
    if (plateToDrag && CountTouches() >= 2)
        UnGrabPiece(plateToDrag);
}

void FotoDraggerScript::CarryByStick() {
    if (!InputController::instance->IsPressedLeftStick())
        return;
    const Vec2 stick = InputController::instance->GetDevice().Value(Stick::LEFT);
    const Vec2 square = ellipticalDiscToSquare(stick.x, stick.y);
    xPosition = square.x;
    yPosition = square.y;
    const Vec2 step = PieceVelocity(square, minPieceSpeed, maxPieceSpeed, stickThreshold);
    // The step is a speed, so it is scaled by the frame's time to keep the carry independent of
    // the frame rate.
    plateToDrag->SetWorldPosition(plateToDrag->WorldPosition() + step * Clock::Delta());
}

// With two fingers down the slice stays put: MovePlates lets it go later in the same frame, and it
// is then tested where it was last dragged.
void FotoDraggerScript::FollowPointer() {
    if (CountTouches() >= 2)
        return;
    const Vec2 point = Physics::PointerInWorld() + offset;
    plateToDrag->SetWorldPosition({std::clamp(point.x, -safeDistanceWidth, safeDistanceWidth),
                                   std::clamp(point.y, -safeDistanceHeight, safeDistanceHeight)});
    plateToDrag->SetDepth(0);
}

// Without a focus, a random loose slice takes it; after that the search starts from the focused
// slice. When nothing is found, the focus stays where it is.
void FotoDraggerScript::MoveFocus() {
    Handle<Object> found;
    if (!currentFocusedPiece) {
        found = AnyFreeSlice();
    } else if (lookForCollider2D) {
        if (Collider* hit = lookForCollider2D->LookAroundForAPiece(currentFocusedPiece,
                                                                   currentFocusedPiece->WorldPosition(), false))
            found = &hit->GetObject();
    }
    if (!found)
        return;
    if (currentFocusedPiece)
        HighlightPiece(currentFocusedPiece, unselectColor);
    HighlightPiece(found, focusColor);
    MovePieceUpSortingOrder(found);
    currentFocusedPiece = found;
    sortingLayerDelta += numLayersToIncrease;
}

Handle<Object> FotoDraggerScript::AnyFreeSlice() const {
    if (!gameController || !gameController->GetCurrentPlate())
        return {};
    return AnyPieceWhere(gameController->GetCurrentPlate()->Pieces(), IsFree);
}

Handle<Object> FotoDraggerScript::SliceAtPointer() const {
    return TopmostPieceAt(Physics::PointerInWorld(), layerMask, FotoSolutionChecker::DRAGGABLE_TAG,
                          [](Object& object) -> std::optional<int> {
                              const FotoSolutionChecker* checker = CheckerOf(&object);
                              if (!checker)
                                  return std::nullopt;
                              // The picture's order ranks the slices, because handling a slice
                              // raises its picture and overlay but not its seam.
                              return checker->spriteChild->sortingOrder;
                          });
}

void FotoDraggerScript::GrabPiece(Handle<Object> slice) {
    plateToDrag = slice;
    HighlightPiece(slice, grabColor);
    MovePieceUpSortingOrder(slice);
    FotoGameController::PlaySoundFx(fmt::format("{}{}", PICK_SOUND, Random::Range(1, PICK_SOUNDS + 1)));
    if (gameController)
        gameController->InformInteraction();
}

void FotoDraggerScript::UnGrabPiece(Handle<Object> slice) {
    FotoSolutionChecker* checker = CheckerOf(slice);
    if (checker && checker->CheckSolution()) {
        HighlightPiece(slice, unselectColor);
        // The focus must go, since the pad's grab takes the focused slice without asking whether
        // it is still loose.
        currentFocusedPiece = {};
    } else {
        // The next slice handled must lie above this one. From a counter of 0, this slice has its
        // picture at 100 and its overlay at 101; the next gets 102 and 103. A placed slice needs
        // no step, as it drops below the loose ones.
        sortingLayerDelta += numLayersToIncrease;
        HighlightPiece(slice, grabbedUsingGamepad ? focusColor : unselectColor);
    }
    plateToDrag = {};
}

void FotoDraggerScript::DoRotatePiece(Handle<Object> slice, bool toRight) {
    FotoSolutionChecker* checker = CheckerOf(slice);
    if (!checker)
        return;
    // The sum is not wrapped here: 270 plus 90 gives 360, which Turn() reads as 0.
    checker->SetTurn(checker->childGO->Rotation() + (toRight ? -QUARTER_TURN : QUARTER_TURN));
    FotoGameController::PlayRotateSound();
}

void FotoDraggerScript::HighlightPiece(Handle<Object> slice, Color colour) const {
    if (const FotoSolutionChecker* checker = CheckerOf(slice))
        checker->spriteChild->SetColor(colour);
}

void FotoDraggerScript::MovePieceUpSortingOrder(Handle<Object> slice) const {
    if (const FotoSolutionChecker* checker = CheckerOf(slice)) {
        checker->spriteChild->sortingOrder = sortingLayerDelta + DRAGGED_ORDER;
        checker->OverlayRenderer()->sortingOrder = sortingLayerDelta + DRAGGED_ORDER + 1;
    }
}

} // namespace veyla::puzzles

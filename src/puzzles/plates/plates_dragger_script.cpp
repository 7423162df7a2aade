/*
 * Lets the player pick up, carry and drop saucer pieces with the pointer or the pad. Each frame
 * MovePlates first handles focus, then a press or release, and last moves the held piece.
 * plateToDrag is the piece in hand and currentFocusedPiece the one the pad would take. A drop asks
 * the piece's PlateSolutionChecker whether it is near enough, and reports a placed piece to
 * PlatesGameController, which counts towards the win.
 */
#include "puzzles/plates/plates_dragger_script.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "puzzles/common/piece_search.h"
#include "puzzles/plates/plate_solution_checker.h"
#include "puzzles/plates/plates_game_controller.h"
#include "puzzles/plates/position_pieces.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

PlateSolutionChecker* CheckerOf(const Handle<Object>& piece) {
    return piece ? piece->Get<PlateSolutionChecker>() : nullptr;
}

// An empty handle, an object without a checker and a placed piece all count as not loose.
bool IsLoose(const Handle<Object>& piece) {
    const PlateSolutionChecker* checker = CheckerOf(piece);
    return checker && !checker->IsSolved();
}

} // namespace

Vec2 PlatesDraggerScript::ellipticalDiscToSquare(float u, float v) {
    return EllipticalDiscToSquare({u, v});
}

void PlatesDraggerScript::OnStart() {
    if (InputController::instance)
        InputController::instance->Reset();
    lookForCollider2D = GetObject().Get<LookForCollider2D>();
    if (PlatesGameController::instance) {
        // The number is read once, so it must be set before this component starts. Without a
        // controller the default colours from the header stay.
        const PlateLook look = PlateNumbered(PlatesGameController::instance->chosenPlateNumber);
        focusColor = look.focusColor;
        grabColor = look.grabColor;
    }
}

void PlatesDraggerScript::OnUpdate() {
    if (allowDrag)
        MovePlates();
}

void PlatesDraggerScript::MovePlates() {
    if (PuzzleController::IsInputBlocked() || !InputController::instance)
        return;
    const InputController& input = *InputController::instance;
    if (input.WasPressedRightStick())
        MoveFocus();
    else if (debugRayTrace && input.IsPressedRightStick() && lookForCollider2D && currentFocusedPiece)
        lookForCollider2D->LookAroundForAPiece(currentFocusedPiece, currentFocusedPiece->WorldPosition(), false);

    // The pointer comes before the button: in a frame with a pointer press the button is not read,
    // even if the press hits no piece.
    if (Input::PointerPressed()) {
        if (const Handle<Object> piece = PieceAtPointer()) {
            GrabPiece(piece, true);
            // Keeps the gap between piece and pointer, so that the piece does not jump to the
            // pointer. A piece at (10, 4) taken at (12, 5) gives (-2, -1), which is added to the
            // pointer's place each frame.
            offset = piece->WorldPosition() - Physics::PointerInWorld();
        }
    } else if (input.WasPressedInput(ControlType::Action1) && currentFocusedPiece) {
        GrabPiece(currentFocusedPiece, false);
    } else if ((Input::PointerReleased() || input.WasReleasedInput(ControlType::Action1)) && plateToDrag) {
        UnGrabPiece(plateToDrag);
    }

    // A piece grabbed above is already carried in this frame, while a dropped one has emptied
    // plateToDrag and stays where it is.
    if (!plateToDrag)
        return;
    if (!grabbedUsingGamepad)
        plateToDrag->SetWorldPosition(Physics::PointerInWorld() + offset);
    else
        CarryByStick();
}

void PlatesDraggerScript::CarryByStick() {
    const Vec2 stick = InputController::instance->GetDevice().Value(Stick::LEFT);
    if (stick == Vec2(0, 0))
        return;
    const Vec2 square = ellipticalDiscToSquare(stick.x, stick.y);
    xPosition = square.x;
    yPosition = square.y;
    const Vec2 step = PieceVelocity(square, minPieceSpeed, maxPieceSpeed, stickThreshold);
    // The step is a speed, so it is multiplied by the frame's time: 60 units a second over 0.02
    // seconds moves the piece 1.2 units at any frame rate.
    plateToDrag->SetWorldPosition(plateToDrag->WorldPosition() + step * Clock::Delta());
}

void PlatesDraggerScript::MoveFocus() {
    if (!currentFocusedPiece) {
        // With nothing in focus there is no place to search from, so the first push of the stick
        // picks a loose piece at random.
        Focus(AnyLoosePiece());
        return;
    }
    if (!lookForCollider2D)
        return;
    if (Collider* found =
            lookForCollider2D->LookAroundForAPiece(currentFocusedPiece, currentFocusedPiece->WorldPosition(), false))
        Focus(&found->GetObject());
}

void PlatesDraggerScript::Focus(Handle<Object> piece) {
    if (!piece)
        return;
    if (currentFocusedPiece)
        HighlightPiece(currentFocusedPiece, unselectColor);
    HighlightPiece(piece, focusColor);
    // Raising the counter first puts the piece above those focused or grabbed before: from 3 to 4
    // makes its order 104.
    ++sortingLayerDelta;
    MovePieceUpSortingOrder(piece);
    currentFocusedPiece = piece;
}

Handle<Object> PlatesDraggerScript::AnyLoosePiece() const {
    const PlatesGameController* controller = PlatesGameController::instance.Get();
    // Before StartGame has set a plate the result is empty, which Focus ignores.
    if (!controller || !controller->GetCurrentPlate())
        return {};
    return AnyPieceWhere(controller->GetCurrentPlate()->Pieces(), IsLoose);
}

Handle<Object> PlatesDraggerScript::PieceAtPointer() const {
    return TopmostPieceAt(Physics::PointerInWorld(), LayerMask::Hittable(), PlateSolutionChecker::DRAGGABLE_TAG,
                          [](Object& object) -> std::optional<int> {
                              if (!IsLoose(&object))
                                  return std::nullopt;
                              return CheckerOf(&object)->Renderer()->sortingOrder;
                          });
}

void PlatesDraggerScript::GrabPiece(Handle<Object> piece, bool isFromMouse) {
    plateToDrag = piece;
    grabbedUsingGamepad = !isFromMouse;
    if (grabbedUsingGamepad)
        HighlightPiece(piece, grabColor);
    MovePieceUpSortingOrder(piece);
    // The upper bound is exclusive, so the sounds run from v1 to v6.
    currentPickSound = fmt::format("puzzle_dish_interact_v{}", Random::Range(1, PICK_SOUNDS + 1));
    PlaySound(currentPickSound);
    if (PlatesGameController::instance)
        PlatesGameController::instance->InformInteraction();
}

void PlatesDraggerScript::UnGrabPiece(Handle<Object> piece) {
    PlateSolutionChecker* checker = CheckerOf(piece);
    // The threshold grows with the pixel scale: at a scale of 4 it is 5 * 4 = 20 world units, so a
    // piece 19 away goes home and one 20 away stays loose.
    if (checker && checker->CheckSolution()) {
        // This marks the piece as solved before its glide begins, so IsLoose turns it down at once
        // and it cannot be counted twice.
        checker->MoveToSolution();
        HighlightPiece(piece, unselectColor);
        // The action button grabs the focused piece without asking whether it is loose, so a
        // placed one must lose the focus.
        currentFocusedPiece = {};
        if (PlatesGameController::instance)
            PlatesGameController::instance->PieceSolved();
    } else {
        // GrabPiece does not raise the counter itself. Raising it here puts the next piece above
        // this one: dropped at 105, followed by 106.
        ++sortingLayerDelta;
        HighlightPiece(piece, grabbedUsingGamepad ? focusColor : unselectColor);
    }
    plateToDrag = {};
    // The drop plays the sound drawn at the grab again, only lower, which is why its name is kept.
    PlaySound(currentPickSound, 1, DROP_PITCH);
}

void PlatesDraggerScript::HighlightPiece(Handle<Object> piece, Color colour) const {
    if (const PlateSolutionChecker* checker = CheckerOf(piece)) {
        const Handle<SpriteRenderer> renderer = checker->Renderer();
        // Only the tint changes, and the picture keeps its own alpha.
        renderer->SetColor(colour.WithAlpha(renderer->Alpha()));
    }
}

void PlatesDraggerScript::MovePieceUpSortingOrder(Handle<Object> piece) const {
    if (const PlateSolutionChecker* checker = CheckerOf(piece))
        checker->Renderer()->sortingOrder = sortingLayerDelta + DRAGGED_ORDER;
}

} // namespace veyla::puzzles

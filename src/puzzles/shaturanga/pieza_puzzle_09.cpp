/*
 * Draws a board piece for its kind and rotation, and turns pointer or gamepad input into calls on
 * the board controller. A piece holds just its index and looks; place, rotation and lock state are
 * read from the board's record, so that record must change before a redraw. Input runs as press,
 * drag once far enough, then release, and the gamepad drives the same three steps through the
 * piece. The rotation buttons and the bumpers both end in the controller's OnRotation.
 */
#include "puzzles/shaturanga/pieza_puzzle_09.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "puzzles/common/stick_carry.h"
#include "puzzles/shaturanga/controller_puzzle_09.h"

#include <cmath>

namespace veyla::puzzles {
namespace {

// Offsets added to a piece's base order. Base 10 gives shadow and background 10, border 11, frame
// 12, image 13 and highlight 14, so bases at least 5 apart keep two pieces from interleaving.
constexpr int SHADOW = 0;
constexpr int BORDER = 1;
constexpr int SELECTED = 2;
constexpr int IMAGE = 3;
constexpr int HIGHLIGHT = 4;

// The instance is dereferenced unchecked, so the controller must exist before a piece's state is
// read.
ControllerPuzzle09& Controller() {
    return *ControllerPuzzle09::instance;
}

} // namespace

const Piece& Pieces::Of(PiezaType09 type) const {
    switch (type) {
    case PiezaType09::PAWN:
        return pawnsImages;
    case PiezaType09::SHIP:
        return shipsImages;
    case PiezaType09::HORSE:
        return horsesImages;
    case PiezaType09::ELEPHANT:
        return elephantsImages;
    case PiezaType09::KING:
        return kingsImages;
    }
    // Reached only by a value outside the five kinds.
    return pawnsImages;
}

// Starts from an all-false square and copies only the overlap. With gridSize 3, a row of two cells
// leaves its third false, and a fourth row is ignored.
std::vector<std::vector<bool>> PieceData::GetCells() const {
    std::vector<std::vector<bool>> grid(gridSize, std::vector<bool>(gridSize));
    for (int i = 0; i < gridSize && i < std::ssize(cells); ++i)
        for (int j = 0; j < gridSize && j < std::ssize(cells.at(i).row); ++j)
            grid.at(i).at(j) = cells.at(i).row.at(j);
    return grid;
}

// Counts on the clipped grid, so a true cell beyond gridSize adds nothing.
int PieceData::GetCountActiveCells() const {
    int count = 0;
    for (const std::vector<bool>& column : GetCells())
        count += static_cast<int>(std::ranges::count(column, true));
    return count;
}

const PiezaState& PiezaPuzzle09::State() const {
    return Controller().Board().Pieza(index);
}

void PiezaPuzzle09::OnCreate() {
    // The border's sprite is still swapped later, but only the selection frame and the highlight
    // get their alpha back, in ShowSelected.
    for (const Handle<SpriteRenderer>& hidden :
         {parts.spBorder, parts.spBackground, parts.spBorderSelected, parts.spHighlightPieza})
        hidden->SetAlpha(0);
    borderSelectedoscillator = parts.spBorderSelected->GetObject().Get<SpriteAlphaOscillator>();
    borderSelectedoscillator->SetEnabled(false);
    const Handle<Collider> collider = GetObject().Get<Collider>();
    collider->pressed.Connect(this, [this] { OnPress(false); });
    collider->dragged.Connect(this, [this] { DoDragging(false); });
    // This check covers the collider's event only; the gamepad and the two-finger case reach
    // OnRelease directly.
    collider->released.Connect(this, [this] {
        if (!IsSuperLocked())
            OnRelease();
    });
}

void PiezaPuzzle09::OnUpdate() {
    // A second finger means a pinch: the piece lands before the zoom takes over.
    if (isMousePressed && Input::TouchCount() == 2)
        OnRelease();
}

Sprite PiezaPuzzle09::Border() const {
    switch (State().border) {
    case PiezaBorder::CORRECT:
        return parts.bordeCorrecto;
    case PiezaBorder::IN_ZONE:
        return parts.bordeIncorrecto;
    case PiezaBorder::OUT:
        return parts.bordeOut;
    }
    return {};
}

// The front view is a fallback: UpdateImage replaces it at once when the rotation is 0, 90, 180 or
// 270.
void PiezaPuzzle09::SetPiece(const Piece& set) {
    piece = set;
    SetImage(piece.front);
    UpdateImage();
}

void PiezaPuzzle09::SetHighlightPiece(const Piece& set) {
    highlightPiece = set;
    SetHighlightImage(set);
}

// The shadow takes the same sprite, so its outline follows each turn.
void PiezaPuzzle09::SetImage(Sprite sprite) {
    GetObject().Get<SpriteRenderer>()->SetSprite(sprite);
    parts.spSombraPieza->SetSprite(sprite);
}

// The horizontal scale is set outright to 1 or -1, so any other width is lost while the height is
// kept. A ship at 270 gets its left view at -1, and turning it to 0 restores 1. An angle off the
// quarter turns keeps the old sprite.
void PiezaPuzzle09::UpdateImage() {
    const bool right = IsLocked();
    float horizontal = 1;
    switch (currentRotation()) {
    case 0:
        SetImage(right ? piece.front_blocked : piece.front);
        break;
    case 90:
        SetImage(right ? piece.right_blocked : piece.right);
        break;
    case 180:
        SetImage(right ? piece.back_blocked : piece.back);
        break;
    case 270:
        SetImage(right ? piece.left_blocked : piece.left);
        // A pawn is drawn from both sides; the others are mirrored.
        horizontal = type() == PiezaType09::PAWN ? 1 : -1;
        break;
    default:
        break;
    }
    GetObject().SetScale({horizontal, GetObject().Scale().y});
}

// Uses the plain views even for a locked piece; another angle leaves the sprite as it was.
void PiezaPuzzle09::SetHighlightImage(const Piece& set) {
    switch (currentRotation()) {
    case 0:
        parts.spHighlightPieza->SetSprite(set.front);
        break;
    case 90:
        parts.spHighlightPieza->SetSprite(set.right);
        break;
    case 180:
        parts.spHighlightPieza->SetSprite(set.back);
        break;
    case 270:
        parts.spHighlightPieza->SetSprite(set.left);
        break;
    default:
        break;
    }
}

// UpdateImage picks the locked views from the board's record, so the board must mark the piece
// right before this call. The selection frame stays until UnSelectPieza.
void PiezaPuzzle09::LockPieza() {
    parts.spBorder->SetSprite(parts.bordeCorrecto);
    parts.spBackground->SetAlpha(0);
    parts.spHighlightPieza->SetAlpha(0);
    UpdateImage();
}

void PiezaPuzzle09::SetInZone() {
    parts.spBorder->SetSprite(parts.bordeIncorrecto);
}

void PiezaPuzzle09::SetOutOfZone() {
    parts.spBorder->SetSprite(parts.bordeOut);
}

void PiezaPuzzle09::SetCorrect() {
    Controller().MarkCorrect(index);
}

void PiezaPuzzle09::UnSelectPieza() {
    parts.spBorderSelected->SetAlpha(0);
    parts.spHighlightPieza->SetAlpha(0);
    borderSelectedoscillator->SetEnabled(false);
}

void PiezaPuzzle09::DoSortingOrder(int base) {
    parts.spSombraPieza->sortingOrder = base + SHADOW;
    parts.spBackground->sortingOrder = base + SHADOW;
    parts.spBorder->sortingOrder = base + BORDER;
    parts.spBorderSelected->sortingOrder = base + SELECTED;
    GetObject().Get<SpriteRenderer>()->sortingOrder = base + IMAGE;
    parts.spHighlightPieza->sortingOrder = base + HIGHLIGHT;
}

void PiezaPuzzle09::OnRollOver() {
    ShowSelected();
}

void PiezaPuzzle09::ShowSelected() {
    parts.spBorderSelected->SetAlpha(1);
    parts.spHighlightPieza->SetAlpha(1);
    borderSelectedoscillator->SetEnabled(true);
    // The piece may have turned since the highlight was last set, so its view is chosen again.
    UpdateHighLightImage();
}

// The two modes use different units, so points are comparable only within one mode.
Vec2 PiezaPuzzle09::PressPoint(bool fromGamepad) const {
    return fromGamepad ? GetObject().WorldPosition() : Input::PointerPosition();
}

void PiezaPuzzle09::TakePressValues(bool fromGamepad) {
    originalMousePosition = PressPoint(fromGamepad);
    // Keeps the grabbed spot under the pointer: with the piece at x 4 and the pointer at 3.5, the
    // offset is 0.5, and moving the pointer to 6 puts the piece at 6.5.
    offset = fromGamepad ? Vec2(0, 0) : GetObject().WorldPosition() - Camera::ScreenToWorld(Input::PointerPosition());
}

void PiezaPuzzle09::OnPress(bool fromGamepad) {
    // The pointer cannot take a super-locked piece, but the gamepad's focus may still rest on one
    // and select it.
    if (IsSuperLocked()) {
        if (!fromGamepad)
            return;
        ShowSelected();
    }
    isMousePressed = true;
    Controller().OnPiezaPressed(GetObject(), false);
    ShowSelected();
    // Each press has to cross the drag distance afresh.
    allowDrag = false;
    TakePressValues(fromGamepad);
}

void PiezaPuzzle09::DoDragging(bool fromGamepad) {
    // The pressed flag matters after a two-finger release: the finger may still be down, and its
    // further drags must not move the piece.
    if (IsLocked() || Input::TouchCount() == 2 || !isMousePressed)
        return;
    if (allowDrag) {
        // For the gamepad, the piece has already been moved by
        // GamepadShaturangaController::OnUpdate.
        if (!fromGamepad)
            GetObject().SetWorldPosition(Camera::ScreenToWorld(Input::PointerPosition()) + offset);
        return;
    }
    // A pointer going from (100, 100) to (109, 112) has moved exactly 15 and starts a drag; (108,
    // 112) is about 14.4 and does not. The gamepad's reach of 0 starts it on the first move.
    const float reach = fromGamepad ? 0 : MIN_DISTANCE;
    if (glm::distance(originalMousePosition, PressPoint(fromGamepad)) >= reach) {
        allowDrag = true;
        // Measured again from here, or the piece would jump by the distance already covered.
        TakePressValues(fromGamepad);
        Controller().OnPiezaStartDragging(*this);
    }
}

void PiezaPuzzle09::OnRelease() {
    // Clears the flag while testing it, so a second release of the same press does nothing.
    // allowDrag stays set until the next press, so IsDragging still tells the controller whether
    // this one became a drag.
    if (!std::exchange(isMousePressed, false))
        return;
    Controller().OnPiezaReleased(GetObject());
}

void RotateButtonPuzzle09::OnCreate() {
    sp = GetObject().Get<SpriteRenderer>();
    const Handle<Collider> collider = GetObject().Get<Collider>();
    // The turn happens on the press; the release only restores the picture.
    collider->pressed.Connect(this, [this] {
        sp->SetSprite(downImage);
        if (ControllerPuzzle09::instance)
            ControllerPuzzle09::instance->OnRotation(direction);
    });
    collider->released.Connect(this, [this] { sp->SetSprite(upImage); });
}

void RotateButtonPuzzle09::OnStart() {
    // Has to be read before the first press replaces the sprite.
    upImage = sp->GetSprite();
}

void GamepadShaturangaController::OnStart() {
    // A list filled beforehand is kept.
    if (ControllerPuzzle09::instance && piezas.empty())
        piezas = ControllerPuzzle09::instance->piezas();
    grabbedUsingGamepad = false;
}

void GamepadShaturangaController::OnUpdate() {
    const Handle<InputController> input = InputController::instance;
    if (!input || !ControllerPuzzle09::instance || PuzzleController::IsInputBlocked())
        return;
    if (input->WasPressedRightStick())
        MoveFocus();
    if (input->WasPressedInput(ControlType::Action1) && currentPieza) {
        grabbedUsingGamepad = true;
        piezaToDrag = &currentPieza->GetObject();
        currentPieza->GrabFromGamepad();
    }
    if (input->WasReleasedInput(ControlType::Action1) && piezaToDrag) {
        if (currentPieza)
            currentPieza->ReleaseFromGamepad();
        grabbedUsingGamepad = false;
    }
    // The bumpers turn the focused piece only while it is not being carried.
    if (currentPieza && !grabbedUsingGamepad) {
        if (input->WasReleasedInput(ControlType::LeftBumper))
            ControllerPuzzle09::instance->OnRotation(DIRECTION::CLOCKWISE);
        if (input->WasReleasedInput(ControlType::RightBumper))
            ControllerPuzzle09::instance->OnRotation(DIRECTION::COUNTER_CLOCKWISE);
    }
    if (grabbedUsingGamepad && input->IsPressedLeftStick() && currentPieza && !currentPieza->IsLocked()) {
        const Vec2 mapped = EllipticalDiscToSquare(input->GetDevice().Value(Stick::LEFT));
        Object& object = currentPieza->GetObject();
        // Each axis has its own speed, and Delta makes the step independent of the frame rate. If
        // PieceSpeed gave 4 at 0.5, that is 2 units a second, or 0.04 in a frame of 0.02 seconds.
        const Vec2 step{PieceSpeed(mapped.x) * mapped.x, PieceSpeed(mapped.y) * mapped.y};
        object.SetWorldPosition(object.WorldPosition() + step * Clock::Delta());
        currentPieza->MoveFromGamepad();
    }
}

// Without a focus, takes the first piece in the list that is not super-locked; otherwise searches
// around the focused one. Finding nothing leaves the focus alone.
void GamepadShaturangaController::MoveFocus() {
    Handle<PiezaPuzzle09> candidate;
    if (!currentPieza) {
        const auto free = std::ranges::find_if(piezas, [](const auto& pieza) { return !pieza->IsSuperLocked(); });
        if (free != piezas.end())
            candidate = *free;
    } else if (const auto* finder = GetObject().Get<LookForCollider2D>()) {
        Object& from = currentPieza->GetObject();
        if (Collider* found = finder->LookAroundForAPiece(&from, from.WorldPosition(), false))
            candidate = found->GetObject().Get<PiezaPuzzle09>();
    }
    if (!candidate)
        return;
    // The old piece is released before the new one is pressed, so the controller gets the two in
    // order.
    if (currentPieza)
        currentPieza->ReleaseFromGamepad();
    currentPieza = candidate;
    // Focusing counts as a press and so selects the piece, but the left stick moves it only after
    // Action1.
    currentPieza->GrabFromGamepad();
}

void GamepadShaturangaController::OnQuadrantComplete() {
    if (currentPieza)
        currentPieza->ReleaseFromGamepad();
    // With no focus left, the next MoveFocus starts again from the list.
    currentPieza = {};
}

} // namespace veyla::puzzles

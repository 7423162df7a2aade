#pragma once

#include "engine/core/component.h"
#include "puzzles/common/stick_carry.h"
#include "puzzles/plates/plate_rules.h"

#include <string>

namespace veyla {
class LookForCollider2D;
}

namespace veyla::puzzles {

class PlatesGameController;

/// Moves the pieces of the saucer: by the pointer, or by the pad, whose right stick moves the focus from piece to
/// piece while the bottom button holds the focused one and the left stick carries it.
class PlatesDraggerScript : public Component {
public:
    static constexpr float minPieceSpeed = MIN_PIECE_SPEED;  // NOLINT(readability-identifier-naming)
    static constexpr float maxPieceSpeed = MAX_PIECE_SPEED;  // NOLINT(readability-identifier-naming)
    static constexpr float stickThreshold = STICK_THRESHOLD; // NOLINT(readability-identifier-naming)
    static constexpr int DRAGGED_ORDER = 100;
    static constexpr int PICK_SOUNDS = 6;
    static constexpr float DROP_PITCH = 0.9f;

    /// Input counts only while it is set.
    bool allowDrag = false;
    /// Casts the pad's search again in every frame in which the right stick is held, to show its rays.
    bool debugRayTrace = false;

    void MovePlates();
    void GrabPiece(Handle<Object> piece, bool isFromMouse);
    void UnGrabPiece(Handle<Object> piece);
    void HighlightPiece(Handle<Object> piece, Color colour) const;
    void MovePieceUpSortingOrder(Handle<Object> piece) const;
    /// The mapping of the left stick onto the square.
    static Vec2 ellipticalDiscToSquare(float u, float v); // NOLINT(readability-identifier-naming)

    Handle<Object> PieceDragged() const { return plateToDrag; }
    Handle<Object> FocusedPiece() const { return currentFocusedPiece; }
    Color FocusColor() const { return focusColor; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void MoveFocus();
    void Focus(Handle<Object> piece);
    /// A piece of the saucer, not yet placed, at random.
    Handle<Object> AnyLoosePiece() const;
    /// The topmost loose piece under the pointer.
    Handle<Object> PieceAtPointer() const;
    void CarryByStick();

    float xPosition = 0;
    float yPosition = 0;
    Vec2 offset{0, 0};
    Handle<Object> plateToDrag;
    int sortingLayerDelta = 0;
    std::string currentPickSound;
    Handle<Object> currentFocusedPiece;
    bool grabbedUsingGamepad = false;
    Handle<LookForCollider2D> lookForCollider2D;
    Color focusColor = PlateFor(PLATE_WITHOUT_STORY).focusColor;
    Color grabColor = PlateFor(PLATE_WITHOUT_STORY).grabColor;
    Color unselectColor = WHITE;
};

} // namespace veyla::puzzles

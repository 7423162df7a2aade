#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "puzzles/common/stick_carry.h"

namespace veyla {
class LookForCollider2D;
}

namespace veyla::puzzles {

class FotoGameController;

/// Moves and turns the slices of the photo: the pointer drags a slice and a tap turns it; on the pad the right stick
/// moves the focus from slice to slice, the bottom button holds the focused one, the left stick carries it and the
/// bumpers turn it.
class FotoDraggerScript : public Singleton<FotoDraggerScript> {
public:
    static constexpr float minPieceSpeed = MIN_PIECE_SPEED;  // NOLINT(readability-identifier-naming)
    static constexpr float maxPieceSpeed = MAX_PIECE_SPEED;  // NOLINT(readability-identifier-naming)
    static constexpr float stickThreshold = STICK_THRESHOLD; // NOLINT(readability-identifier-naming)
    static constexpr int numLayersToIncrease = 2;            // NOLINT(readability-identifier-naming)
    static constexpr int DRAGGED_ORDER = 100;
    static constexpr float QUARTER_TURN = 90;
    static constexpr int PICK_SOUNDS = 4;
    static constexpr const char* PICK_SOUND = "foto_pick_";

    static constexpr Color focusColor = Color::Hex(0x96FAFF);    // NOLINT(readability-identifier-naming)
    static constexpr Color grabColor = Color::Hex(0x58FAFF);     // NOLINT(readability-identifier-naming)
    static constexpr Color unselectColor = Color::Hex(0xFFFFFF); // NOLINT(readability-identifier-naming)

    explicit FotoDraggerScript(LayerMask layerMask) : layerMask(layerMask) {}

    bool isPlateDragging() const { return static_cast<bool>(plateToDrag); } // NOLINT(readability-identifier-naming)
    void MovePlates();
    void GrabPiece(Handle<Object> slice);
    void UnGrabPiece(Handle<Object> slice);
    void DoRotatePiece(Handle<Object> slice, bool toRight);
    void HighlightPiece(Handle<Object> slice, Color colour) const;
    void MovePieceUpSortingOrder(Handle<Object> slice) const;
    /// The mapping of the left stick onto the square.
    static Vec2 ellipticalDiscToSquare(float u, float v); // NOLINT(readability-identifier-naming)

    Handle<Object> PieceDragged() const { return plateToDrag; }
    Handle<Object> FocusedPiece() const { return currentFocusedPiece; }
    bool GrabbedUsingGamepad() const { return grabbedUsingGamepad; }
    int SortingLayerDelta() const { return sortingLayerDelta; }
    float MinDistanceToRotate() const { return minDistanceToRotate; }

    /// Input counts only while it is set.
    bool allowDrag = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    void MoveFocus();
    /// A slice that can still be taken, at random.
    Handle<Object> AnyFreeSlice() const;
    /// The topmost slice under the pointer that bears the tag.
    Handle<Object> SliceAtPointer() const;
    void CarryByStick();
    void FollowPointer();

    Handle<FotoGameController> gameController;
    float xPosition = 0;
    float yPosition = 0;
    LayerMask layerMask;
    Vec2 offset{0, 0};
    Handle<Object> plateToDrag;
    int sortingLayerDelta = 0;
    Handle<Object> currentFocusedPiece;
    bool grabbedUsingGamepad = false;
    Handle<LookForCollider2D> lookForCollider2D;
    Vec2 initialTouchPosition{0, 0};
    Vec2 finalTouchPosition{0, 0};
    float minDistanceToRotate = 1;
    float safeDistanceWidth = 0;
    float safeDistanceHeight = 0;
};

} // namespace veyla::puzzles

#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "puzzles/plates/position_pieces.h"

namespace veyla {
class Collider;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

/// A slice of the photo: its own renderer is the slice's seam, its first child the picture and its second the
/// overlay of a loose slice. It knows its place, and is drawn onto it when it is let go near enough and upright.
class FotoSolutionChecker : public Component, public SelfPlacedPiece {
public:
    static constexpr const char* DRAGGABLE_TAG = "Draggable";
    /// World units a second.
    static constexpr float K_SPEED = 100;
    /// In art pixels.
    static constexpr float K_BASE_DISTANCE_THRESHOLD = 5;
    static constexpr int SOLVED_ORDER = -50;
    /// The replay's flight home, in seconds.
    static constexpr float AUTOMATIC_SECONDS = 1;
    /// How far from upright a placed slice may be, in degrees.
    static constexpr float UPRIGHT_TOLERANCE = 1;

    FotoSolutionChecker(bool isBlocked, int id) : isBlocked(isBlocked), ID(id) {}

    void StoreSolutionPosition() override;
    bool IsBlocked() const override { return isBlocked; }
    void MoveToSolutionBlockedPiece() override { MoveToSolution(); }

    /// Near enough and upright: then it is drawn onto its place.
    bool CheckSolution();
    void MoveToSolution();
    void MoveToSolutionAutomatic(float delay, bool doCallback);
    void ShowSolvedSprite();

    /// The picture's turn, in degrees from 0 up to 360.
    float Turn() const;
    /// Turns the picture and the overlay together.
    void SetTurn(float degrees);
    /// Where its place lies now, in the world: the board may have zoomed or panned.
    Vec2 SolutionPosition() const;
    float DistanceThreshold() const { return currentDistanceThreshold; }
    bool IsPlaced() const { return isPlaced; }
    Handle<Object> Overlay() const { return overlayGO; }
    Handle<SpriteRenderer> OverlayRenderer() const { return overlayChild; }

    bool isBlocked;
    int ID;
    Handle<Collider> myCollider;
    Handle<SpriteRenderer> mySpriteRenderer;
    Handle<Object> childGO;
    Handle<SpriteRenderer> spriteChild;

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<Object> overlayGO;
    Handle<SpriteRenderer> overlayChild;
    /// In its parent's units, so that it holds through a zoom.
    Vec2 solutionPosition{0, 0};
    float currentDistanceThreshold = K_BASE_DISTANCE_THRESHOLD;
    bool isPlaced = false;
    Tween moveTween;
};

} // namespace veyla::puzzles

#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace veyla {
class Collider;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

/// A piece of a saucer, which knows its place and glides into it when it is let go near enough.
class PlateSolutionChecker : public Component {
public:
    static constexpr const char* DRAGGABLE_TAG = "Draggable";
    /// World units a second.
    static constexpr float K_SPEED = 100;
    /// In art pixels.
    static constexpr float K_BASE_DISTANCE_THRESHOLD = 5;
    static constexpr int SOLVED_ORDER = -50;

    /// The piece shows `sprite`, which may lie on a child.
    PlateSolutionChecker(Handle<Object> solutionTransform, Handle<SpriteRenderer> sprite, Sprite solvedSprite)
        : solutionTransform(solutionTransform), mySpriteRenderer(sprite), solvedSprite(solvedSprite) {}

    /// Whether the piece lies nearer its place than the threshold.
    bool CheckSolution() const;
    /// It can no longer be taken, and glides home.
    void MoveToSolution();
    void ShowSolvedSprite();

    bool IsSolved() const { return isSolved; }
    Handle<SpriteRenderer> Renderer() const { return mySpriteRenderer; }
    Vec2 SolutionPosition() const;
    float DistanceThreshold() const { return currentDistanceThreshold; }

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<Object> solutionTransform;
    Handle<SpriteRenderer> mySpriteRenderer;
    Sprite solvedSprite;
    Handle<Collider> myCollider;
    float currentDistanceThreshold = 0;
    bool isSolved = false;
};

} // namespace veyla::puzzles

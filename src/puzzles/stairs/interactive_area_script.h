#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "puzzles/stairs/stairs_types.h"

namespace veyla {
class Collider;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles::Puzzle5 {

/// One place where a foot can go in a step. Its parent object is switched on to offer it, and off to take it away.
class InteractiveAreaScript : public Component {
public:
    static constexpr Color OBSTACLE_COLOR{1, 0, 0, 1};

    InteractiveAreaScript(LegPosition legPosition, SpriteRenderer& areaSprite, SpriteRenderer& resultSprite,
                          Collider& collider);

    void MarkAsObstacle();
    void ResetArea();
    void Show();
    void Hide();
    void ShowDisabled() { Hide(); }
    void UpdateImageByObstacle();

    LegPosition legPosition;
    Handle<SpriteRenderer> areaSprite;
    Handle<SpriteRenderer> resultSprite;
    bool isObstacle = false;
    Color activeColor;

private:
    void OnCreate() override;
    /// Whenever it is offered again it starts clean.
    void OnEnable() override { ResetArea(); }
    void OnPressed();

    Handle<Collider> collider;
};

} // namespace veyla::puzzles::Puzzle5

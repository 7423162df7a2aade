#pragma once

#include "engine/core/component.h"
#include "puzzles/blocks/blocks_grid.h"

namespace veyla {
class SpriteRenderer;
}

namespace veyla::puzzles {

/// A block of the box, which the pointer grabs, drags and lets go; the controller keeps it to free cells.
class InteractiveBlock : public Component {
public:
    using BlockType = puzzles::BlockType;

    /// How long it takes to fade in.
    static constexpr float SPEED = 1;

    InteractiveBlock(int id, int numWidthBlocks, int numHeightBlocks, BlockType type, bool isKey)
        : id(id), numWidthBlocks(numWidthBlocks), numHeightBlocks(numHeightBlocks), type(type), isKey(isKey) {}

    void DoOnMouseDown(bool isGamepadController);
    void DoOnMouseUp(bool isFromGamepad);
    /// Stops its slide where it is.
    void ClearTween();
    /// Slides there along its axis, in the controller's time and with its easing.
    void MoveLocalX(float nextX);
    void MoveLocalY(float nextY);
    void Show();
    static void SetAlpha(const Handle<SpriteRenderer>& sprite, float alpha);

    BlockShape Shape() const { return {id, numWidthBlocks, numHeightBlocks, type, isKey}; }
    Handle<SpriteRenderer> Sprite() const { return sp; }
    bool IsSliding() const { return slide.IsActive(); }

    const int id;
    const int numWidthBlocks;
    const int numHeightBlocks;
    const BlockType type;
    const bool isKey;

private:
    void OnCreate() override;

    Handle<SpriteRenderer> sp;
    Tween slide;
};

} // namespace veyla::puzzles

/*
 * Turns pointer events on a block's collider into calls to the controller, and carries out the
 * slides and the fade that the controller asks for. The pad enters through the same DoOnMouseDown
 * and DoOnMouseUp, told apart by their flag. The rules of movement stay in the controller.
 */
#include "puzzles/blocks/interactive_block.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/blocks/puzzle_blocks_controller.h"

namespace veyla::puzzles {

void InteractiveBlock::OnCreate() {
    sp = GetObject().Get<SpriteRenderer>();
    // Blocks come in by fading.
    SetAlpha(sp, 0);
    if (Collider* collider = GetObject().Get<Collider>()) {
        collider->pressed.Connect(this, [this] { DoOnMouseDown(false); });
        collider->dragged.Connect(this, [] {
            if (PuzzleBlocksController::instance)
                PuzzleBlocksController::instance->MouseIsDragging();
        });
        collider->released.Connect(this, [this] { DoOnMouseUp(false); });
    }
}

void InteractiveBlock::DoOnMouseDown(bool isGamepadController) {
    // A slide still running would go on moving the block against the drag.
    ClearTween();
    if (PuzzleBlocksController::instance)
        PuzzleBlocksController::instance->OnBrickMouseDown(&GetObject(), id, numWidthBlocks, numHeightBlocks, type,
                                                           isKey, isGamepadController);
}

void InteractiveBlock::DoOnMouseUp(bool isFromGamepad) {
    if (PuzzleBlocksController::instance)
        PuzzleBlocksController::instance->OnBrickMouseUp(isFromGamepad, &GetObject());
}

void InteractiveBlock::ClearTween() {
    slide.Kill();
}

// The old slide ends first, so that two never drive the block at once. The easing is read at this
// moment, so the controller must set it before the call.
void InteractiveBlock::MoveLocalX(float nextX) {
    slide.Kill();
    slide = MoveXTo(&GetObject(), nextX, PuzzleBlocksController::SPEED).Eased(PuzzleBlocksController::currentEase);
}

void InteractiveBlock::MoveLocalY(float nextY) {
    slide.Kill();
    slide = MoveYTo(&GetObject(), nextY, PuzzleBlocksController::SPEED).Eased(PuzzleBlocksController::currentEase);
}

// The time here is the block's own SPEED, not the controller's, which the slides use.
void InteractiveBlock::Show() {
    if (sp)
        FadeTo(sp, 1, SPEED);
}

void InteractiveBlock::SetAlpha(const Handle<SpriteRenderer>& sprite, float alpha) {
    PuzzleBlocksController::SetAlpha(sprite, alpha);
}

} // namespace veyla::puzzles

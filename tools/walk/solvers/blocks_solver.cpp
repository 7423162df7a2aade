/*
 * Plays one move of the sliding blocks puzzle per call. The solver runs afresh on the present
 * layout and its first move alone is carried out, so a block that ended up elsewhere cannot spoil
 * a stored plan. The move goes to a mouse drag or to the gamepad, which first brings the focus to
 * the block and then steers it. False means that no move was made.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/blocks/interactive_block.h"
#include "puzzles/blocks/puzzle_blocks_controller.h"
#include "walk/solvers/solvers.h"
#include "walk/walker.h"

#include <algorithm>

namespace veyla::walk {
namespace {

using puzzles::BlockMove;
using puzzles::BlocksGrid;
using puzzles::BlockShape;
using puzzles::InteractiveBlock;
using puzzles::PuzzleBlocksController;

constexpr double DRAG_SECONDS = 0.4;
constexpr int MOST_FOCUS_PUSHES = 200;
constexpr double PUSH_SECONDS = 30;
/// In the box's units: the stick lets go this near to the cell, and the release snaps it there.
constexpr float NEAR_ENOUGH = 3;

const PuzzleBlocksController& Puzzle() {
    return *PuzzleBlocksController::instance;
}

Handle<InteractiveBlock> BlockWithId(int id) {
    for (const Handle<InteractiveBlock>& block : Puzzle().LevelBlocks())
        if (block->id == id)
            return block;
    return {};
}

std::optional<BlockMove> NextMove() {
    std::vector<BlockShape> shapes;
    for (const Handle<InteractiveBlock>& block : Puzzle().LevelBlocks())
        shapes.push_back(block->Shape());
    // An empty list of moves is treated like no solution, since front() needs an element.
    const auto moves = puzzles::SolveBlocks(shapes, Puzzle().Grid().Positions());
    if (!moves || moves->empty())
        return std::nullopt;
    return moves->front();
}

Vec2 Centre(const Handle<InteractiveBlock>& block) {
    return block->Sprite()->WorldBounds().Centre();
}

/// How far the block has still to go, in the box's units.
Vec2 ToGo(const Handle<InteractiveBlock>& block, const BlockMove& move) {
    return BlocksGrid::CellPosition(move.to) - block->GetObject().LocalPosition();
}

void SlideByMouse(Walker& walker, const Handle<InteractiveBlock>& block, const BlockMove& move) {
    const Vec2 from = Centre(block);
    // The way is in the box's units and the centre in world units, so the way is scaled first: 16
    // units at a scale of 3 move the pointer 48 in the world.
    const Vec2 to = from + ToGo(block, move) * static_cast<float>(PerfectPixel::Scale());
    walker.Press(Camera::WorldToScreen(from));
    walker.Move(Camera::WorldToScreen(to), DRAG_SECONDS);
    walker.Release();
}

bool IsFocused(const Handle<InteractiveBlock>& block) {
    return Puzzle().CurrentFocusedPiece() == block;
}

void FocusOn(Walker& walker, const Handle<InteractiveBlock>& block) {
    FocusByRightStick(
        walker, [&] { return IsFocused(block); },
        [&]() -> FocusState {
            // With nothing focused there is no direction to measure, so a push to the right is
            // asked for.
            const Handle<InteractiveBlock> focused = Puzzle().CurrentFocusedPiece();
            if (!focused)
                return {"", {1, 0}};
            return {std::to_string(focused->id), Centre(block) - Centre(focused)};
        },
        MOST_FOCUS_PUSHES, "block " + std::to_string(block->id));
}

void SlideByGamepad(Walker& walker, const Handle<InteractiveBlock>& block, const BlockMove& move) {
    FocusOn(walker, block);
    walker.SetControl(ControlType::Action1, 1);
    walker.Frame();
    walker.Require(
        [&] {
            // Measured anew at each check, so the stick keeps pointing at the cell as the block
            // moves. The near test comes first, as a way of zero length cannot be normalized.
            const Vec2 way = ToGo(block, move);
            if (glm::length(way) < NEAR_ENOUGH)
                return true;
            walker.SetStick(Stick::LEFT, glm::normalize(way));
            return false;
        },
        PUSH_SECONDS, "the block has not been pushed to its cell");
    // The stick is centred before the button goes up, so the block is not still being pushed when
    // it is let go.
    walker.SetStick(Stick::LEFT, {0, 0});
    walker.SetControl(ControlType::Action1, 0);
    walker.Frame();
}

} // namespace

// Puzzle() dereferences the instance, so the test for it must stay first.
bool MoveBlocks(Walker& walker, bool byGamepad) {
    if (!PuzzleBlocksController::instance || Puzzle().IsLocked() || (byGamepad && Puzzle().IsLevelTransitioning()) ||
        Puzzle().CurrentSelectedBlock())
        return false;
    const std::optional<BlockMove> move = NextMove();
    if (!move)
        return false;
    const Handle<InteractiveBlock> block = BlockWithId(move->id);
    if (!block || block->IsSliding())
        return false;
    (byGamepad ? SlideByGamepad : SlideByMouse)(walker, block, *move);
    return true;
}

} // namespace veyla::walk

/*
 * Runs the levels of the block puzzle, from laying out the blocks to reporting the win. A press
 * stores the block and its limits, drags move it within them, and the release snaps it through the
 * grid and starts its slide. Pointer and pad share this path and the one selected block, but the
 * pad also keeps a focused block, which it grabs. A winning release locks the box and sets timers;
 * OnWin then sets up the next level or ends the puzzle. Initialization has to run before any of
 * this, as it fills in the levels.
 */
#include "puzzles/blocks/puzzle_blocks_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/general_audio_holder.h"
#include "framework/input/input_controller.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/perfect_pixel.h"
#include "puzzles/blocks/interactive_block.h"

namespace veyla::puzzles {
namespace {

constexpr const char* METAL_SLIDE_SOUND = "puzzle_blocks_metal_slide";
constexpr SoundFamily WOOD_SLIDE_SOUNDS{"puzzle_blocks_wood_slide_", 2};
constexpr const char* METAL_CLING_SOUND = "puzzle_blocks_metal_cling";
constexpr float DRAG_DEPTH = 1;

float PixelScale() {
    return static_cast<float>(PerfectPixel::Scale());
}

Handle<InteractiveBlock> BlockOf(const Handle<Object>& object) {
    return object ? object->Get<InteractiveBlock>() : nullptr;
}

} // namespace

// The level is read through this->parts because the parameter of the same name has been moved from
// by then; the member parts must therefore be initialized before currentLevel.
PuzzleBlocksController::PuzzleBlocksController(BlocksParts parts)
    : Singleton(PUZZLE_ID), parts(std::move(parts)), currentLevel(this->parts.currentLevel) {}

void PuzzleBlocksController::Initialization() {
    levels = parts.levels;
    winAreaSprite = parts.winArea ? parts.winArea->Get<SpriteRenderer>() : nullptr;
    isLocked = false;
    isLevelTransitioning = false;
    totalLevels = static_cast<int>(levels.size());
    currentEase = Ease::OUT_QUINT;
    // Beside the key's row, a unit above its top edge.
    dragginHelperPosition = {BlocksGrid::blockSize * BlocksGrid::winPosition.i,
                             1 - BlocksGrid::blockSize * BlocksGrid::winPosition.j, 1};
    // With cells of 20 units and the exit at (6, 2), this is (120, -39) at depth 1. Drags later
    // overwrite the helper position, so the exit is placed now.
    if (parts.winArea) {
        parts.winArea->SetLocalPosition({dragginHelperPosition.x, dragginHelperPosition.y});
        parts.winArea->SetDepth(dragginHelperPosition.z);
    }
    CenterHolder();
    SetupLevel();
    lookForCollider2D = GetObject().Get<LookForCollider2D>();
}

// Only the first enabling resets the input; later ones leave it alone.
void PuzzleBlocksController::OnEnable() {
    if (!std::exchange(wasEnabled, true) && InputController::instance)
        InputController::instance->Reset();
}

void PuzzleBlocksController::CenterHolder() {
    if (!parts.holder)
        return;
    const float s = PixelScale();
    const auto size = static_cast<float>(BlocksGrid::blockSize);
    // The box is 120 units high, so starting 60 above zero centres it vertically. It spans -75 to
    // 45 across, a little left of the centre.
    parts.holder->SetWorldPosition({-3.75f * size * s, 3 * size * s});
}

// Levels count from 1, so a number outside the list, such as the one after the last win, gives no
// blocks.
std::vector<Handle<InteractiveBlock>> PuzzleBlocksController::LevelBlocks() const {
    std::vector<Handle<InteractiveBlock>> blocks;
    if (currentLevel < 1 || currentLevel > totalLevels)
        return blocks;
    for (const Handle<Object>& object : levels.at(currentLevel - 1).blocks)
        if (const Handle<InteractiveBlock> block = BlockOf(object))
            blocks.push_back(block);
    return blocks;
}

void PuzzleBlocksController::SetupLevel() {
    // Handles from the level before must go, or a late release would be recorded in the new grid.
    currentFocusedPiece = {};
    currentSelectedBlock = {};
    for (const Handle<SpriteRenderer>& sprite : {winAreaSprite, parts.blocksBackgroundSprite}) {
        if (!sprite)
            continue;
        SetAlpha(sprite, 0);
        FadeTo(sprite, 1, SHOW_SPEED);
    }
    // This flag holds back HandleInput until the fade ends; presses on a block are checked against
    // isLocked instead.
    isLevelTransitioning = true;
    After(SHOW_SPEED, &PuzzleBlocksController::FinishLevelTransitioning);

    const Levels& level = levels.at(currentLevel - 1);
    if (level.levelHolder)
        level.levelHolder->SetActive(true);
    isLocked = false;
    currentEase = Ease::OUT_QUINT;

    const std::vector<Handle<InteractiveBlock>> blocks = LevelBlocks();
    totalBlocks = static_cast<int>(blocks.size());
    // The grid is sized by the number of blocks, and each id is an index into it, so the ids of a
    // level must run from 0 without gaps.
    grid.Clear(totalBlocks);
    for (const Handle<InteractiveBlock>& block : blocks) {
        // Place returns the exact corner of the cell, which removes any small offset the block had
        // in the scene.
        const Vec2 cell = grid.Place(block->Shape(), Local(&block->GetObject()));
        block->GetObject().SetLocalPosition(cell);
        block->Show();
    }

    const Handle<SpriteRenderer>& background = parts.bigBackgroundSpriteRenderer;
    // The first level keeps the background that the scene was built with.
    if (background && (currentLevel == 2 || currentLevel == 3)) {
        background->SetSprite(currentLevel == 2 ? parts.backgroundLevel2 : parts.backgroundLevel3);
        SetAlpha(background, 0);
        FadeTo(background, 1, SHOW_SPEED);
    }
}

Vec2 PuzzleBlocksController::Local(const Handle<Object>& block) const {
    return block ? block->LocalPosition() : Vec2{0, 0};
}

void PuzzleBlocksController::OnBrickMouseDown(Handle<Object> interactiveBlock, int id, int numBlocksWidth,
                                              int numBlocksHeight, BlockType type, bool isKey,
                                              bool isGamepadController) {
    if (isLocked || !interactiveBlock || id < 0 || id >= totalBlocks)
        return;
    this->numBlocksWidth = numBlocksWidth;
    this->numBlocksHeight = numBlocksHeight;
    currentType = type;
    currentBlockID = id;
    this->isKey = isKey;
    currentSelectedBlock = interactiveBlock;
    const Vec2 pointer = Physics::PointerInWorld();
    originalMouseClickPosition = {pointer.x, pointer.y, 0};
    const Vec2 local = Local(interactiveBlock);
    originalPosition = {local.x, local.y, interactiveBlock->Depth()};
    // The limits hold for the whole drag. The grid records where a block will end as soon as it is
    // let go, so they are right even while a neighbour is still sliding.
    range = grid.RangeOf({id, numBlocksWidth, numBlocksHeight, type, isKey});

    // The old focus is cleared before the grab colour is set, as both may be the same block.
    if (currentFocusedPiece)
        HighlightPiece(&currentFocusedPiece->GetObject(), unselectColor);
    if (isGamepadController)
        HighlightPiece(interactiveBlock, grabColor);
    currentFocusedPiece = BlockOf(interactiveBlock);
}

void PuzzleBlocksController::MouseIsDragging() {
    if (!currentSelectedBlock)
        return;
    const Vec2 pointer = Physics::PointerInWorld();
    // The offset is measured from the point of the grab, not from the last event, and is divided
    // by the scale to turn world units into local ones: at a scale of 4, 80 world units move a
    // block by 20, one cell.
    const Vec3 delta = (Vec3(pointer.x, pointer.y, 0) - originalMouseClickPosition) / PixelScale();
    OnBrickDrag(originalPosition, delta);
}

// The pointer passes the grab position with the whole offset, the pad the current position with
// one frame's step; the clamp treats both alike.
void PuzzleBlocksController::OnBrickDrag(Vec3 from, Vec3 delta) {
    if (isLocked || !currentSelectedBlock)
        return;
    const BlockShape shape{currentBlockID, numBlocksWidth, numBlocksHeight, currentType, isKey};
    const Vec2 to = BlocksGrid::Clamp(shape, range, {from.x, from.y}, {delta.x, delta.y});
    dragginHelperPosition = {to.x, to.y, DRAG_DEPTH};
    currentSelectedBlock->SetLocalPosition(to);
    currentSelectedBlock->SetDepth(DRAG_DEPTH);
}

void PuzzleBlocksController::OnBrickMouseUp(bool isFromGamepad, Handle<Object> block) {
    // Only the block that was grabbed, once: a stray release would record a block of another level, or one twice.
    if (isLocked || !currentSelectedBlock || (block && block != currentSelectedBlock))
        return;
    // The selection is emptied here, so a second release finds nothing to do.
    const Handle<Object> released = std::exchange(currentSelectedBlock, {});
    const BlockShape shape{currentBlockID, numBlocksWidth, numBlocksHeight, currentType, isKey};
    const BlocksGrid::Release release = grid.LetGo(shape, Local(released));

    if (released->Name().find("key") != std::string::npos)
        PlaySoundFX(METAL_SLIDE_SOUND);
    else
        PlaySoundFX(WOOD_SLIDE_SOUNDS.Pick());

    if (release.isWin) {
        // The lock refuses further presses, drags and releases until SetupLevel lifts it; after
        // the last level it stays.
        isLocked = true;
        isLevelTransitioning = true;
        // This must come before the slide below, which takes its easing when it starts. SetupLevel
        // puts the usual one back.
        currentEase = Ease::IN_OUT_CIRC;
        After(WIN_SPEED, &PuzzleBlocksController::OnWin);
        After(CLING_DELAY, &PuzzleBlocksController::DoMetalCling);
    }
    if (const Handle<InteractiveBlock> moving = BlockOf(released)) {
        if (currentType == BlockType::HORIZONTAL)
            moving->MoveLocalX(release.target.x);
        else
            moving->MoveLocalY(release.target.y);
    }
    if (isFromGamepad && currentFocusedPiece)
        HighlightPiece(&currentFocusedPiece->GetObject(), focusColor);
}

void PuzzleBlocksController::HandleInput() {
    if (isLevelTransitioning || !InputController::instance)
        return;
    const InputController& input = *InputController::instance;
    if (input.WasPressedRightStick())
        FocusNext();

    if (input.WasPressedInput(ControlType::Action1) && currentFocusedPiece) {
        grabbedUsingGamepad = true;
        currentFocusedPiece->DoOnMouseDown(true);
    } else if (input.WasReleasedInput(ControlType::Action1) && currentFocusedPiece) {
        currentFocusedPiece->DoOnMouseUp(true);
        // The release may have returned early, without clearing the selection; the pad must not go
        // on moving the block after the button is up.
        currentSelectedBlock = {};
    }

    if (currentSelectedBlock && grabbedUsingGamepad && input.IsPressedLeftStick()) {
        const Vec2 stick = input.GetDevice().Value(Stick::LEFT) * pieceSpeed * Clock::Delta();
        const Vec2 at = Local(currentSelectedBlock);
        // Each step starts from the clamped position, so pushing against an obstacle builds up no
        // offset, and the block leaves it as soon as the stick turns back.
        OnBrickDrag({at.x, at.y, currentSelectedBlock->Depth()}, {stick.x, stick.y, 0});
    }
}

void PuzzleBlocksController::FocusNext() {
    if (!currentFocusedPiece) {
        const std::vector<Handle<InteractiveBlock>> blocks = LevelBlocks();
        // The levels list the key first, so the focus begins on it.
        if (!blocks.empty())
            Focus(blocks.front());
        return;
    }
    if (!lookForCollider2D || !currentFocusedPiece->Sprite())
        return;
    const Vec2 centre = currentFocusedPiece->Sprite()->WorldBounds().Centre();
    // If nothing is found, or what is found is not a block, the focus stays where it is.
    if (const Collider* found =
            lookForCollider2D->LookAroundForAPiece(&currentFocusedPiece->GetObject(), centre, false))
        Focus(BlockOf(&found->GetObject()));
}

void PuzzleBlocksController::Focus(const Handle<InteractiveBlock>& candidate) {
    if (!candidate)
        return;
    if (currentFocusedPiece)
        HighlightPiece(&currentFocusedPiece->GetObject(), unselectColor);
    HighlightPiece(&candidate->GetObject(), focusColor);
    currentFocusedPiece = candidate;
}

void PuzzleBlocksController::OnWin() {
    ++currentLevel;
    if (currentLevel > totalLevels) {
        DoWin();
        return;
    }
    // The number has already gone up: after level 1 it is 2, so index 0 is the level just
    // finished. The last level never gets here, and its holder stays active.
    if (const Handle<Object>& finished = levels.at(currentLevel - 2).levelHolder)
        finished->SetActive(false);
    SetupLevel();
}

void PuzzleBlocksController::DoWin() {
    PlaySoundFX(WIN_SOUND);
    SetDelayedPuzzleWin(REPORT_DELAY);
}

void PuzzleBlocksController::DoMetalCling() {
    PlaySoundFX(METAL_CLING_SOUND);
}

void PuzzleBlocksController::PlaySoundFX(const std::string& soundID) {
    PlaySoundFx(soundID);
}

void PuzzleBlocksController::SetAlpha(const Handle<SpriteRenderer>& sprite, float alpha) {
    if (sprite)
        sprite->SetAlpha(alpha);
}

// Only the colour changes; the sprite's present alpha is kept, so a block that is still fading in
// does not jump to full opacity.
void PuzzleBlocksController::HighlightPiece(const Handle<Object>& piece, Color colour) {
    if (const Handle<InteractiveBlock> block = BlockOf(piece))
        if (const Handle<SpriteRenderer> sprite = block->Sprite())
            sprite->SetColor(colour.WithAlpha(sprite->Alpha()));
}

// The colour goes back before the handle is dropped. With no focus left, the next FocusNext starts
// again from the level's first block.
void PuzzleBlocksController::RemoveCurrentFocus() {
    if (currentFocusedPiece)
        HighlightPiece(&currentFocusedPiece->GetObject(), unselectColor);
    currentFocusedPiece = {};
}

} // namespace veyla::puzzles

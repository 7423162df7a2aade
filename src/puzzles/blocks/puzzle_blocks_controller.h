#pragma once

#include "engine/render/sprite.h"
#include "puzzles/blocks/blocks_grid.h"
#include "puzzles/common/puzzle_controller.h"

#include <string>
#include <vector>

namespace veyla {
class LookForCollider2D;
class SpriteRenderer;
} // namespace veyla

namespace veyla::puzzles {

class InteractiveBlock;

/// What the scene sets on the box.
struct BlocksParts {
    struct Levels {
        std::vector<Handle<Object>> blocks;
        Handle<Object> levelHolder;
    };

    std::vector<Levels> levels;
    Handle<Object> holder;
    Handle<Object> winArea;
    Handle<SpriteRenderer> bigBackgroundSpriteRenderer;
    Sprite backgroundLevel2;
    Sprite backgroundLevel3;
    Handle<SpriteRenderer> blocksBackgroundSprite;
    int currentLevel = 1;
};

/// The box of sliding blocks: three levels in a row, each ended by letting the metal key go against the box's right
/// edge, out of which it glides. Blocks are dragged by the pointer, or focused by the right stick, held by the bottom
/// button and pushed by the left stick.
class PuzzleBlocksController : public Singleton<PuzzleBlocksController, PuzzleController> {
public:
    using Levels = BlocksParts::Levels;
    using Position = puzzles::Position;
    using Border = puzzles::Border;

    static constexpr int PUZZLE_ID = 7;
    /// Of the snap, and of the key's slide out.
    static constexpr float SPEED = 0.5f;
    /// From the key's winning release to the next level.
    static constexpr float WIN_SPEED = 1.5f;
    static constexpr float SHOW_SPEED = 1;
    static constexpr float CLING_DELAY = 0.35f;
    static constexpr float REPORT_DELAY = 2;
    /// The easing of block slides: out-quint, and in-out-circ for the key's slide out.
    static inline Ease currentEase = Ease::OUT_QUINT; // NOLINT(readability-identifier-naming)
    /// Gamepad drag, in local units a second at full stick.
    static constexpr float pieceSpeed = 10;                   // NOLINT(readability-identifier-naming)
    static constexpr Color focusColor = Color::Hex(0xD8B967); // NOLINT(readability-identifier-naming)
    static constexpr Color grabColor = Color::Hex(0xA99153);  // NOLINT(readability-identifier-naming)
    static constexpr Color unselectColor = WHITE;             // NOLINT(readability-identifier-naming)

    explicit PuzzleBlocksController(BlocksParts parts);

    /// At creation.
    void Initialization();
    void CenterHolder();
    void SetupLevel();
    void OnBrickMouseDown(Handle<Object> interactiveBlock, int id, int numBlocksWidth, int numBlocksHeight,
                          BlockType type, bool isKey, bool isGamepadController);
    void MouseIsDragging();
    void OnBrickDrag(Vec3 from, Vec3 delta);
    /// `block` is the one let go; a release of any block but the grabbed one is ignored.
    void OnBrickMouseUp(bool isFromGamepad, Handle<Object> block = {});
    /// The pad, in every frame in which no dialog holds it.
    void HandleInput();
    void OnWin();
    void DoMetalCling();
    void PlaySoundFX(const std::string& soundID);
    static void SetAlpha(const Handle<SpriteRenderer>& sprite, float alpha);
    static void HighlightPiece(const Handle<Object>& piece, Color colour);
    void RemoveCurrentFocus();
    void FinishLevelTransitioning() { isLevelTransitioning = false; }

    int CurrentLevel() const { return currentLevel; }
    int TotalLevels() const { return totalLevels; }
    bool IsLocked() const { return isLocked; }
    bool IsLevelTransitioning() const { return isLevelTransitioning; }
    const BlocksGrid& Grid() const { return grid; }
    const ArrayLayout& Data() const { return grid.Data(); }
    Handle<Object> CurrentSelectedBlock() const { return currentSelectedBlock; }
    Handle<InteractiveBlock> CurrentFocusedPiece() const { return currentFocusedPiece; }
    const BlockRange& Range() const { return range; }
    /// The blocks of the level being played, by id.
    std::vector<Handle<InteractiveBlock>> LevelBlocks() const;

private:
    void SetUp() override { Initialization(); }
    void OnEnable() override;
    void HandleGamepad() override { HandleInput(); }
    void DoWin() override;

    void FocusNext();
    void Focus(const Handle<InteractiveBlock>& candidate);
    Vec2 Local(const Handle<Object>& block) const;

    BlocksParts parts;
    std::vector<Levels> levels;
    int currentLevel;
    int totalLevels = 0;
    Handle<SpriteRenderer> winAreaSprite;
    BlocksGrid grid;

    Handle<Object> currentSelectedBlock;
    Vec3 originalMouseClickPosition{0, 0, 0};
    Vec3 originalPosition{0, 0, 0};
    Vec3 dragginHelperPosition{0, 0, 1};
    int numBlocksWidth = 0;
    int numBlocksHeight = 0;
    BlockType currentType = BlockType::HORIZONTAL;
    int currentBlockID = 0;
    bool isKey = false;
    BlockRange range;
    int totalBlocks = 0;
    bool isLocked = false;
    bool isLevelTransitioning = false;
    Handle<InteractiveBlock> currentFocusedPiece;
    bool grabbedUsingGamepad = false;
    bool wasEnabled = false;
    Handle<LookForCollider2D> lookForCollider2D;
};

} // namespace veyla::puzzles

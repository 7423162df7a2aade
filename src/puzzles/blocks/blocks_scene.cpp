#include "puzzles/blocks/blocks_scene.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"
#include "puzzles/blocks/blocks_levels.h"
#include "puzzles/blocks/interactive_block.h"
#include "puzzles/blocks/puzzle_blocks_controller.h"
#include "puzzles/common/fitted_scale.h"
#include "puzzles/common/gamepad_hint_controller.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

/// The scene is drawn for this many art pixels of height, which a short screen must show whole.
constexpr int SCENE_LINES = 180;

/// Back to front.
enum Order { ROOM, TRUNK, FLOOR, EXIT, BLOCKS, RIM, TAG, TAG_TEXT };

constexpr Vec2 TAG_POSITION{122, 36};
constexpr Placement TAG_TEXT_PLACE{.position = {127, 36}, .size = {56, 34}};
constexpr Vec2 GAMEPAD_HINT_POSITION{112, -48};

std::string Art(std::string_view name) {
    return fmt::format("puzzles/blocks/{}", name);
}

SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view picture, Order order, Vec2 position = {},
                          float alpha = 1) {
    return parent.AddChild(std::move(name), {.position = position})
        .Add<SpriteRenderer>(SpriteSettings{.sprite = Art(picture), .order = order, .color = WHITE.WithAlpha(alpha)});
}

std::string_view BlockPicture(const BlockLayout& layout) {
    if (layout.isKey)
        return "box/key";
    const bool across = layout.type == BlockType::HORIZONTAL;
    if (layout.length == 3)
        return across ? "box/h3" : "box/v3";
    return across ? "box/h2" : "box/v2";
}

BlocksParts::Levels BuildLevel(Object& box, int number, std::span<const BlockLayout> layouts) {
    Object& holder = box.AddChild(fmt::format("Level{}", number));
    BlocksParts::Levels level{.levelHolder = &holder};
    for (int id = 0; id < static_cast<int>(layouts.size()); ++id) {
        const BlockLayout& layout = layouts[id];
        const BlockShape shape = layout.Shape(id);
        // The key's name makes it ring as metal.
        Object& block = holder.AddChild(layout.isKey ? std::string("key") : fmt::format("Block{}", id),
                                        {.position = BlocksGrid::CellPosition(layout.cell)});
        block.Add<SpriteRenderer>(SpriteSettings{.sprite = Art(BlockPicture(layout)), .order = BLOCKS});
        const Vec2 size(BlocksGrid::blockSize * shape.numWidthBlocks, BlocksGrid::blockSize * shape.numHeightBlocks);
        block.Add<BoxCollider>(size, Vec2(size.x / 2, -size.y / 2));
        block.Add<InteractiveBlock>(id, shape.numWidthBlocks, shape.numHeightBlocks, shape.type, shape.isKey);
        level.blocks.emplace_back(&block);
    }
    // Only the first level is played at the start; the controller opens the others in turn.
    holder.SetActive(number == 1);
    return level;
}

} // namespace

void BuildBlocksScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK}, FitLines(SCENE_LINES));
    Object& room = AddPixelHolder(scene, "Room");
    SpriteRenderer& attic = AddSprite(room, "Attic", "room/attic1", ROOM);
    AddSprite(room, "Tag", "room/tag", TAG, TAG_POSITION);
    Text& instruction = AddWorldText(room, "Instruction", TAG_TEXT_PLACE,
                                     {.size = 5, .color = palette::ENGRAVING, .bestFit = true, .minSize = 3},
                                     SortingLayer::DEFAULT, TAG_TEXT);
    instruction.GetObject().Add<LocalizedText>(instruction, "Blocks/[INSTRUCTION]");
    // Only a player who has a pad is shown how to play with one.
    if (Input::PadCount() > 0)
        BuildGamepadHint(room, GAMEPAD_HINT_POSITION, {Stick::LEFT, Stick::RIGHT});

    // The box's top left cell is its origin; the controller puts it in its place.
    Object& box = AddPixelHolder(scene, "Box");
    AddSprite(box, "Rim", "box/rim", RIM);
    SpriteRenderer& floor = AddSprite(box, "Floor", "box/floor", FLOOR);
    SpriteRenderer& exit = AddSprite(box, "WinArea", "box/exit", EXIT);

    BlocksParts parts{.holder = &box,
                      .winArea = &exit.GetObject(),
                      .bigBackgroundSpriteRenderer = &attic,
                      .backgroundLevel2 = Sprite(Art("room/attic2")),
                      .backgroundLevel3 = Sprite(Art("room/attic3")),
                      .blocksBackgroundSprite = &floor,
                      .currentLevel = 1};
    for (int number = 1; number <= static_cast<int>(BLOCKS_LEVELS.size()); ++number)
        parts.levels.push_back(BuildLevel(box, number, BLOCKS_LEVELS.at(number - 1)));

    Object& controller = scene.AddChild("PuzzleBlocksController");
    // Rays start inside the focused block, which the search passes over, so that a block right beside it is found.
    controller.Add<LookForCollider2D>(ColliderSearch{.startRaycastOffcast = static_cast<float>(PerfectPixel::Scale())});
    controller.Add<PuzzleBlocksController>(std::move(parts));
}

} // namespace veyla::puzzles

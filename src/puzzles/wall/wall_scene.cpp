#include "puzzles/wall/wall_scene.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/palette.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "puzzles/common/basic_drag_interaction.h"
#include "puzzles/common/fitted_scale.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/common/instruction_label.h"
#include "puzzles/common/show_hint.h"
#include "puzzles/wall/bricks_controller.h"
#include "puzzles/wall/interactive_bird.h"
#include "puzzles/wall/interactive_brick.h"
#include "puzzles/zoom/zoom_board.h"

namespace veyla::puzzles {
namespace {

/// Back to front.
enum Order { ROOM, BRICK, NUMBER, HINT, SOLUTION, HIGHLIGHT, SMOKE, PEACOCK, FEATHER };

constexpr const char* ART = "puzzles/wall/";
constexpr const char* BRICK_LOOK = "puzzles/wall_brick";
constexpr std::array ALTERNATIVE_LOOKS{"puzzles/wall_brick", "puzzles/wall_brick_b", "puzzles/wall_brick_c"};
constexpr int BLOCKED_FACES = 5;

/// The board rests this far below the middle of the screen, and the elements this far below it, so that the
/// peacock's feathers fall from above the floor to below the screen.
constexpr float BOARD_Y = -40;
/// From the top of the wall to the instruction below the rug.
constexpr int SCENE_LINES = 180;
constexpr float ELEMENTS_Y = -36;
/// The middle of the top left brick, in the elements' units; its top is 4 below the top of the screen.
constexpr Vec2 FIRST_BRICK{-72, 157};
constexpr Vec2 BRICK_PITCH{12, 7};
/// Along the hexagon's edge.
const std::vector<Vec2> BRICK_OUTLINE{{0, 5}, {6, 2}, {6, -2}, {0, -5}, {-6, -2}, {-6, 2}};

/// The top of its head; its feet are on the rug.
constexpr Vec2 PEACOCK_POSITION{0, 32};
constexpr Vec2 PEACOCK_BOX{30, 28};
constexpr Vec2 PEACOCK_BOX_CENTRE{2, -15};
constexpr Vec2 HINT_ZONE_POSITION{-26, 17};
constexpr Vec2 HINT_ZONE_SIZE{16, 30};

/// On the band along the foot of the screen, however tall the screen is, both lines within it: its foot stands as far
/// above the screen's foot as its top stands below the band's, clear of the rug and the peacock on it.
constexpr Placement INSTRUCTION_PLACE{.anchor = Anchor::BOTTOM, .position = {0, 2}, .size = {236, 18}};
/// It keeps the instruction legible over a zoomed board, and apart from the peacock on the rug.
constexpr Placement INSTRUCTION_BAND{.anchor = Anchor::BOTTOM_EDGE, .size = {0, 22}, .pivot = Vec2{0.5f, 0}};
/// Clear of the zoom button in the bottom right.
constexpr Vec2 GAMEPAD_HINT_POSITION{-136, -58};

Sprite Art(const std::string& name) {
    return Sprite(ART + name);
}

SpriteRenderer& AddSprite(Object& parent, std::string name, Sprite sprite, Order order, float alpha = 1) {
    return parent.AddChild(std::move(name))
        .Add<SpriteRenderer>(SpriteSettings{.sprite = sprite, .order = order, .color = WHITE.WithAlpha(alpha)});
}

Vec2 BrickPosition(BrickCell cell) {
    const float shift = cell.row % 2 == 0 ? BRICK_PITCH.x / 2 : 0;
    return {FIRST_BRICK.x + BRICK_PITCH.x * static_cast<float>(cell.column - 1) + shift,
            -BRICK_PITCH.y * static_cast<float>(cell.row - 1)};
}

Handle<InteractiveBrick> BuildBrick(Object& holder, BrickCell cell, const BrickLooks& shared) {
    Object& brick = holder.AddChild("Brick_" + ShortName(cell), {.position = BrickPosition(cell)});
    brick.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("bricks/slide_a"), .order = BRICK});
    brick.Add<Animator>(BRICK_LOOK);
    brick.Add<PolygonCollider>(BRICK_OUTLINE);

    BrickLooks looks = shared;
    looks.hintNumberSprite = AddSprite(brick, "Number", {}, NUMBER, 0);
    looks.solutionHintSprite = AddSprite(brick, "Solution", Art("bricks/solution"), SOLUTION, 0);
    Object& highlight = AddSprite(brick, "Highlight", Art("bricks/highlight"), HIGHLIGHT).GetObject();
    highlight.SetActive(false);
    SpriteRenderer& hint = AddSprite(brick, "Hint", Art("bricks/hint_yellow"), HINT, 0);
    hint.GetObject().Add<ShowHint>(hint, Art("bricks/hint_yellow"), Art("bricks/hint_red"));
    looks.highlight = &highlight;
    return &brick.Add<InteractiveBrick>(std::move(looks));
}

std::vector<Handle<InteractiveBrick>> BuildBricks(Object& elements) {
    Object& holder = elements.AddChild("BricksHolder", {.position = {0, FIRST_BRICK.y}});
    BrickLooks shared{.numberSprites = Sprite::Frames(std::string(ART) + "bricks/number")};
    for (const char* look : ALTERNATIVE_LOOKS)
        shared.animators.push_back(AnimatorController::Load(look));
    std::vector<Handle<InteractiveBrick>> bricks;
    for (int row = 1; row <= BrickWall::ROWS; ++row)
        for (int column = 1; column <= BrickWall::COLUMNS; ++column)
            if (BrickWall::Exists({column, row}))
                bricks.push_back(BuildBrick(holder, {column, row}, shared));
    return bricks;
}

Object& BuildPeacock(Object& elements) {
    Object& peacock = elements.AddChild("Peacock", {.position = PEACOCK_POSITION});
    peacock.Add<BoxCollider>(PEACOCK_BOX, PEACOCK_BOX_CENTRE);
    Object& figure = peacock.AddChild("Figure");
    figure.Add<SpriteRenderer>(SpriteSettings{.order = PEACOCK});
    auto& animator = figure.Add<Animator>("puzzles/wall_peacock");
    auto& bird = peacock.Add<InteractiveBird>(animator);
    figure.Add<PeacockAnimationEvents>(bird);
    return peacock;
}

Object& BuildFeather(Object& parent) {
    Object& feather = parent.AddChild("Feather");
    feather.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("feather/still"), .order = FEATHER});
    feather.Add<FeatherMovement>(feather.Add<Animator>("puzzles/wall_feather"));
    return feather;
}

Object& BuildSmoke(Object& parent) {
    Object& smoke = parent.AddChild("BrickSmoke");
    smoke.Add<SpriteRenderer>(SpriteSettings{.order = SMOKE});
    smoke.Add<Animator>("puzzles/wall_smoke");
    smoke.Add<BrickSmokeController>();
    return smoke;
}

} // namespace

void BuildWallScene(Object& scene) {
    // The camera's scale is not yet known while the scene is built: what is read of it now is the last scene's.
    const PixelScaleSettings pixels = FitLines(SCENE_LINES);
    AddPixelCamera(scene, {.background = palette::INK}, pixels);
    Object& board = AddPixelHolder(scene, "PuzzleSceneHolder");
    board.SetTag("puzzle06Holder");
    board.SetLocalPosition({0, BOARD_Y * static_cast<float>(pixels.Chosen().spriteScale)});
    // Behind the bricks and the peacock, it catches the presses that would pan the board.
    Object& room = AddSprite(board, "Room", Art("room"), ROOM).GetObject();
    room.SetLocalPosition({0, -BOARD_Y});
    room.SetDepth(1);
    room.Add<BoxCollider>();
    room.Add<BasicDragInteraction>();

    Object& elements = board.AddChild("ElementsHolder", {.position = {0, ELEMENTS_Y}});
    std::vector<Handle<InteractiveBrick>> bricks = BuildBricks(elements);
    Object& peacock = BuildPeacock(elements);
    Object& hintZone = elements.AddChild("PeacockHint", {.position = HINT_ZONE_POSITION});
    hintZone.Add<BoxCollider>(HINT_ZONE_SIZE).MakeTrigger();
    auto& peacockHint = hintZone.Add<PeacockHint>();

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    skin::AddPicture(canvas, "InstructionBand", INSTRUCTION_BAND, Art("band"));
    AddInstruction(canvas, INSTRUCTION_PLACE, "Wall/[INSTRUCTION]");
    AddZoomBoard(canvas, board, ZoomBoardKind::WALL);
    if (Input::PadCount() > 0)
        BuildGamepadHint(AddPixelHolder(scene, "GamepadHint"), GAMEPAD_HINT_POSITION, {Stick::LEFT});

    std::vector<Sprite> faces;
    for (int face = 1; face <= BLOCKED_FACES; ++face)
        faces.push_back(Art("bricks/tile_" + std::to_string(face)));
    scene.AddChild("BricksController")
        .Add<BricksController>(WallParts{.bricks = std::move(bricks),
                                         .blockedSprites = std::move(faces),
                                         .hintsSpecialsSprites = {Art("bricks/special#0"), Art("bricks/special#1")},
                                         .hintedSprite = Art("bricks/plate"),
                                         .feather = BuildFeather,
                                         .brickSmoke = BuildSmoke,
                                         .peacockGO = &peacock,
                                         .peacockHint = peacockHint});
}

} // namespace veyla::puzzles

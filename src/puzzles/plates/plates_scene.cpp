#include "puzzles/plates/plates_scene.h"

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"
#include "puzzles/common/basic_drag_interaction.h"
#include "puzzles/common/fitted_scale.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/common/instruction_label.h"
#include "puzzles/plates/hinter_script.h"
#include "puzzles/plates/plate_solution_checker.h"
#include "puzzles/plates/plates_dragger_script.h"
#include "puzzles/plates/plates_game_controller.h"
#include "puzzles/plates/position_pieces.h"
#include "puzzles/plates/select_plate_cutscene.h"
#include "puzzles/plates/select_plate_script.h"
#include "puzzles/zoom/zoom_board.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

/// The scene is drawn for this many art pixels of height, which a short screen must show whole.
constexpr int SCENE_LINES = 180;

constexpr std::string_view PIECES_LAYER = "Pieces";

/// Back to front. Loose pieces lie above all of these, placed ones among them.
enum Order { DESK = -200, EDGE = -150, PLACE = -100, GHOST = -75 };

/// In the order of their numbers.
constexpr const char* CATS[] = {"ruvore", "zidar", "derover"};
constexpr int PIECES_PER_PLATE = 7;
/// Round the ring of the saucer, in art pixels, no loose piece lies.
constexpr Vec2 FREE_AREA{44, 44};
/// The background lies behind the pieces, so that a press on a piece goes to the piece.
constexpr float BACKGROUND_DEPTH = 10;
constexpr Placement INSTRUCTION_PLACE{.position = {0, -83}, .size = {200, 8}};
constexpr Vec2 GAMEPAD_HINT_POSITION{128, -40};

std::string Picture(std::string_view name) {
    return fmt::format("puzzles/plates/{}", name);
}

SpriteRenderer& AddSprite(Object& parent, std::string name, const std::string& sprite, int order, float alpha = 1) {
    return parent.AddChild(std::move(name))
        .Add<SpriteRenderer>(SpriteSettings{.sprite = sprite, .order = order, .color = WHITE.WithAlpha(alpha)});
}

/// The piece's object lies at the middle of the piece, and its picture, which is the whole saucer's size, round it.
Handle<Object> AddPiece(Object& plate, std::string_view cat, int number) {
    const std::string name = fmt::format("saucers/{}_{}", cat, number);
    const Sprite loose(Picture(name));
    const Rect area = loose.DrawnBounds();
    const Vec2 middle = (area.min + area.max) / 2.0f;

    Object& solution = plate.AddChild(fmt::format("Solution{}", number), {.position = middle});
    Object& piece = plate.AddChild(fmt::format("Piece{}", number), {.position = middle});
    piece.SetTag(PlateSolutionChecker::DRAGGABLE_TAG);
    piece.SetLayer(World::LayerNamed(PIECES_LAYER));
    piece.Add<BoxCollider>(area.max - area.min);
    SpriteRenderer& sprite = AddSprite(piece, "Sprite", Picture(name), PlatesDraggerScript::DRAGGED_ORDER);
    sprite.GetObject().SetLocalPosition(-middle);
    piece.Add<PlateSolutionChecker>(&solution, &sprite, Sprite(Picture(name + "_mended")));
    return &piece;
}

/// The instruction along the bottom, with room for half a piece, in art pixels.
constexpr Rect INSTRUCTION_AREA{{-112, -90}, {112, -66}};
/// The jar in the bottom left corner, with room for half a piece, in art pixels from that corner.
constexpr Vec2 JAR_CORNER{70, 52};
/// The gamepad's picture, which is shown only to a player who has one.
constexpr Vec2 GAMEPAD_HINT_SIZE{60, 40};

Handle<Object> BuildPlate(Object& holder, int number, int sceneScale) {
    const std::string_view cat = CATS[number];
    Object& plate = holder.AddChild(fmt::format("Plate{}", number + 1));
    AddSprite(plate, "Place", Picture("saucers/place"), PLACE);
    SpriteRenderer& ghost = AddSprite(plate, "Ghost", Picture(fmt::format("saucers/{}_ghost", cat)), GHOST, 0);
    std::vector<Handle<Object>> pieces;
    for (int piece = 0; piece < PIECES_PER_PLATE; ++piece)
        pieces.push_back(AddPiece(plate, cat, piece));
    const float scale = static_cast<float>(sceneScale);
    const Vec2 freeArea = FREE_AREA * scale;
    std::vector<Rect> keptClear =
        ControlsKeptClear(sceneScale, INSTRUCTION_AREA, GAMEPAD_HINT_POSITION, GAMEPAD_HINT_SIZE);
    const Vec2 bottomLeft = -Screen::Size() / 2.0f;
    keptClear.push_back({bottomLeft, bottomLeft + JAR_CORNER * scale});
    plate.Add<PositionPieces>(PositionPiecesSettings{.platePieces = pieces,
                                                     .minWidth = static_cast<int>(freeArea.x),
                                                     .minHeight = static_cast<int>(freeArea.y),
                                                     .keptClear = std::move(keptClear)});
    plate.Add<HinterScript>(&ghost);
    return &plate;
}

void BuildDesk(Object& holder) {
    SpriteRenderer& desk = AddSprite(holder, "Background", Picture("board/desk"), DESK);
    Object& background = desk.GetObject();
    background.SetDepth(BACKGROUND_DEPTH);
    background.Add<BackgroundPlatesDimensionAdjuster>();
    background.Add<BoxCollider>();
    background.Add<BasicDragInteraction>();

    Object& wall = holder.AddChild("WallElements");
    wall.Add<PositionWallElementsHolder>(&holder);
    AddSprite(wall, "Edge", Picture("board/edge"), EDGE);
}

/// The saucers of the choice, left to right, in art pixels from the middle.
constexpr float CHOICE_SPACING = 100;
constexpr float CHOICE_Y = 24;
constexpr Vec2 CHOICE_SIZE{96, 100};

Handle<PlateButtonController> BuildChoiceButton(Object& canvas, int index) {
    const std::string_view cat = CATS[index];
    // Left to right: the red, the green and the blue, as she set them out.
    Object& button =
        canvas.AddChild(fmt::format("Plate{}", index + 1),
                        {.position = {CHOICE_SPACING * static_cast<float>(index - 1), CHOICE_Y}, .size = CHOICE_SIZE});
    Image& glow = AddImage(button, "Highlighted", Placement::Fill(),
                           {.sprite = Picture("choice/glow"), .color = WHITE.WithAlpha(0), .blocksPointer = false});
    Image& heap = AddImage(button, "Normal", Placement::Fill(),
                           {.sprite = Picture(fmt::format("choice/heap_{}", cat)), .blocksPointer = false});
    return &button.Add<PlateButtonController>(&heap, &glow);
}

} // namespace

void BuildPlateChoiceScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK});
    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    AddImage(canvas, "Desk", Placement::Fill(),
             {.sprite = Picture("board/desk"), .type = ImageType::SIMPLE, .blocksPointer = false});
    PlateChoiceParts parts;
    for (int index = 0; index < static_cast<int>(parts.plateButtonArray.size()); ++index) {
        parts.plateButtonArray.at(index) = BuildChoiceButton(canvas, index);
        parts.characterHeadSpritesArray.at(index) = Sprite(Picture(fmt::format("choice/head_{}", index)));
    }
    parts.characterHeadImage = &AddImage(canvas, "Head", {.anchor = Anchor::BOTTOM, .pivot = Vec2{0.5f, 0}},
                                         {.sprite = parts.characterHeadSpritesArray.at(1), .blocksPointer = false});
    parts.blackImage = &AddImage(canvas, "Black", Placement::Fill(), {.color = CLEAR, .blocksPointer = false});
    scene.AddChild("SelectPlateCutscene").Add<SelectPlateCutsceneScript>(parts);
}

void BuildPlatesScene(Object& scene) {
    const PixelScaleSettings pixels = FitLines(SCENE_LINES);
    AddPixelCamera(scene, {.background = palette::INK}, pixels);
    // The board: the zoom enlarges and pans all that lies on it.
    Object& holder = AddPixelHolder(scene);
    BuildDesk(holder);
    std::array<Handle<Object>, 3> plates;
    for (int number = 0; number < static_cast<int>(plates.size()); ++number)
        plates.at(number) = BuildPlate(holder, number, pixels.Chosen().spriteScale);
    // Only a player who has a pad is shown how to play with one.
    if (Input::PadCount() > 0)
        BuildGamepadHint(holder, GAMEPAD_HINT_POSITION, {Stick::LEFT, Stick::RIGHT});

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    AddInstruction(canvas, INSTRUCTION_PLACE, "Plates/[INSTRUCTION]");

    AddZoomBoard(canvas, holder, ZoomBoardKind::PLATES);

    Object& controller = scene.AddChild("PlatesGameController");
    auto& game = controller.Add<PlatesGameController>();
    // The pad's focus goes from piece to piece, and never to the desk.
    controller.Add<LookForCollider2D>(ColliderSearch{.layersMask = World::LayerNamed(PIECES_LAYER)});
    auto& dragger = controller.Add<PlatesDraggerScript>();
    controller.Add<SelectPlateScript>(plates, &dragger, &game);
}

} // namespace veyla::puzzles

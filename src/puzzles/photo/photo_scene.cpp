#include "puzzles/photo/photo_scene.h"

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/common/instruction_label.h"
#include "puzzles/photo/foto_board.h"
#include "puzzles/photo/foto_dragger_script.h"
#include "puzzles/photo/foto_game_controller.h"
#include "puzzles/photo/foto_solution_checker.h"
#include "puzzles/photo/select_foto_script.h"
#include "puzzles/plates/position_pieces.h"
#include "puzzles/zoom/zoom_board.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

constexpr std::string_view PIECES_LAYER = "Pieces";

/// Back to front. Loose slices lie above all of these, placed ones among them.
/// Slices that have not been handled yet lie under any that has.
enum Order {
    DESK = -300,
    MOUNT = -250,
    LOOSE_SEAM = FotoDraggerScript::DRAGGED_ORDER - FotoDraggerScript::numLayersToIncrease - 1,
    LOOSE_PHOTO,
    LOOSE_OVERLAY,
};

/// The photo is cut in three columns and four rows of square slices, numbered by rows from the top left. Its units
/// are the board's, half an art pixel each.
constexpr int COLUMNS = 3;
constexpr int ROWS = 4;
constexpr float SLICE = 48;
/// The photo's middle on the board.
constexpr Vec2 PHOTO_MIDDLE{0, 0};
/// The background lies behind the slices, so that a press on a slice goes to the slice.
constexpr float BACKGROUND_DEPTH = 10;

constexpr Placement INSTRUCTION_PLACE{.position = {0, -83}, .size = {220, 8}};
/// The instruction along the bottom, with room for half a slice, in art pixels.
constexpr Rect INSTRUCTION_AREA{{-118, -90}, {118, -70}};
/// The gamepad's picture, in art pixels from the middle, and its size with room for half a slice.
constexpr Vec2 GAMEPAD_HINT_POSITION{-124, -46};
constexpr Vec2 GAMEPAD_HINT_SIZE{64, 50};

std::string Picture(std::string_view name) {
    return fmt::format("puzzles/photo/{}", name);
}

std::string ColourSlice(int id) {
    return Picture(fmt::format("slices/colour_{}", id));
}

std::string SepiaSlice(int id) {
    return Picture(fmt::format("slices/sepia_{}", id));
}

SpriteRenderer& AddSprite(Object& parent, std::string name, const std::string& sprite, int order) {
    return parent.AddChild(std::move(name)).Add<SpriteRenderer>(SpriteSettings{.sprite = sprite, .order = order});
}

Vec2 SliceMiddle(int id) {
    const int column = id % COLUMNS;
    const int row = id / COLUMNS;
    return PHOTO_MIDDLE + Vec2(SLICE * (static_cast<float>(column) - (COLUMNS - 1) / 2.0f),
                               SLICE * ((ROWS - 1) / 2.0f - static_cast<float>(row)));
}

/// Laid in its place; the scatter takes it from there.
Handle<Object> AddSlice(Object& board, int id) {
    const bool isBlocked = id == FotoGameController::BLOCKED_SLICE;
    Object& slice = board.AddChild(fmt::format("Slice{}", id), {.position = SliceMiddle(id)});
    slice.SetTag(FotoSolutionChecker::DRAGGABLE_TAG);
    slice.SetLayer(World::LayerNamed(PIECES_LAYER));
    slice.Add<SpriteRenderer>(SpriteSettings{.sprite = Picture("slices/seam"), .order = LOOSE_SEAM});
    slice.Add<BoxCollider>(Vec2(SLICE));
    AddSprite(slice, "Photo", ColourSlice(id), LOOSE_PHOTO);
    // The fixed slice is never loose.
    AddSprite(slice, "Overlay", Picture("slices/overlay"), LOOSE_OVERLAY).GetObject().SetActive(!isBlocked);
    slice.Add<FotoSliceShadow>();
    slice.Add<FotoSolutionChecker>(isBlocked, isBlocked ? id : 0);
    return &slice;
}

/// The scale of the board: half the pixel scale.
float BoardScale() {
    return std::max(1.0f, std::floor(static_cast<float>(StandardPixelScale()) / 2));
}

/// The board at BoardScale, which the scalator reaches on this screen through its override when the scene starts.
Object& AddBoard(Object& scene) {
    const float fits = FotoScalator::Fits();
    const float wanted = BoardScale();
    Object& board = scene.AddChild("Holder");
    board.Add<FotoScalator>(std::vector<OverrideScalesUnderFloat>{
        {.height = Screen::Height(), .scalesDown = fits - FotoScalator::SCALES_UNDER - wanted}});
    return board;
}

Handle<Object> BuildSlices(Object& board) {
    std::vector<Handle<Object>> slices;
    for (int id = 0; id < COLUMNS * ROWS; ++id)
        slices.push_back(AddSlice(board, id));
    // No loose slice covers the photo's place. The board has not taken its scale yet.
    const Vec2 free = (Vec2(COLUMNS, ROWS) * SLICE / 2.0f + SLICE / 2) * BoardScale();
    board.Add<PositionPieces>(
        PositionPiecesSettings{.platePieces = slices,
                               .minWidth = static_cast<int>(free.x),
                               .minHeight = static_cast<int>(free.y),
                               .itemBlocked = slices.at(FotoGameController::BLOCKED_SLICE),
                               .gameHolder = &board,
                               .keptClear = ControlsKeptClear(StandardPixelScale(), INSTRUCTION_AREA,
                                                              GAMEPAD_HINT_POSITION, GAMEPAD_HINT_SIZE)});
    return &board;
}

std::vector<Sprite> SepiaSlices() {
    std::vector<Sprite> sepia;
    for (int id = 0; id < COLUMNS * ROWS; ++id)
        sepia.emplace_back(SepiaSlice(id));
    return sepia;
}

} // namespace

void BuildPhotoScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK});
    Object& background = scene.AddChild("Background");
    background.Add<SpriteRenderer>(SpriteSettings{.sprite = Picture("board/background"), .order = DESK - 1});
    background.SetDepth(BACKGROUND_DEPTH);
    background.Add<BoxCollider>(Vec2(2));
    background.Add<FotoBackgroundDragger>();

    // The board: the zoom enlarges and pans all that lies on it.
    Object& board = AddBoard(scene);
    AddSprite(board, "Desk", Picture("board/desk"), DESK);
    AddSprite(board, "Mount", Picture("board/mount"), MOUNT);
    const Handle<Object> plate = BuildSlices(board);
    // Only a player who has a pad is shown how to play with one.
    if (Input::PadCount() > 0) {
        Object& hint = board.AddChild("Pad", {.scale = Vec2(2)});
        BuildGamepadHint(hint, GAMEPAD_HINT_POSITION, {Stick::LEFT, Stick::RIGHT});
    }

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    AddInstruction(canvas, INSTRUCTION_PLACE, "Photo/[INSTRUCTION]");
    AddZoomBoard(canvas, board, ZoomBoardKind::PHOTO);

    Object& controller = scene.AddChild("FotoGameController");
    controller.Add<FotoGameController>(SepiaSlices());
    // The pad's focus goes from slice to slice, and never to the desk.
    const LayerMask pieces = World::LayerNamed(PIECES_LAYER);
    controller.Add<LookForCollider2D>(ColliderSearch{.layersMask = pieces});
    controller.Add<FotoDraggerScript>(pieces);
    controller.Add<SelectFotoScript>(plate);
}

} // namespace veyla::puzzles

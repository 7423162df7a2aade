/*
 * Builds the puzzle's objects, sprites and colliders and passes them to the components that run
 * the puzzle. BuildShaturangaScene makes the lit room first, then the scaled holder with the
 * board, the panel and the large preview, then the canvas with its label and zoom board, then the
 * controller, and last the preview for the zoomed-in layout. Some helpers work out a scale and a
 * shift from the screen's size, some gather sprites into sets by name, and others add objects and
 * return their renderers. BuildPieza is not called here but given to the controller as a function.
 */
#include "puzzles/shaturanga/shaturanga_scene.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "framework/effects/alpha_oscillators.h"
#include "framework/effects/faders.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/object_scalers.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/skin.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/common/hints_controller.h"
#include "puzzles/shaturanga/controller_puzzle_09.h"
#include "puzzles/shaturanga/preview_shaturanga_mobile.h"
#include "puzzles/zoom/zoom_board.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

constexpr const char* ART = "puzzles/shaturanga/";
// BuildPieza puts each piece on this layer and the collider search of the controller is masked to
// it, so both must use the same name.
constexpr const char* PIECES_LAYER = "ShaturangaPieces";

/// Back to front. The pieces take the orders between the board and the completion image, by row.
enum Order {
    ROOM = -100,
    BOARD = -10,
    WIN = 20000,
    // AddPreviewView fills this order and the next six, and the panel takes the one before, so
    // 29999 to 30006 lie above the completion image at 20000.
    PREVIEW = 30000,
    // The safe area's picture takes 39999, the background 40000, the plate 40001 and the preview's
    // own sprites 40002 to 40008.
    MOBILE = 40000,
};

/// Within the area of 490 by 280 that the scaler fits to the screen.
constexpr Vec2 BOARD_CENTRE{-84, 0};
constexpr Vec2 BOARD_SIZE{256, 256};
/// From the board's centre to the first cell's corner, 10 above the top row.
constexpr Vec2 TABLERO_FROM_CENTRE{-120, 110};
// Shared by the plate and the preview's holder, so the two move together when it is changed.
constexpr Vec2 PANEL_POSITION{146, 12};
constexpr Vec2 ROTATORS_POSITION{146, -48};
// The distance of each button from the middle of the rotators' holder; the two stand 68 apart.
constexpr float ROTATOR_SPREAD = 34;
/// Above the instructions, which stay where they are.
constexpr Vec2 MOBILE_ROTATORS_POSITION{0, -50};
constexpr Vec2 BASE_POSITION{0, -4};
constexpr Vec2 BASE_SHADOW_POSITION{2, -9};
constexpr Vec2 PIECE_SHADOW_OFFSET{4, -2};
constexpr Vec2 PIECE_SHADOW_SMALL_OFFSET{2, -1};
constexpr Color SHADOW_TINT{0, 0, 0, 0.45f};
// In width 4 less than a cell of the board, which is 30, and just as high. With its centre raised
// by 4 it reaches from 11 below the piece's origin to 19 above it.
constexpr Vec2 PIECE_COLLIDER{26, 30};
constexpr Vec2 PIECE_COLLIDER_CENTRE{0, 4};
/// The lower half of the preview's window, which the picked piece leaves free.
constexpr Placement INSTRUCTION_PLACE{.position = {146, -56}, .size = {172, 88}};
constexpr float INSTRUCTION_SIZE = 7;
/// In the canvas's units: where the board is drawn small, the words are not.
constexpr float LEAST_INSTRUCTION_SIZE = 4.4f;
constexpr Vec2 GAMEPAD_HINT_POSITION{222, 110};
constexpr float ROOM_SCALE_WIDTH = 480;
constexpr float ROOM_SCALE_HEIGHT = 270;

// The name is a path below ART without an extension: "big/pawn_front" becomes
// "puzzles/shaturanga/big/pawn_front".
Sprite Art(std::string_view name) {
    return Sprite(fmt::format("{}{}", ART, name));
}

/// The pieces on the top row and the frame reach beyond the lines that the board's scaler measures.
constexpr float DRAWN_HEIGHT = 310;
/// From the middle of the board's holder: the left edge of the board's frame and the right edge of the plate.
constexpr float DRAWN_LEFT = -211;
constexpr float DRAWN_RIGHT = 243;

/// The largest whole scale at which all of the board is in sight, and beside the hints' keys.
BoardFit WholeBoard() {
    const BoardFit board = ScalePuzzleShaturanga::Board();
    const Vec2 screen = Screen::Size();
    // The unrounded fit of the board's nominal size, kept only to express the whole scale as a
    // difference from it.
    const float measured = std::min(screen.x / board.size.x, screen.y / board.size.y);
    // The drawn width is 243 + 211 = 454 units, and it has to fit into what the hints' keys leave
    // of the screen.
    const float beside = (screen.x - HintKeysReach()) / (DRAWN_RIGHT - DRAWN_LEFT);
    // Rounding down keeps each art pixel a whole number of screen pixels. For a screen of 1920 by
    // 1080, a nominal size of 490 by 280 and no keys, the three limits are 3.92, 3.48 and 4.23, so
    // the scale is 3. On a very small screen it stays at 1, even if the board then does not fit.
    const float whole =
        std::max(1.0f, std::floor(std::min({screen.x / board.size.x, screen.y / DRAWN_HEIGHT, beside})));
    // The chosen scale is given as a reduction. In the example above the measured fit is 3.86, so
    // scalesDown is 0.86 less scalesUnder. The single entry carries the present height of the
    // screen, so the result holds for that size and has to be worked out again for another.
    return {board.size,
            board.scalesUnder,
            {{.height = Screen::Height(), .scalesDown = measured - whole - board.scalesUnder}}};
}

/// In screen pixels: how far right of the middle the board must stand so that the keys cover none of it. A tablet's
/// keys are large beside a board that is only twice its art.
float BoardShift() {
    // DRAWN_LEFT is negative, so this is the distance from the screen's left edge to the frame of
    // a centred board: 960 - 211 * 3 = 327 on a screen 1920 wide at a scale of 3.
    const float left = Screen::Size().x / 2 + DRAWN_LEFT * WholeBoard().Scale();
    // With that 327, keys that reach to 400 push the board 73 to the right, and keys that reach to
    // 300 leave it centred. The right edge stays on the screen after the shift because WholeBoard
    // has already fitted the 454 units into the width beside the keys, unless its least scale of 1
    // was needed.
    return std::max(0.0f, HintKeysReach() - left);
}

// Adds a child with one renderer and returns that renderer; callers reach the new object through
// GetObject. The position is relative to the parent and in the parent's scale.
SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view sprite, int order, Vec2 position = {},
                          Color color = WHITE) {
    return parent.AddChild(std::move(name), {.position = position})
        .Add<SpriteRenderer>(SpriteSettings{.sprite = Art(sprite), .order = order, .color = color});
}

/// Highlights and shadows have no locked looks.
Piece PieceSet(std::string_view sheet, std::string_view prefix, std::string_view kind) {
    // Sheet "pieces", prefix "glow_", kind "pawn" and view "front" give "pieces/glow_pawn_front",
    // so the art has to follow this pattern of names.
    const auto get = [&](std::string_view view) { return Art(fmt::format("{}/{}{}_{}", sheet, prefix, kind, view)); };
    Piece set{.front = get("front"), .back = get("back"), .left = get("left"), .right = get("right")};
    // An empty prefix marks the plain pieces. For the other sets the four locked sprites keep
    // their default value, and no art is asked for under such names.
    if (prefix.empty()) {
        set.front_blocked = get("front_blocked");
        set.back_blocked = get("back_blocked");
        set.left_blocked = get("left_blocked");
        set.right_blocked = get("right_blocked");
    }
    return set;
}

// The prefix is passed on to all five kinds, so a set is either wholly plain, with locked looks,
// or wholly prefixed, without them.
Pieces PiecesSet(std::string_view sheet, std::string_view prefix = "") {
    return {.pawnsImages = PieceSet(sheet, prefix, "pawn"),
            .shipsImages = PieceSet(sheet, prefix, "ship"),
            .horsesImages = PieceSet(sheet, prefix, "horse"),
            .kingsImages = PieceSet(sheet, prefix, "king"),
            .elephantsImages = PieceSet(sheet, prefix, "elephant")};
}

// Only the two good looks differ between the sets made here; the bad and the blocked ones are the
// same pictures in both.
BasePiece Bases(std::string_view good, std::string_view pawnGood) {
    return {.standardRotationBad = Art("board/standard_base_bad"),
            .standardRotationGood = Art(good),
            .standardRotationBlocked = Art("board/standard_base_blocked"),
            .pawnRotationBad = Art("board/pawn_base_bad"),
            .pawnRotationGood = Art(pawnGood),
            .pawnRotationBlocked = Art("board/pawn_base_blocked")};
}

Symbol Emblems() {
    const auto get = [](std::string_view name) { return Art(fmt::format("board/emblem_{}", name)); };
    return {.up = get("up"),
            .down = get("down"),
            .left = get("left"),
            .right = get("right"),
            .up_blocked = get("up_blocked"),
            .down_blocked = get("down_blocked"),
            .left_blocked = get("left_blocked"),
            .right_blocked = get("right_blocked")};
}

// The big pieces and their "shadow_" twins come from the same sheet. Both glows sit at {0, -3},
// which is also where AddPreviewView first puts its glow, so a change of one needs the other.
PreviewArt MakePreviewArt() {
    return {
        .yellowBigPieces = PiecesSet("big"),
        .shadowBigPieces = PiecesSet("big", "shadow_"),
        .yellowBaseBigPieces = Bases("board/standard_base_good", "board/pawn_base_good"),
        .shadowBaseBigPieces = Bases("board/standard_base_shadow", "board/pawn_base_shadow"),
        .symbolsSprites = Emblems(),
        // Where each kind's picture bears its army's emblem, and which way it must face to show it.
        .symbolsPositions = {.king = {0, 25}, .ship = {-9, 54}, .pawn = {0, 18}, .horse = {3, 22}, .elephant = {0, 51}},
        .symbolsRotations = {.king = 180, .ship = 90, .pawn = 180, .horse = 90, .elephant = 180},
        .glowImages = {.smallGlow = Art("board/glow_small"),
                       .smallPosition = {0, -3},
                       .bigGlow = Art("board/glow_big"),
                       .bigPosition = {0, -3}}};
}

/// The renderers of one large preview, under `holder`, drawn from `order` up.
PreviewView AddPreviewView(Object& holder, Object& rotators, int order) {
    PreviewView view;
    // The orders build the picture from the back: glow, shadow of the base, base, shadow of the
    // piece, piece, emblem, and the buttons on top at order + 6. The sprites named here are only
    // the first ones; MakePreviewArt holds the sets for the other kinds and views.
    view.glowBase = AddSprite(holder, "Glow", "board/glow_big", order, {0, -3});
    view.piezaBaseShadowPreview =
        AddSprite(holder, "BaseShadow", "board/standard_base_shadow", order + 1, BASE_SHADOW_POSITION);
    view.piezaBasePreview = AddSprite(holder, "Base", "board/standard_base_bad", order + 2, BASE_POSITION);
    view.piezaShadowPreview =
        AddSprite(holder, "PiezaShadow", "big/shadow_pawn_front", order + 3, PIECE_SHADOW_OFFSET, SHADOW_TINT);
    view.piezaPreview = AddSprite(holder, "Pieza", "big/pawn_front", order + 4);
    view.symbolPreview = AddSprite(holder, "Symbol", "board/emblem_up", order + 5);
    // Each button is a sprite with a collider and its direction. Its second picture is found by
    // adding "_down" to the sprite's name, as in "board/rotate_cw_down", so each rotator needs art
    // under both names.
    const auto addRotator = [&](std::string name, std::string_view sprite, DIRECTION direction, float x) {
        SpriteRenderer& button = AddSprite(rotators, std::move(name), sprite, order + 6, {x, 0});
        button.GetObject().Add<BoxCollider>();
        button.GetObject().Add<RotateButtonPuzzle09>(direction, Art(fmt::format("{}_down", sprite)));
        return Handle<SpriteRenderer>(&button);
    };
    view.rotatorCounterClockWise =
        addRotator("RotateLeft", "board/rotate_ccw", DIRECTION::COUNTER_CLOCKWISE, -ROTATOR_SPREAD);
    view.rotatorClockWise = addRotator("RotateRight", "board/rotate_cw", DIRECTION::CLOCKWISE, ROTATOR_SPREAD);
    return view;
}

/// The template of a piece: its image on its own object, and the shadow, border, background, selection frame and
/// highlight round it.
PiezaPuzzle09& BuildPieza(Object& tablero, int index) {
    // The index is the one that Tablero09 uses for its pieces, 0 to 31; padding it to two digits
    // gives names such as "Pieza03".
    Object& object = tablero.AddChild(fmt::format("Pieza{:02}", index));
    object.SetLayer(World::LayerNamed(PIECES_LAYER));
    object.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("pieces/pawn_front")});
    object.Add<BoxCollider>(PIECE_COLLIDER, PIECE_COLLIDER_CENTRE);
    // The parts are children of the piece and so move with it. They all start at order 0, since
    // the order of a piece depends on its row, which is not known here.
    const auto add = [&](std::string name, std::string_view sprite, Vec2 position = {}, Color color = WHITE) {
        return Handle<SpriteRenderer>(&AddSprite(object, std::move(name), sprite, 0, position, color));
    };
    // The first three are sprites to choose from for the border, and the rest are renderers that
    // exist already. A braced list is evaluated from left to right, so the children are added in
    // the order written here.
    PiezaParts parts{.bordeCorrecto = Art("board/border_correct"),
                     .bordeIncorrecto = Art("board/border_zone"),
                     .bordeOut = Art("board/border_out"),
                     .spBorder = add("Border", "board/border_out"),
                     .spBackground = add("Background", "board/background"),
                     .spBorderSelected = add("Selected", "board/selected"),
                     .spSombraPieza = add("Shadow", "pieces/pawn_front", PIECE_SHADOW_SMALL_OFFSET, SHADOW_TINT),
                     .spHighlightPieza = add("Highlight", "pieces/glow_pawn_front")};
    // The selection frame pulses between full and 0.35 opacity. It is reached through its handle,
    // so this has to follow the filling of the parts.
    parts.spBorderSelected->GetObject().Add<SpriteAlphaOscillator>(
        Oscillation{.startValue = 1, .endValue = 0.35f, .speed = 1.3f});
    object.Add<PiezaPeonData>();
    // Added last, when the renderer, the collider, PiezaPeonData and all the children are in
    // place.
    return object.Add<PiezaPuzzle09>(index, parts);
}

// The seals cover the four blocked cells in the middle. Cell (3, 3) has its centre at (105, -95)
// from the tablero's origin, which is (-15, 15) from the board's centre, the place of the left
// seal. The up seal lies on (4, 3), the down seal on (3, 4) and the right seal on (4, 4).
BoardSymbols AddBoardSymbols(Object& board) {
    const auto add = [&](std::string_view name, Vec2 position) {
        return Handle<SpriteRenderer>(
            &AddSprite(board, fmt::format("Symbol_{}", name), fmt::format("board/seal_{}", name), BOARD + 1, position));
    };
    return {.upSymbol = add("up", {15, 15}),
            .downSymbol = add("down", {-15, -15}),
            .leftSymbol = add("left", {-15, 15}),
            .rightSymbol = add("right", {15, -15})};
}

/// The zoomed-in layout's panel on the right half of the screen, in screen pixels.
void BuildMobilePreview(Object& scene, const Handle<BoardScaler>& scaler) {
    // The panel hangs from the scene and not from the board's holder, so enlarging or panning the
    // board leaves it alone.
    Object& root = scene.AddChild("PreviewMobile", {.depth = -10});
    SpriteRenderer& background = AddSprite(root, "Background", "board/mobile_back", MOBILE);
    auto& collider = background.GetObject().Add<BoxCollider>(Rect{{0, -1}, {1, 0}});
    // It keeps the pointer from the board beneath while it shows.
    collider.pressed.Connect(&collider, [] {});
    Object& holder = root.AddChild("Holder");
    SpriteRenderer& plate = AddSprite(holder, "Plate", "room/plate", MOBILE + 1, {0, 0});
    Object& rotators = holder.AddChild("Rotators", {.position = MOBILE_ROTATORS_POSITION});
    const PreviewView view = AddPreviewView(holder, rotators, MOBILE + 2);
    // Eight renderers get a fader each. The two rotate buttons do not; they are handed over
    // together as rotatorsHolder.
    std::vector<Handle<ShowHideSpriteRenderer>> faders;
    for (Object* faded :
         {&background.GetObject(), &plate.GetObject(), &view.piezaPreview->GetObject(),
          &view.piezaShadowPreview->GetObject(), &view.piezaBasePreview->GetObject(),
          &view.piezaBaseShadowPreview->GetObject(), &view.glowBase->GetObject(), &view.symbolPreview->GetObject()})
        faders.emplace_back(&faded->Add<ShowHideSpriteRenderer>());
    // This pulse acts on the glow's alpha, and the glow is also among the faded renderers, so
    // PreviewShaturangaMobile gets both components and has to keep them from working against each
    // other.
    auto& glow = view.glowBase->GetObject().Add<SpriteAlphaOscillator>(
        Oscillation{.startValue = 1, .endValue = 0.4f, .speed = 1.2f});
    // A sibling of the panel, not a child, so hiding or moving the panel's root does not touch it.
    Object& safeArea = scene.AddChild("SafeArea");
    safeArea.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("board/safe_area"), .order = MOBILE - 1});
    root.Add<PreviewShaturangaMobile>(MobilePreviewParts{.scalePuzzle = scaler,
                                                         .piecesToShowHide = std::move(faders),
                                                         .glowAlphaOscillator = &glow,
                                                         .view = view,
                                                         .symbolsSprites = Emblems(),
                                                         .backgroundBoxCollider = &collider,
                                                         .rotatorsHolder = &rotators,
                                                         .safeAreaGO = &safeArea,
                                                         .backgroundGO = &background.GetObject(),
                                                         .holderPreviewGO = &holder});
}

/// Votive candles flicker in front of the two statues.
void AddCandleLight(Object& parent, Vec2 position) {
    // The range is given in art pixels and scaled here, to 360 at a pixel scale of 4, while the
    // position stays in the parent's units.
    const float scale = static_cast<float>(StandardPixelScale());
    parent.AddChild("Candles", {.position = position})
        .Add<Light>(LightSettings{.range = 90 * scale, .intensity = 2.5f, .color = Color::Hex(0xd88a3c)});
}

} // namespace

void BuildShaturangaScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK, .ambient = Color::Hex(0x5a4a78)});
    Object& room = scene.AddChild("Room");
    // The room has a scaler of its own and is not under the board's holder, so it keeps its size
    // and place when the board is shifted, enlarged or panned.
    room.Add<ScaleCustomPuzzle>(ROOM_SCALE_WIDTH, ROOM_SCALE_HEIGHT);
    room.AddChild("Chapel").Add<SpriteRenderer>(
        SpriteSettings{.sprite = Art("room/chapel"), .order = ROOM, .shading = Shading::LIT});
    AddCandleLight(room, {-226, -40});
    AddCandleLight(room, {226, -40});

    // The board and everything beside it; the zoom board enlarges and pans this.
    const Vec2 shift{BoardShift(), 0};
    // The holder's parent is the unscaled scene, so the shift goes in as screen pixels. Everything
    // below the holder is placed in art units.
    Object& holder =
        scene.AddChild("Board", {.position = shift, .scale = Vec2(static_cast<float>(StandardPixelScale()))});
    auto& scaler = holder.Add<ScalePuzzleShaturanga>(WholeBoard());
    AddSprite(holder, "Panel", "room/plate", PREVIEW - 1, PANEL_POSITION);

    Object& tablero = holder.AddChild("Tablero", {.position = BOARD_CENTRE + TABLERO_FROM_CENTRE});
    // Undoes the tablero's offset, so the image's centre comes back to BOARD_CENTRE: -84 - 120 +
    // 120 across and 0 + 110 - 110 up. The tablero's origin is thus free to serve as the origin of
    // the cells.
    const Vec2 boardMiddle = -TABLERO_FROM_CENTRE;
    Object& board = tablero.AddChild("BoardImage", {.position = boardMiddle, .depth = 1});
    board.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("board/board"), .order = BOARD});
    board.Add<BoxCollider>(BOARD_SIZE);
    board.Add<Puzzle09Dragger>();
    const BoardSymbols symbols = AddBoardSymbols(board);
    // A child of the board's image, so it shares its centre, and at an order above those left for
    // the pieces.
    SpriteRenderer& win = AddSprite(board, "WinPieza", "board/win", WIN);

    Object& holderPreview = holder.AddChild("HolderPreview", {.position = PANEL_POSITION});
    Object& holderRotators = holder.AddChild("HolderRotators", {.position = ROTATORS_POSITION});
    const PreviewView view = AddPreviewView(holderPreview, holderRotators, PREVIEW);
    // The rotate buttons belong to the rotators' holder, not to the sliding panel.
    for (const Handle<SpriteRenderer>& button : {view.rotatorClockWise, view.rotatorCounterClockWise})
        button->GetObject().SetParent(holderRotators);

    // Asked once, while the scene is built; a gamepad connected later does not bring the hint.
    if (Input::PadCount() > 0)
        BuildGamepadHint(holder, GAMEPAD_HINT_POSITION, {Stick::LEFT, Stick::RIGHT});

    // The canvas has the pixel scale, the board its own.
    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    // Turns the board's units into the canvas's. With the board at 3 and the pixel scale at 4 it
    // is 0.75, so the label's 172 by 88 becomes 129 by 66 and its size 7 becomes 5.25. At 2 to 4
    // the size would be 3.5, and the least size of 4.4 is used instead. The shift is in screen
    // pixels and is divided by the pixel scale alone.
    const float toCanvas = WholeBoard().Scale() / static_cast<float>(StandardPixelScale());
    skin::AddLabel(
        canvas, "Instruction",
        {.position = INSTRUCTION_PLACE.position * toCanvas + shift / static_cast<float>(StandardPixelScale()),
         .size = INSTRUCTION_PLACE.size * toCanvas},
        "Shaturanga/[INSTRUCTION]",
        skin::BODY.Sized(std::max(INSTRUCTION_SIZE * toCanvas, LEAST_INSTRUCTION_SIZE))
            .Aligned(Alignment::LOWER_CENTRE));
    // Takes the holder, not the board's image, so the panel, the preview and the rotators are
    // enlarged with the board.
    AddZoomBoard(canvas, holder, ZoomBoardKind::SHATURANGA);

    Object& controller = scene.AddChild("ControllerPuzzle09");
    // The controller gets the objects made above, so they all have to exist by now. The small
    // pieces' sprites come from the "pieces" sheet, in which BuildPieza also finds its first
    // pictures.
    controller.Add<ControllerPuzzle09>(ShaturangaParts{.pieza = BuildPieza,
                                                       .tablero = &tablero,
                                                       .yellowSmallPieces = PiecesSet("pieces"),
                                                       .yellowSmallHighlightPieces = PiecesSet("pieces", "glow_"),
                                                       .preview = MakePreviewArt(),
                                                       .boardSymbols = symbols,
                                                       .view = view,
                                                       .holderPreview = &holderPreview,
                                                       .holderRotators = &holderRotators,
                                                       .winPieza = &win});
    // Sits on the controller's own object, beside ControllerPuzzle09, and looks at the pieces'
    // layer alone, so the board's large collider does not count as a find.
    controller.Add<LookForCollider2D>(ColliderSearch{
        .layersMask = World::LayerNamed(PIECES_LAYER), .startRaycastOffcast = 8, .raycastAngleRange = 30});
    controller.Add<GamepadShaturangaController>();

    // Needs the board's scaler, so it comes after the holder has been built.
    BuildMobilePreview(scene, &scaler);
}

} // namespace veyla::puzzles

#include "puzzles/cryptex/cryptex_scene.h"

#include "chat/inventory/item_description_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/generic_button_script.h"
#include "framework/ui/palette.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "puzzles/common/fitted_scale.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/common/instruction_label.h"
#include "puzzles/cryptex/cryptex_gamepad.h"
#include "puzzles/cryptex/cryptex_inventory.h"
#include "puzzles/cryptex/cryptex_lock.h"

namespace veyla::puzzles {
namespace {

/// Back to front. The symbols roll under the ribbed bands of their rings.
enum Order { ROOM, BENCH, CHECKER, BODY, WINDOW, SYMBOL, BAND, HALO, ARROW };

constexpr const char* ART = "puzzles/cryptex/lock/";
constexpr CryptexColumnType COLUMN_TYPES[] = {CryptexColumnType::LETTERS, CryptexColumnType::LETTERS,
                                              CryptexColumnType::NUMBERS, CryptexColumnType::NUMBERS,
                                              CryptexColumnType::NUMBERS, CryptexColumnType::NUMBERS};
/// Where the rings stand when the cryptex arrives: "id5022".
constexpr int START_POSITIONS[] = {8, 3, 5, 0, 2, 2};
constexpr float FIRST_COLUMN_X = -70;
constexpr float COLUMN_PITCH = 28;
/// The middles of the ribbed bands, from a symbol at rest; they cover the symbols that roll in and out.
constexpr float BAND_Y = 25;
constexpr float ARROW_UP_Y = 40;
constexpr float ARROW_DOWN_Y = -44;
constexpr Vec2 ARROW_BOX{24, 14};
constexpr Vec2 CHECKER_BOX{22, 52};
/// The lock stands this far above its holder, so that it is all in view at the holder's place while the lock is shown
/// and all out of view at its place while the inventory is in.
/// Low enough that the red cap and the right end keep clear of the power key, and right enough that the left end keeps
/// clear of the hints' keys.
constexpr Vec2 LOCK_POSITION{10, 8};
/// The lock, the bench and the tab below them, at the least.
constexpr int SCENE_LINES = 180;
constexpr float BENCH_Y = -15;

constexpr Placement INSTRUCTION_PLACE{.anchor = Anchor::BOTTOM, .position = {0, 27}, .size = {250, 16}};
/// The close tab's positions are measured from this far above the top of the screen, which leaves it half a tab above
/// the top while it is put away and half a tab below while it is offered.
constexpr float CLOSE_TAB_RAIL_Y = 116;
constexpr Vec2 TAB_SIZE{84, 13};
constexpr float PANEL_WIDTH = 256;
constexpr float CELL_SIZE = 34;
constexpr Vec2 SHELVES_SIZE{InventoryCryptexController::xSpan * InventoryCryptexController::maxColumns,
                            InventoryCryptexController::ySpan*(
                                InventoryCryptexController::ITEM_STATES / InventoryCryptexController::maxColumns + 1)};
constexpr Vec2 GAMEPAD_HINT_POSITION{-140, -40};
constexpr Placement DETAIL_AREA{.anchor = Anchor::FILL, .position = {20, -6}, .size = {-40, 0}};

Sprite Art(const std::string& name) {
    return Sprite(ART + name);
}

SpriteRenderer& AddSprite(Object& parent, std::string name, const std::string& picture, Order order,
                          Vec2 position = {}) {
    return parent.AddChild(std::move(name), {.position = position})
        .Add<SpriteRenderer>(SpriteSettings{.sprite = Art(picture), .order = order});
}

CryptexLetters Letters() {
    CryptexLetters letters;
    for (int index = 0; index < 26; ++index)
        letters.letters.at(index) = Art(std::string("letter_") + static_cast<char>('a' + index));
    return letters;
}

CryptexNumbers Numbers() {
    CryptexNumbers numbers;
    for (int digit = 0; digit < 10; ++digit)
        numbers.numbers.at(digit) = Art("digit_" + std::to_string(digit));
    return numbers;
}

struct BuiltColumns {
    std::vector<Handle<CryptexColumn>> columns;
    std::vector<Handle<Object>> upper;
    std::vector<Handle<Object>> lower;
    std::vector<Handle<SpriteRenderer>> halos;
};

Object& AddBand(Object& column, const std::string& part, float y) {
    Object& band = AddSprite(column, part == "upper" ? "Upper" : "Lower", part, BAND, {0, y}).GetObject();
    band.Add<Animator>("puzzles/cryptex_" + part);
    return band;
}

BuiltColumns BuildColumns(Object& holder) {
    BuiltColumns built;
    for (int index = 0; index < CryptexController::totalColumns; ++index) {
        const int id = index + 1;
        const float x = FIRST_COLUMN_X + COLUMN_PITCH * static_cast<float>(index);
        Object& ring = holder.AddChild("Column" + std::to_string(id), {.position = {x, 0}});
        AddSprite(ring, "Window", "window", WINDOW, {0, CryptexColumn::showY});
        SpriteRenderer& current = AddSprite(ring, "CurrentItem", "letter_a", SYMBOL, {0, CryptexColumn::showY});
        SpriteRenderer& next = AddSprite(ring, "NextItem", "letter_a", SYMBOL, {0, CryptexColumn::offset});
        built.upper.emplace_back(&AddBand(ring, "upper", CryptexColumn::showY + BAND_Y));
        built.lower.emplace_back(&AddBand(ring, "lower", CryptexColumn::showY - BAND_Y));
        built.halos.emplace_back(&AddSprite(ring, "Halo", "halo", HALO, {0, CryptexColumn::showY}));
        auto& column = ring.Add<CryptexColumn>(COLUMN_TYPES[index], id, START_POSITIONS[index], current, next);
        built.columns.emplace_back(&column);

        for (const auto& [name, y, direction] : {std::tuple{"Up", ARROW_UP_Y, 1}, {"Down", ARROW_DOWN_Y, -1}}) {
            Object& arrow = AddSprite(holder, std::string("Arrow") + name + std::to_string(id),
                                      direction > 0 ? "arrow_up" : "arrow_down", ARROW, {x, y})
                                .GetObject();
            arrow.Add<BoxCollider>(ARROW_BOX);
            arrow.Add<CryptexColumnButton>(column, direction);
        }
    }
    return built;
}

CryptexInventarioItem& BuildCell(Object& parent) {
    Image& background = AddImage(parent, "Item", {.anchor = Anchor::TOP, .size = Vec2{CELL_SIZE}, .pivot = Vec2{0.5f}},
                                 {.sprite = "inventory/cabinet/pigeonhole"});
    Object& cell = background.GetObject();
    return cell.Add<CryptexInventarioItem>(skin::AddPicture(cell, "Thumbnail", Placement::Fill(1), {}),
                                           skin::AddPicture(cell, "Highlight", {}, "inventory/cabinet/highlight"));
}

Object& AddTab(Object& canvas, std::string name, const Placement& placement, const std::string& icon, std::string term,
               int direction) {
    auto& button = skin::AddButton(
        canvas, std::move(name), placement,
        {.term = std::move(term), .icon = icon, .style = skin::ButtonStyle::WOOD, .sound = "", .textSize = 5});
    Object& tab = button.GetObject();
    auto& script = tab.Add<CryptexInventarioTab>(direction);
    button.buttonPressedCallback.Connect(&script, &CryptexInventarioTab::OnClickTab);
    skin::AddPadGlyph(tab, ControlType::Action3, {.anchor = Anchor::RIGHT, .position = {-8, 0}});
    return tab;
}

/// `pixelScale` is the scene camera's, which follows the camera and so is not yet known while the scene is built.
void BuildInventory(Object& scene, int pixelScale) {
    Object& canvas = AddPixelCanvas(scene, "InventoryCanvas", CanvasOrder::SCENE).GetObject();
    const float artHeight = static_cast<float>(Screen::Height() / pixelScale);
    // From its lip down to the bottom of the screen once it is in.
    const float panelHeight = artHeight / 2 + CryptexInventario::yShow + CryptexInventario::LIP;
    Object& panel = skin::AddPanel(canvas, "InventoryPanel",
                                   {.size = {PANEL_WIDTH, panelHeight},
                                    .pivot = Vec2{0.5f, (panelHeight - CryptexInventario::LIP) / panelHeight}});
    Object& view =
        AddImage(panel, "Grid", Placement::Fill(4), {.sprite = "inventory/cabinet/panel", .type = ImageType::TILED})
            .GetObject();
    view.Add<Mask>();
    Object& holder = view.AddChild("ItemsHolder", {.anchor = Anchor::TOP_EDGE, .pivot = Vec2{0.5f, 1}});
    // A shelf under every row, as many as the objects could fill, and the empty ones below.
    AddImage(holder, "Shelves", {.anchor = Anchor::TOP, .size = SHELVES_SIZE, .pivot = Vec2{0.5f, 1}},
             {.sprite = Art("shelf_row"), .type = ImageType::TILED});
    view.Add<ScrollView>(ScrollSettings{.content = holder, .movementType = MovementType::CLAMPED});

    // Out of view until they are offered: the open tab below the bottom edge, the close tab above the top.
    Object& openTab = AddTab(canvas, "OpenInventory",
                             {.anchor = Anchor::BOTTOM,
                              .position = {0, CryptexInventario::OPEN_TAB.yShow},
                              .size = TAB_SIZE,
                              .pivot = Vec2{0.5f}},
                             "up", "Cryptex/[OPEN_INVENTORY]", 1);
    Object& closeRail = canvas.AddChild("CloseTabRail", {.anchor = Anchor::TOP, .position = {0, CLOSE_TAB_RAIL_Y}});
    Object& closeTab =
        AddTab(closeRail, "CloseInventory", {.position = {0, CryptexInventario::CLOSE_TAB.yHide}, .size = TAB_SIZE},
               "down", "Cryptex/[CLOSE_INVENTORY]", -1);

    // The detail view keeps clear of the hint buttons down the left and the corner buttons on the right, and dims the
    // whole screen.
    Object& popups = AddPixelCanvas(scene, "DetailCanvas", CanvasOrder::DIALOG).GetObject();
    Object& detailArea = popups.AddChild("DetailArea", DETAIL_AREA);
    chat::ItemDescriptionController& description = chat::BuildItemDescription(detailArea);
    Object& surround = skin::AddDimmer(description.GetObject(), "Surround").GetObject();
    surround.Place({.anchor = Anchor::FILL, .position = -DETAIL_AREA.position, .size = -DETAIL_AREA.size});
    surround.SetSiblingIndex(0);
    panel.Add<CryptexInventario>(openTab, closeTab, holder);
    panel.Add<InventoryCryptexController>(BuildCell, description, holder);
}

} // namespace

void BuildCryptexScene(Object& scene) {
    const float left = LOCK_POSITION.x + Art("body").DrawnBounds().min.x;
    const float right = LOCK_POSITION.x + CryptexChecker::xInitial + Art("checker").DrawnBounds().max.x;
    const PixelScaleSettings pixels = FitLines(SCENE_LINES, {.left = -left, .right = right});
    AddPixelCamera(scene, {.background = palette::INK}, pixels);
    Object& stage = AddPixelHolder(scene);
    SpriteRenderer& room = stage.AddChild("Room").Add<SpriteRenderer>(
        SpriteSettings{.sprite = "puzzles/furnace/furnace/wall", .order = ROOM});
    AddSprite(stage, "Bench", "bench", BENCH, {0, BENCH_Y});

    Object& holder = stage.AddChild("CryptexHolder", {.position = {0, CryptexController::cryptexHolderShowY}});
    Object& lock = holder.AddChild("Lock", {.position = LOCK_POSITION});
    AddSprite(lock, "Body", "body", BODY);
    BuiltColumns columns = BuildColumns(lock);
    Object& checkerObject = AddSprite(lock, "Checker", "checker", CHECKER, {CryptexChecker::xInitial, 0}).GetObject();
    checkerObject.Add<BoxCollider>(CHECKER_BOX);
    auto& checker = checkerObject.Add<CryptexChecker>();

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    AddInstruction(canvas, INSTRUCTION_PLACE, "Cryptex/[INSTRUCTION]");
    if (Input::PadCount() > 0)
        BuildGamepadHint(AddPixelHolder(scene, "GamepadHint"), GAMEPAD_HINT_POSITION, {Stick::LEFT, Stick::RIGHT});

    Object& controller = scene.AddChild("CryptexController");
    controller.Add<CryptexController>(CryptexLockParts{.cryptexNumbers = Numbers(),
                                                       .cryptexLetters = Letters(),
                                                       .cryptexHolder = &holder,
                                                       .backgroundImage = room,
                                                       .cryptexColumns = columns.columns,
                                                       .cryptexChecker = checker});
    controller.Add<CryptexAnimations>(columns.upper, columns.lower);
    auto& halos = controller.Add<CryptexHalos>(columns.halos);
    controller.Add<CryptexGamepadController>(halos, columns.columns);
    BuildInventory(scene, pixels.Chosen().spriteScale);
}

} // namespace veyla::puzzles

#include "puzzles/bookcase/bookcase_scene.h"

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/falling_body.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/scaling/object_scalers.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"
#include "puzzles/bookcase/controller_puzzle_2.h"
#include "puzzles/common/fitted_scale.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/common/instruction_label.h"

#include <algorithm>
#include <numeric>

namespace veyla::puzzles {
namespace {

/// The scene is drawn for this many art pixels of height, which a short screen must show whole.
constexpr int SCENE_LINES = 180;

using Puzzle2::SHELF_COUNT;

/// Back to front.
enum Order { WALL, CASE, SHELF, PLATE, GLOW };
enum OverOrder { LIT_PLATE = 2, HINT };

/// The four registers, by the colour of their spines.
constexpr const char* MARKS[SHELF_COUNT] = {"oxblood", "green", "blue", "mustard"};
/// As the shelves are numbered, from the top down; the last shelf takes the books that are left.
constexpr int BOOKS_ON_SHELF[SHELF_COUNT] = {6, 8, 7, 7};
constexpr float SHELF_Y[SHELF_COUNT] = {51, 17, -17, -51};
constexpr Vec2 SHELF_SIZE{100, 30};
constexpr float PLATE_X = -56;
constexpr float FLOOR_Y = -72;
/// Where the books that are not on the shelves stand at first: at the foot of the case.
constexpr float LOOSE_X[] = {-84, -74, 76};
constexpr Vec2 GAMEPAD_HINT_POSITION{128, -44};
constexpr Placement INSTRUCTION_PLACE{.position = {0, -82}, .size = {300, 14}};
/// In art pixels: from a book's middle past its own edge, so that the search finds its neighbours.
constexpr float SEARCH_OFFSET = 3;
/// Wide enough that a push up or down reaches a shelf whose books stand at its other end.
constexpr int SEARCH_DEGREES = 60;
constexpr const char* FLOOR_LAYER = "Floor";
constexpr Color UNLIT_BOOK{0.5f, 0.5f, 0.5f, 1};

struct Variant {
    /// The register of each shelf.
    std::array<int, SHELF_COUNT> marks;
    /// How the books stand before they are shuffled: a fixed muddle of its own for each arrangement.
    std::uint32_t muddle;
};

constexpr Variant VARIANTS[] = {
    {{0, 1, 2, 3}, 11},
    {{2, 0, 3, 1}, 23},
    {{1, 3, 0, 2}, 37},
    {{3, 2, 1, 0}, 53},
};

SpriteRenderer& AddPicture(Object& parent, std::string name, const std::string& picture, SortingLayer layer, int order,
                           Color color = WHITE) {
    return parent.AddChild(std::move(name))
        .Add<SpriteRenderer>(
            SpriteSettings{.sprite = "puzzles/bookcase/" + picture, .layer = layer, .order = order, .color = color});
}

/// The order in which the books stand at first, as indices into the list of all books, shelf by shelf, and then
/// those that stand on the floor.
std::vector<int> Muddle(std::uint32_t seed, int count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (int i = count - 1; i > 0; --i) {
        seed = seed * 1103515245U + 12345U;
        std::swap(order[i], order[(seed >> 16) % static_cast<std::uint32_t>(i + 1)]);
    }
    return order;
}

void AddBooks(Object& holder, const Variant& variant) {
    Object& books = holder.AddChild("Books");
    std::vector<Handle<Object>> all;
    for (int shelf = 0; shelf < SHELF_COUNT; ++shelf) {
        const std::string mark = MARKS[variant.marks.at(shelf)];
        for (int number = 1; number <= BOOKS_ON_SHELF[shelf]; ++number) {
            Object& book = books.AddChild(mark + " " + std::to_string(number));
            book.Add<SpriteRenderer>(SpriteSettings{
                .sprite = "puzzles/bookcase/books/" + mark + "_" + std::to_string(number), .color = UNLIT_BOOK});
            book.Add<BoxCollider>();
            book.Add<FallingBody>();
            book.SetTag(ControllerPuzzle2::BOOK_TAG);
            all.emplace_back(book);
        }
    }
    const std::vector<int> order = Muddle(variant.muddle, static_cast<int>(all.size()));
    const int loose = static_cast<int>(std::size(LOOSE_X));
    const int standing = static_cast<int>(all.size()) - loose;
    for (int place = 0; place < standing; ++place) {
        const int shelf = place * SHELF_COUNT / standing;
        const float x = -SHELF_SIZE.x / 2 + 8 + static_cast<float>(place - shelf * standing / SHELF_COUNT) * 11;
        all.at(order.at(place))->SetLocalPosition({x, SHELF_Y[shelf] - SHELF_SIZE.y / 2});
    }
    for (int i = 0; i < loose; ++i)
        all.at(order.at(standing + i))->SetLocalPosition({LOOSE_X[i], FLOOR_Y});
}

} // namespace

void BuildBookcaseScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK});
    scene.AddChild("RandomLoad").Add<RandomLoad>();
}

void BuildBookcaseVariant(Object& scene, int index) {
    const Variant& variant = VARIANTS[index];
    AddPixelCamera(scene, {.background = palette::INK}, FitLines(SCENE_LINES));
    Object& holder = scene.AddChild("Holder", {.scale = Vec2(static_cast<float>(PerfectPixel::Scale()))});
    // The art is drawn for the pixel scale, which the scaler keeps whole.
    holder.Add<ImageScalatorUnder>(std::vector<OverrideScalesUnder>{}, 0);

    AddPicture(holder, "Wall", "room/wall", SortingLayer::BACKGROUND, WALL);
    AddPicture(holder, "Case", "room/case", SortingLayer::BACKGROUND, CASE);
    Object& floor = holder.AddChild("Floor", {.position = {0, FLOOR_Y}});
    floor.Add<BoxCollider>(Vec2(2000, 40), Vec2(0, -20));
    // Books land on it, but the gamepad's search passes through it to the books that stand there.
    floor.SetLayer(World::LayerNamed(FLOOR_LAYER));

    Object& shelves = holder.AddChild("Shelves");
    BookcaseParts parts;
    for (int shelf = 0; shelf < SHELF_COUNT; ++shelf) {
        const std::string mark = MARKS[variant.marks.at(shelf)];
        AddPicture(shelves, "Shelf " + std::to_string(shelf), "room/shelf", SortingLayer::BACKGROUND, SHELF)
            .GetObject()
            .SetLocalPosition({0, SHELF_Y[shelf]});
        AddPicture(holder, "Plate " + mark, "room/plate_" + mark, SortingLayer::BACKGROUND, PLATE)
            .GetObject()
            .SetLocalPosition({PLATE_X, SHELF_Y[shelf]});
        SpriteRenderer& lit =
            AddPicture(holder, "Symbol " + mark, "room/lit_" + mark, SortingLayer::DEFAULT, LIT_PLATE, CLEAR);
        lit.GetObject().SetLocalPosition({PLATE_X, SHELF_Y[shelf]});
        parts.symbols.at(shelf) = lit;
    }
    AddBooks(holder, variant);
    // It lights the case from behind the books.
    parts.pomo = AddPicture(holder, "Pomo", "room/glow", SortingLayer::BACKGROUND, GLOW, CLEAR);
    parts.hintImage = AddPicture(holder, "HintImage", "room/hint", SortingLayer::DEFAULT, HINT, CLEAR);
    parts.hintImage->GetObject().SetLocalPosition({PLATE_X, 0});
    if (Input::PadCount() > 0)
        BuildGamepadHint(holder, GAMEPAD_HINT_POSITION, {Stick::LEFT, Stick::RIGHT});

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    AddInstruction(canvas, INSTRUCTION_PLACE, "Bookcase/[INSTRUCTION]");

    parts.room_scene_holder = holder;
    parts.books_container = holder.Find("Books");
    parts.bookcases_container = shelves;
    // The lowest and highest heights of the camera: the case fits on the screen, so it stays where it is.
    parts.min = scene.AddChild("Min", {.position = {0, -static_cast<float>(Screen::Height() / 2)}});
    parts.max = scene.AddChild("Max");

    Object& controller = scene.AddChild("ControllerPuzzle2");
    controller.Add<LookForCollider2D>(
        ColliderSearch{.layersMask = LayerMask::Hittable().Without(World::LayerNamed(FLOOR_LAYER)),
                       .startRaycastOffcast = SEARCH_OFFSET * static_cast<float>(PerfectPixel::Scale()),
                       .raycastAngleRange = SEARCH_DEGREES});
    controller.Add<ControllerPuzzle2>(parts);
    controller.Add<Carrousel>(parts.min, parts.max);
}

} // namespace veyla::puzzles

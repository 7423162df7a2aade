/*
 * Builds the whole scene of the circles puzzle: camera, background, three levels, focus ring,
 * instruction and controller. Each level is laid out from the overlap and win tables of the rules,
 * with sockets for the target symbols and a circle object with four parts for each id. The
 * starting symbols are not stored but computed, by playing the level's solution backwards from the
 * solved board. The level holders are written into the parts that the main controller receives at
 * the end, so that controller is added last.
 */
#include "puzzles/circles/circles_scene.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/look_for_collider_2d.h"
#include "framework/ui/skin.h"
#include "framework/ui/stage.h"
#include "puzzles/circles/controller_puzzle_10.h"
#include "puzzles/common/gamepad_hint_controller.h"

#include <fmt/core.h>

namespace veyla::puzzles {
namespace {

using enum CircleInteractionType;

/// Back to front.
enum Order { BASIN, SOCKET, TRACK, HUB, LAMP, ARROW, TILE, FOCUS };

/// From a circle's centre to each of its parts, counter-clockwise from the right.
constexpr float PART_OFFSET = 18;
// Indexed by part number: 0 right, 1 up, 2 left, 3 down. The overlap tables rely on this order,
// and it makes a shift of one chunk a quarter turn counter-clockwise.
constexpr Vec2 PART_DIRECTIONS[TOTAL_CIRCLE_PARTS] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
/// A circle's place on the grid of a level, in steps down and to the left of circle 0: each step meets a neighbour,
/// which shares the part that lies between them.
struct GridPlace {
    int down;
    int left;
};
// Indexed by circle id, and bound to the overlap tables: circle 1 lies one step below circle 0, so
// part 3 of circle 0 meets part 1 of circle 1. Moving a circle here means changing its overlaps
// too.
constexpr GridPlace PLACES[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {1, 2}, {2, 1}};
// Must equal the number of circles that CirclesLevelTables builds for the level, since both are
// used to index the same circles.
constexpr int CIRCLES_IN_LEVEL[CIRCLES_LEVELS] = {3, 6, 8};
/// Where the middle of a level's grid lies, above the plate of the instructions.
constexpr Vec2 GRID_MIDDLE{0, 8};
// Centres of neighbours are 36 apart and two radii make 32, so the tap areas of two circles do not
// overlap.
constexpr float TAP_RADIUS = 16;
constexpr Placement INSTRUCTION_PLACE{.position = {0, -71}, .size = {264, 16}};
constexpr Vec2 GAMEPAD_HINT_POSITION{124, 32};

// The circles to tap, in order. CirclesStart derives the opening position from these lists and
// from the types below, so a change to either also changes how the level begins.
constexpr int LEVEL_1_SOLUTION[] = {0, 1};
constexpr int LEVEL_2_SOLUTION[] = {4, 1, 5, 2};
constexpr int LEVEL_3_SOLUTION[] = {0, 6, 3, 2, 7};
// One entry for each circle id. TurnOf gives MIRROR the same quarter turn as ROTATE_RIGHT.
constexpr CircleInteractionType LEVEL_1_TYPES[] = {ROTATE_RIGHT, ROTATE_LEFT, MIRROR};
constexpr CircleInteractionType LEVEL_2_TYPES[] = {ROTATE_LEFT,  ROTATE_RIGHT, ROTATE_LEFT,
                                                   ROTATE_RIGHT, MIRROR,       ROTATE_LEFT};
constexpr CircleInteractionType LEVEL_3_TYPES[] = {ROTATE_RIGHT, ROTATE_LEFT, MIRROR, ROTATE_LEFT,
                                                   ROTATE_RIGHT, ROTATE_LEFT, MIRROR, ROTATE_LEFT};

const std::string FOLDER = "puzzles/circles/";

// The picture is named relative to FOLDER, and the position is relative to the parent.
SpriteRenderer& AddSprite(Object& parent, const std::string& name, const std::string& picture, Order order,
                          Vec2 position = {0, 0}) {
    Object& object = parent.AddChild(name, {.position = position});
    return object.Add<SpriteRenderer>(SpriteSettings{.sprite = FOLDER + picture, .order = order});
}

// Places count down and left from circle 0 at the top right, so half the span is added to centre
// the grid. In level 1 the span is 36: circle 0 lands at (18, 26), circle 1 at (18, -10) and
// circle 2 at (-18, 26).
Vec2 CirclePosition(int level, int circle) {
    const float step = 2 * PART_OFFSET;
    const auto at = [step](GridPlace place) {
        return Vec2{-step * static_cast<float>(place.left), -step * static_cast<float>(place.down)};
    };
    // The grid of level 1 is two circles across, those of levels 2 and 3 three.
    const float span = step * static_cast<float>(level == 1 ? 1 : 2);
    return at(PLACES[circle]) + Vec2{span / 2, span / 2} + GRID_MIDDLE;
}

/// The solved marker round a circle's hub, and the circle's parts, its track, hub and arrow.
Handle<CircleIntreaction> BuildCircle(Object& holder, int level, int id, LevelParts& parts) {
    const Vec2 centre = CirclePosition(level, id);
    const CircleInteractionType type = CirclesTypes(level)[id];
    const std::string name = fmt::format("Circle{}", id);
    parts.hintsGrey.push_back(AddSprite(holder, name + "Track", "rings/hint_grey", TRACK, centre));
    parts.hintsGrey.push_back(AddSprite(holder, name + "Hub", "rings/Rotation_brown", HUB, centre));
    // ROTATE_LEFT turns by -90 degrees, which is clockwise; the other two types turn
    // counter-clockwise.
    parts.hintsGrey.push_back(AddSprite(holder, name + "Arrow",
                                        type == ROTATE_LEFT ? "rings/arrow_clockwise" : "rings/arrow_anticlockwise",
                                        ARROW, centre));
    SpriteRenderer& lampOff = AddSprite(holder, name + "LampOff", "rings/lamp_off", LAMP, centre);
    SpriteRenderer& lampOn = AddSprite(holder, name + "LampOn", "rings/lamp_on", LAMP, centre);
    // The marker is made before the circle because CircleHintLink needs it below.
    auto& marker = lampOn.GetObject().Add<HintController>(lampOff, lampOn);
    parts.hintControllers.push_back(marker);

    Object& circle = holder.AddChild(name, {.position = centre});
    circle.Add<CircleCollider>(TAP_RADIUS);
    std::array<Handle<Object>, TOTAL_CIRCLE_PARTS> piezas;
    // Only these parts are children of the circle object; track, hub, arrow and lamps hang from
    // the holder. At a shared place two parts coincide, one from each circle. All begin with the
    // same picture, while the real opening symbols travel in LevelParts::start.
    for (int part = 0; part < TOTAL_CIRCLE_PARTS; ++part) {
        const Vec2 offset = PART_DIRECTIONS[part] * PART_OFFSET;
        piezas.at(part) = AddSprite(circle, fmt::format("Part{}", part), "symbols/pieza1", TILE, offset).GetObject();
    }
    circle.Add<CircleHintLink>(marker);
    return circle.Add<CircleIntreaction>(id, type, piezas);
}

/// A socket under each part shows the symbol that the part must take; one serves both circles that share a part.
void BuildSockets(Object& holder, int level, const CirclesLevel& tables, const CirclesBoard& target,
                  LevelParts& parts) {
    for (int circle = 0; circle < CIRCLES_IN_LEVEL[level - 1]; ++circle) {
        for (int part = 0; part < TOTAL_CIRCLE_PARTS; ++part) {
            // The circle with the lower id draws a shared socket. In level 1, part 1 of circle 1
            // and part 0 of circle 2 are skipped, which leaves 10 sockets for 12 parts.
            const bool drawnByEarlier =
                std::ranges::any_of(tables.circleCollisions.at(circle).Filled(), [&](const CollisionP10& overlap) {
                    return overlap.ownPart == part && overlap.circleName < circle;
                });
            if (drawnByEarlier)
                continue;
            const Vec2 position = CirclePosition(level, circle) + PART_DIRECTIONS[part] * PART_OFFSET;
            // The symbol's name is part of the picture's name, so every symbol in a win table
            // needs a socket picture, the filler under its PIEZA4_ALTERNATE name.
            parts.hintsGrey.push_back(AddSprite(holder, fmt::format("Socket{}_{}", circle, part),
                                                "rings/socket_" + target.Symbols(circle).at(part), SOCKET, position));
        }
    }
}

// Leaves the level inactive and hands its holder back through holderSlot. Circles are pushed in id
// order, so an index into parts.circles is also a circle id. The level's controller comes last
// because the filled parts are moved into it.
template <class LevelController>
void BuildLevel(Object& parent, int level, Handle<Object>& holderSlot) {
    Object& holder = parent.AddChild(fmt::format("Level{}", level));
    holder.SetActive(false);
    holderSlot = holder;
    const CirclesLevel tables = CirclesLevelTables(level);
    const CirclesBoard target = CirclesBoard::Solved(tables);
    LevelParts parts{.hintGreyAlternate = FOLDER + "rings/track",
                     .pieza4Alternate = std::string(SYMBOLS_FOLDER) + std::string(PIEZA4_ALTERNATE),
                     .centerAlternate = FOLDER + "rings/hub",
                     .start = CirclesStart(level)};
    BuildSockets(holder, level, tables, target, parts);
    for (int circle = 0; circle < CIRCLES_IN_LEVEL[level - 1]; ++circle)
        parts.circles.push_back(BuildCircle(holder, level, circle, parts));
    holder.Add<LevelController>(std::move(parts));
}

} // namespace

// The span views a constant table, so it stays valid after the call.
std::span<const int> CirclesSolution(int level) {
    switch (level) {
    case 1:
        return LEVEL_1_SOLUTION;
    case 2:
        return LEVEL_2_SOLUTION;
    case 3:
        return LEVEL_3_SOLUTION;
    default:
        throw std::out_of_range("the circles have three levels");
    }
}

std::span<const CircleInteractionType> CirclesTypes(int level) {
    switch (level) {
    case 1:
        return LEVEL_1_TYPES;
    case 2:
        return LEVEL_2_TYPES;
    case 3:
        return LEVEL_3_TYPES;
    default:
        throw std::out_of_range("the circles have three levels");
    }
}

// Undoes the solution from its last tap to its first, each with the opposite shift, so that
// playing it forwards ends at the solved board. For level 1, circle 1 is turned by 1 and then
// circle 0 by -1, which leaves circle 0 with pieza1, pieza1, filler, pieza1. This is exact because
// shared parts agree on the solved board.
std::vector<CircleSymbols> CirclesStart(int level) {
    CirclesBoard board = CirclesBoard::Solved(CirclesLevelTables(level));
    const std::span<const int> solution = CirclesSolution(level);
    for (auto tap = solution.rbegin(); tap != solution.rend(); ++tap)
        board.Turn(*tap, -TurnOf(CirclesTypes(level)[*tap]).chunksToMove);
    // The opening symbols use the filler's scene name, which the win table does not know.
    board.Rename(PIEZA4_ALTERNATE, PIEZA4);
    return board.AllSymbols();
}

// Pads are counted once, during the build, so this function adds no hint for a pad that is
// connected later.
void BuildCirclesScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK});
    Object& holder = AddPixelHolder(scene);
    SpriteRenderer& background = AddSprite(holder, "background", "basin/fountain", BASIN);

    CirclesParts parts{.background = background, .backgroundAlternateImage = FOLDER + "basin/dunes"};
    Object& levels = holder.AddChild("Levels");
    BuildLevel<Level1ControllerP10>(levels, 1, parts.levelHolders.at(0));
    BuildLevel<Level2ControllerP10>(levels, 2, parts.levelHolders.at(1));
    BuildLevel<Level3ControllerP10>(levels, 3, parts.levelHolders.at(2));
    parts.circleHint = AddSprite(holder, "circleHint", "rings/focus", FOCUS).GetObject();
    // Only a player who has a pad is shown how to play with one.
    if (Input::PadCount() > 0)
        BuildGamepadHint(holder, GAMEPAD_HINT_POSITION, {Stick::LEFT});

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    skin::AddLabel(canvas, "Instruction", INSTRUCTION_PLACE, "Circles/[INSTRUCTION]", skin::BODY.Sized(4.5f));

    Object& controller = scene.AddChild("ControllerPuzzle10");
    // Neighbours touch, so the search starts at the focused circle's centre.
    controller.Add<LookForCollider2D>(ColliderSearch{.startRaycastOffcast = 0});
    controller.Add<ControllerPuzzle10>(parts);
}

} // namespace veyla::puzzles

/*
 * Builds the compass puzzle as a tree of objects and wires its controllers together. Hall, map and
 * legend hang from the pixel holder, while the compass is a direct child of the scene and applies
 * the sprite scale itself, because the pointer and the pad move it in screen pixels. The parts are
 * made first and the controllers last, since the controllers take handles to renderers, rotators
 * and lamps that must already exist. The dial and the puzzle share one lines controller and one
 * lamp controller, and the dial, the puzzle and the pad share the base rotator.
 */
#include "puzzles/compass/compass_scene.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/localized_text.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"
#include "puzzles/common/fitted_scale.h"
#include "puzzles/compass/puzzle_compass_controller.h"

#include <cmath>
#include <fmt/core.h>
#include <numbers>

namespace veyla::puzzles {
namespace {

constexpr const char* ART = "puzzles/compass/";

/// Back to front.
enum Order {
    // Entries without a number count on from the one before: the map's layers are 0 to 3, the
    // dial's 10 to 16 and the legend's 30 and 31. The gaps leave room to add a layer to one group
    // without pushing it over the next.
    HALL = -100,
    MAP = 0,
    GRATICULE,
    LINE,
    LIT_LINE,
    RULER = 10,
    CASE,
    BASE_RING,
    INNER_RING,
    LIGHTS,
    BUTTON,
    ARROW,
    LEGEND = 30,
    LEGEND_TEXT,
};

// Matches the line numbers 1 to 6 that compass::LineAt gives; each needs a normal, a lit and a red
// picture.
constexpr int LINES = 6;
constexpr Vec2 MAP_POSITION{0, -4};
/// Where the compass starts, in art pixels from the middle of the screen: beside the routes, not on them, and with its
/// loop inside the screen.
constexpr Vec2 COMPASS_START{95, -40};
/// The map's height, which a short screen must show whole.
constexpr int SCENE_LINES = 180;
/// The lamps' table is drawn round this point, and larger than the dial.
constexpr Vec2 LIGHTS_CENTRE{-4.5f, 17};
// Set on the lamps' parent, so it shrinks the lamp pictures as well as the distances between them.
constexpr float LIGHTS_SCALE = 0.6f;
// The radii are in art pixels and nest at 38.5, 36, 25 and 7, so only a rim 2.5 wide and the bow
// on top lie outside the base ring's circle for dragging.
constexpr float CASE_RADIUS = 38.5f;
constexpr float LOOP_RADIUS = 47;
constexpr float BASE_RADIUS = 36;
constexpr float INNER_RADIUS = 25;
constexpr float BUTTON_RADIUS = 7;
// Corners stand 7.5 degrees apart. A multiple of four puts one exactly at the top, in the middle
// of the bow.
constexpr int CASE_CORNERS = 48;
/// The legend's words, on the sheet round its middle.
constexpr Placement LEGEND_TITLE{.position = {42, 38}, .size = {40, 14}};
constexpr Placement LEGEND_BODY{.position = {29, -14}, .size = {62, 64}};
constexpr float LEGEND_DEPTH = -5;

Sprite Art(std::string_view name) {
    return Sprite(fmt::format("{}{}", ART, name));
}

// Returns the renderer rather than the child; callers that need to add a collider or a component
// go through its GetObject(). Left out, the position is the parent's origin, which is how rings,
// button and arrow come to share the compass's centre.
SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view sprite, int order, Vec2 position = {}) {
    return parent.AddChild(std::move(name), {.position = position})
        .Add<SpriteRenderer>(SpriteSettings{.sprite = Art(sprite), .order = order});
}

// Loads one picture for each step, in file order and with two-digit numbers: index 7 of "base" is
// dial/base_07. The list is not reversed here, as compass::PictureIndex already allows for the
// pictures running the other way round.
RotationImage32Angles RingPictures(std::string_view ring) {
    RotationImage32Angles pictures;
    for (int index = 0; index < compass::STEPS; ++index)
        pictures.images.push_back(Art(fmt::format("dial/{}_{:02}", ring, index)));
    return pictures;
}

/// The rim of the case, with the bow on top, by which the compass is carried about.
std::vector<Vec2> CaseOutline() {
    std::vector<Vec2> corners;
    for (int corner = 0; corner < CASE_CORNERS; ++corner) {
        const float angle = static_cast<float>(corner) * 2 * std::numbers::pi_v<float> / CASE_CORNERS;
        // 0.15 radians is about 8.6 degrees, so the corners at 82.5, 90 and 97.5 degrees reach out
        // to the bow, and those at 75 and 105 are back on the rim. With fewer corners the bow
        // could shrink to a single spike.
        const bool isBow = std::abs(angle - std::numbers::pi_v<float> / 2) < 0.15f;
        const float radius = isBow ? LOOP_RADIUS : CASE_RADIUS;
        corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return corners;
}

// What the controllers need from the map once it is built: the two pictures that have a blue
// version, and the controller of the lines.
struct MapParts {
    Handle<SpriteRenderer> map;
    Handle<SpriteRenderer> lines;
    Handle<CompassLinesController> linesController;
};

MapParts BuildMap(Object& holder) {
    Object& map = holder.AddChild("Map", {.position = MAP_POSITION});
    SpriteRenderer& image = AddSprite(map, "MapaMundi", "map/map", MAP);
    SpriteRenderer& graticule = AddSprite(map, "Lines", "map/lines", GRATICULE);
    std::vector<Handle<CompassLine>> lines;
    std::vector<Sprite> redLines;
    for (int line = 1; line <= LINES; ++line) {
        Object& object = map.AddChild(fmt::format("Line{}", line));
        SpriteRenderer& normal = AddSprite(object, "Normal", fmt::format("map/line{}", line), LINE);
        SpriteRenderer& lit = AddSprite(object, "Highlighted", fmt::format("map/line{}_lit", line), LIT_LINE);
        lines.emplace_back(&object.Add<CompassLine>(&normal, &lit));
        redLines.push_back(Art(fmt::format("map/line{}_red", line)));
    }
    auto& controller = map.Add<CompassLinesController>(std::move(lines), std::move(redLines));
    return {&image, &graticule, &controller};
}

Handle<CompassLeyenda> BuildLegend(Object& holder) {
    Object& sheet = holder.AddChild("Leyenda", {.depth = LEGEND_DEPTH});
    sheet.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("legend/sheet"), .order = LEGEND});
    // Must be on the sheet by the time CompassLeyenda's OnCreate runs, which looks for a collider
    // once and connects the press only if it finds one.
    sheet.Add<BoxCollider>();
    // The words are children of the sheet, so they slide in and out with it.
    const auto addText = [&](std::string name, const Placement& placement, std::string term, TextSettings settings) {
        Text& text = AddWorldText(sheet, std::move(name), placement, settings, SortingLayer::DEFAULT, LEGEND_TEXT);
        text.GetObject().Add<LocalizedText>(text, std::move(term));
    };
    addText("Title", LEGEND_TITLE, "Compass/[LEGEND_TITLE]",
            {.size = 6, .color = palette::INK, .bestFit = true, .minSize = 4});
    // The wording is chosen once, while the scene is built; a pad plugged in later does not change
    // it.
    addText(
        "Legend", LEGEND_BODY, Input::PadCount() > 0 ? "Compass/[LEGEND_PAD]" : "Compass/[LEGEND]",
        {.size = 4.5f, .color = palette::INK, .alignment = Alignment::UPPER_LEFT, .bestFit = true, .minSize = 3.5f});
    return &sheet.Add<CompassLeyenda>();
}

} // namespace

void BuildCompassScene(Object& scene) {
    // The camera's scale is not yet known while the scene is built: what is read of it now is the last scene's.
    const PixelScaleSettings pixels = FitLines(SCENE_LINES);
    AddPixelCamera(scene, {.background = palette::INK}, pixels);
    Object& holder = AddPixelHolder(scene);
    AddSprite(holder, "Hall", "hall/hall", HALL);
    const MapParts map = BuildMap(holder);

    // The compass moves in screen pixels; its parts are drawn in art pixels.
    const auto scale = static_cast<float>(pixels.Chosen().spriteScale);
    // The start is given in art pixels but the position is in screen pixels, hence the product: at
    // a scale of 4, {95, -40} becomes {380, -160}. The same factor as the object's scale enlarges
    // all the parts below, so they keep art pixel sizes.
    Object& compass = scene.AddChild("Compass", {.position = COMPASS_START * scale, .scale = Vec2(scale)});
    Object& rim = compass.AddChild("Case");
    rim.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("dial/case"), .order = CASE});
    rim.Add<PolygonCollider>(CaseOutline());
    // The rim takes the touch, but the dragger is handed the whole compass to move.
    rim.Add<CompassDragger>(&compass);

    Object& background = compass.AddChild("BackgroundHolder");
    AddSprite(background, "Ruler", "dial/ruler", RULER);
    // Holds the touch circle and the rotation only. The ring's picture is a child of the compass
    // instead, so it does not tilt with this object and can be swapped among the 32 drawn steps.
    Object& base = background.AddChild("BaseRotator");
    base.Add<CircleCollider>(BASE_RADIUS);
    auto& baseRotator = base.Add<RotatorController>(ROTATOR_ID::RULE);
    SpriteRenderer& baseRing = AddSprite(compass, "CoronaExterior", "dial/base_00", BASE_RING);

    Object& circleHolder = compass.AddChild("InteractiveCircleHolder");
    Object& inner = circleHolder.AddChild("InnerRotator");
    inner.Add<CircleCollider>(INNER_RADIUS);
    auto& innerRotator = inner.Add<RotatorController>(ROTATOR_ID::CIRCLE);
    SpriteRenderer& innerRing = AddSprite(compass, "CoronaInterior", "dial/inner_00", INNER_RING);

    // Shifted so that the table's own centre falls on the middle of the dial: -4.5 and 17 shrink
    // to -2.7 and 10.2, and the offset of 2.7 and -10.2 cancels them. A change of LIGHTS_SCALE
    // therefore keeps the lamps centred.
    Object& lamps =
        compass.AddChild("Lights", {.position = -LIGHTS_CENTRE * LIGHTS_SCALE, .scale = Vec2(LIGHTS_SCALE)});
    std::array<Handle<SpriteRenderer>, 4> lights;
    // Entry 0 is Light1, while the puzzle numbers the lamps it lights from 1 to 4.
    for (std::size_t light = 0; light < lights.size(); ++light)
        lights.at(light) = &AddSprite(lamps, fmt::format("Light{}", light + 1), "dial/light_off", LIGHTS);
    auto& lightController =
        lamps.Add<CompassLightController>(lights, CompassSpritelights{.imageOff = Art("dial/light_off"),
                                                                      .imageYellow = Art("dial/light_yellow"),
                                                                      .imageGreen = Art("dial/light_green"),
                                                                      .imageRed = Art("dial/light_red")});

    SpriteRenderer& button = AddSprite(compass, "ActionButton", "dial/button", BUTTON);
    button.GetObject().Add<CircleCollider>(BUTTON_RADIUS);
    auto& actionButton = button.GetObject().Add<CompassActionButton>(Art("dial/button_pressed"));
    // Left active here; PuzzleCompassController's SetUp hides it until the win.
    SpriteRenderer& arrow = AddSprite(compass, "ArrowCompleted", "dial/arrow", ARROW);

    const Handle<CompassLeyenda> legend = BuildLegend(holder);

    Object& controller = scene.AddChild("PuzzleCompassController");
    // Added before the puzzle's controller, which takes a handle to it to read the inner ring's
    // value at each confirmation.
    auto& dial = controller.Add<CompassController>(CompassDialParts{.baseRotator = &baseRotator,
                                                                    .coronaRotator = &innerRotator,
                                                                    .coronaImages = RingPictures("base"),
                                                                    .coronaInteriorImages = RingPictures("inner"),
                                                                    .coronaExteriorImage = &baseRing,
                                                                    .coronaInteriorImage = &innerRing,
                                                                    .backgroundHolder = &background,
                                                                    .interactiveCircleHolder = &circleHolder,
                                                                    .compassLightController = &lightController,
                                                                    .compassLinesController = map.linesController});
    controller.Add<PuzzleCompassController>(CompassPuzzleParts{.compassRotatorController = &baseRotator,
                                                               .compassLightController = &lightController,
                                                               .compassController = &dial,
                                                               .compassLinesController = map.linesController,
                                                               .art = {.mapaMundiBlueSprite = Art("map/map_blue"),
                                                                       .mapaMundiImage = map.map,
                                                                       .linesBlueSprite = Art("map/lines_blue"),
                                                                       .linesImage = map.lines},
                                                               .actionButtonImage = &button,
                                                               .arrowCompleted = &arrow.GetObject()});
    // Gets the same rotators, button and legend that the pointer works, so both ways of playing
    // act on one state.
    controller.Add<CompassGamepadController>(CompassGamepadParts{.compass = &compass,
                                                                 .baseRotatorController = &baseRotator,
                                                                 .innerCircleRotatorController = &innerRotator,
                                                                 .compassActionButton = &actionButton,
                                                                 .compassLeyenda = legend});
}

} // namespace veyla::puzzles

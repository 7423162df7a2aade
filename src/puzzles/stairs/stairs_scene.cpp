/*
 * Builds the stairs game as a tree of objects and wires its components to one another. Small
 * builders make a leg, its three areas, the obstacle templates and the preview, all from the lane
 * and height constants. BuildStairsScene runs them in a set order: legs, flight, areas and labels
 * first, then the animation controller, then the gameplay, which is handed all of these. The path
 * screen and the fader come last; a path button calls SelectPathPressed, and the fades that follow
 * end in StairsGameplay::StartGame.
 */
#include "puzzles/stairs/stairs_scene.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/animation_sounds.h"
#include "framework/effects/simple_animator.h"
#include "framework/ui/skin.h"
#include "puzzles/stairs/interactive_area_script.h"
#include "puzzles/stairs/leg_controller.h"
#include "puzzles/stairs/obstacle_controller.h"
#include "puzzles/stairs/simple_stairs.h"
#include "puzzles/stairs/stairs_animation_controller.h"
#include "puzzles/stairs/stairs_gameplay.h"
#include "puzzles/stairs/stairs_select_path.h"

namespace veyla::puzzles {

using namespace Puzzle5;

namespace {

/// Back to front.
enum Order { FLIGHT, OBSTACLES, AREAS, LEGS, GLOOM };
/// The path screen's picture lies over its canvas.
enum PreviewOrder { PREVIEW = 10, PREVIEW_CAT };
/// The flight and the cat on it turn their pages together.
constexpr float PREVIEW_FRAMES_PER_SECOND = 8;

constexpr std::string_view ART = "puzzles/stairs/";

/// The flight's sheet is one stair taller than the screen, and rolls down by that stair.
constexpr Vec2 FLIGHT_POSITION{0, 12};
/// Where her feet stand, and the stair in front of them as it lies while a window is open.
constexpr float FEET_Y = -58;
constexpr float AREAS_Y = -38;
/// Where obstacles are sent down from: the fourth stair up.
constexpr float OBSTACLES_Y = 14;
/// The lanes of each leg, by LegPosition.
constexpr std::array<float, 3> LEFT_LANES{-54, -34, -14};
// Mirrors LEFT_LANES, yet both run from left to right, as LegPosition does. Left is therefore the
// outer lane of the left leg (-54) but the inner lane of the right leg (14).
constexpr std::array<float, 3> RIGHT_LANES{14, 34, 54};
// As wide as the lanes are apart (20), so the areas of one leg touch without overlapping. Widening
// them would let one point fall in two areas. Between the inner lanes at -14 and 14 a gap of 8
// remains.
constexpr Vec2 AREA_SIZE{20, 24};
constexpr Color AREA_COLOR{1, 0.91f, 0.66f, 0.9f};

/// The pace rises, the windows shorten and the obstacles thicken as she climbs. Draws are at least five stairs
/// apart, so that each group has passed her feet before the next is sent.
const std::vector<StairsGameplay::ProgressPoint> GAME_PROGRESS{
    {.stepCountTheshold = 0,
     .stepPaceFactor = 1,
     .stepWindowTime = 1.6f,
     .obstacleRate = 0.85f,
     .obstacleCount = 1,
     .minObstacleGap = 5,
     .maxObstacleGap = 7},
    {.stepCountTheshold = 16,
     .stepPaceFactor = 1.15f,
     .stepWindowTime = 1.35f,
     .obstacleRate = 0.9f,
     .obstacleCount = 1,
     .minObstacleGap = 5,
     .maxObstacleGap = 7},
    {.stepCountTheshold = 28,
     .stepPaceFactor = 1.3f,
     .stepWindowTime = 1.15f,
     .obstacleRate = 0.95f,
     .obstacleCount = 2,
     .minObstacleGap = 5,
     .maxObstacleGap = 7},
    {.stepCountTheshold = 42,
     .stepPaceFactor = 1.5f,
     .stepWindowTime = 0.95f,
     .obstacleRate = 1,
     .obstacleCount = 2,
     .minObstacleGap = 5,
     .maxObstacleGap = 6},
};

// Copies both parts into a new string, so the result may outlive the name passed in. Art("legs")
// gives "puzzles/stairs/legs".
std::string Art(std::string_view name) {
    return std::string(ART) + std::string(name);
}

/// A lost thing on its template root, which ObstacleController answers for; its picture rides the clip below it.
ObstacleTemplate Obstacle(std::string name, std::string_view picture, float x) {
    // The lambda owns copies of the name, the sprite path and the lane, because it is called long
    // after this function has returned. Each call makes a new obstacle under the given parent.
    return [name = std::move(name), sprite = Art(picture), x](Object& parent) -> Object& {
        Object& root = parent.AddChild(name, {.position = {x, OBSTACLES_Y}});
        Object& part = root.AddChild("Animated");
        auto& renderer = part.Add<SpriteRenderer>(SpriteSettings{.sprite = sprite, .order = OBSTACLES});
        // The obstacle is made unseen; its controller is given the renderer along with the
        // animator.
        renderer.SetEnabled(false);
        auto& animator = part.Add<Animator>("puzzles/stairs_obstacle");
        auto& controller = root.Add<ObstacleController>(animator, renderer);
        part.Add<ObstacleAnimationEvents>(controller);
        part.Add<AnimationSoundEffect>();
        return root;
    };
}

// The middle of two neighbouring lanes, for an obstacle that covers both. Between(LEFT_LANES, 0)
// is (-54 - 34) / 2 = -44. `first` may be 0 or 1; with 2, at() throws for want of a fourth lane.
float Between(const std::array<float, 3>& lanes, int first) {
    return (lanes.at(first) + lanes.at(first + 1)) / 2;
}

// Doubles lie between two lanes of the same leg, at -44, -24, 24 and 44, so each leaves one lane
// of that leg free. Singles lie on a lane.
StairsAnimationEvents::Templates ObstacleTemplates() {
    constexpr std::array<std::string_view, 6> SINGLES{"umbrella", "suitcase", "cat", "cat", "suitcase", "umbrella"};
    StairsAnimationEvents::Templates templates{
        .doubleObstacleLeftLeft = Obstacle("TrunkLeftLeft", "obstacles/trunk", Between(LEFT_LANES, 0)),
        .doubleObstacleLeftRight = Obstacle("UmbrellasLeftRight", "obstacles/umbrellas", Between(LEFT_LANES, 1)),
        .doubleObstacleRightLeft = Obstacle("UmbrellasRightLeft", "obstacles/umbrellas", Between(RIGHT_LANES, 0)),
        .doubleObstacleRightRight = Obstacle("TrunkRightRight", "obstacles/trunk", Between(RIGHT_LANES, 1)),
        .singleObstacles = {},
    };
    // Entries 0 to 2 are the left leg's lanes and 3 to 5 the right leg's. Entry 4 takes
    // RIGHT_LANES.at(1), so a suitcase named "Single4" comes down at x 34. Reordering SINGLES
    // changes the pictures but not the lanes.
    for (std::size_t entry = 0; entry < SINGLES.size(); ++entry) {
        const float x = entry < 3 ? LEFT_LANES.at(entry) : RIGHT_LANES.at(entry - 3);
        templates.singleObstacles.at(entry) =
            Obstacle("Single" + std::to_string(entry), "obstacles/" + std::string(SINGLES.at(entry)), x);
    }
    return templates;
}

// What the scene still needs of a leg once it is built: the animator to start its clip and the
// controller to hand to the gameplay. Both refer to components that live on the leg's objects.
struct Leg {
    LegController& controller;
    Animator& animator;
};

// The markers hang from the holder rather than from the leg, so they stay put when the leg is
// moved to one of them. The animator sits on a child, which leaves the leg's own position to the
// controller.
Leg BuildLeg(Object& holder, const std::string& side, const std::array<float, 3>& lanes, std::string_view clips) {
    Object& markers = holder.AddChild(side + "LegPositions");
    std::array<Object*, 3> marker{};
    constexpr std::array<const char*, 3> NAMES{"Left", "Center", "Right"};
    for (std::size_t lane = 0; lane < lanes.size(); ++lane)
        marker.at(lane) = &markers.AddChild(NAMES.at(lane), {.position = {lanes.at(lane), FEET_Y}});

    // Starts on the middle lane, in step with the gameplay, whose last area for either leg is
    // Center at first.
    Object& leg = holder.AddChild(side + "Leg", {.position = {lanes.at(1), FEET_Y}});
    auto& controller = leg.Add<LegController>(*marker.at(0), *marker.at(1), *marker.at(2));
    Object& animated = leg.AddChild(side + "LegAnimated");
    animated.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("legs"), .order = LEGS});
    auto& animator = animated.Add<Animator>(clips);
    animated.Add<LegAnimationEvents>();
    animated.Add<AnimationSoundEffect>();
    return {controller, animator};
}

// Makes one area for each lane and returns them in lane order, so that the gameplay can index them
// by LegPosition.
StairsGameplay::Areas BuildAreas(Object& holder, const std::string& side, const std::array<float, 3>& lanes) {
    StairsGameplay::Areas areas;
    constexpr std::array<const char*, 3> NAMES{"Left", "Center", "Right"};
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        // The area's parent is what shows and hides it.
        Object& shown = holder.AddChild(side + NAMES.at(lane) + "Area", {.position = {lanes.at(lane), AREAS_Y}});
        Object& area = shown.AddChild("Area");
        auto& sprite =
            area.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("flight/area"), .order = AREAS, .color = AREA_COLOR});
        // Has no sprite yet; the script receives this renderer beside the area's own.
        auto& result = area.AddChild("Result").Add<SpriteRenderer>(SpriteSettings{.order = AREAS});
        auto& collider = area.Add<BoxCollider>(AREA_SIZE);
        // The cast holds only while the lanes are listed in the order of LegPosition: lane 0 is
        // Left, 1 Center and 2 Right.
        areas.at(lane) = area.Add<InteractiveAreaScript>(static_cast<LegPosition>(lane), sprite, result, collider);
    }
    return areas;
}

/// The little flight on the path screen, built on plain flipbooks: after three laps a cat comes down it.
void BuildPreview(Object& frame) {
    // Hangs from the path screen's frame, so switching that frame off takes the preview with it.
    Object& holder = AddPixelHolder(frame, "Preview");
    Object& flight = holder.AddChild("PreviewFlight", {.position = {0, 6}});
    flight.Add<SpriteRenderer>(SpriteSettings{.layer = SortingLayer::USER_INTERFACE, .order = PREVIEW});
    auto& stairs = flight.Add<SimpleAnimator>(
        std::vector<SimpleAnimator::Anim>{{"Roll", Sprite::Frames(Art("preview/flight")), PREVIEW_FRAMES_PER_SECOND}},
        true);

    // Each frame the flight rolls 2 down; the cat hops a stair down in each lap of 6 frames besides.
    std::vector<Vec2> descent;
    // The hop's height above an even descent of 4 a frame. It is 0 at both ends so that the laps
    // join smoothly: frame 0 is at 24, frame 1 at 24 - 4 + 3 = 23, frame 5 at 4 and frame 6 at 0.
    constexpr std::array<float, 6> HOP{0, 3, 5, 5, 3, 0};
    constexpr int DESCENT_FRAMES = 12;
    for (int frame = 0; frame < DESCENT_FRAMES; ++frame)
        descent.push_back({static_cast<float>(frame % 2 == 0 ? 0 : 1), 24 - 4.0f * frame + HOP.at(frame % 6)});
    const Sprite cat0 = Sprite::Frames(Art("preview/cat")).at(0);
    const std::vector<Sprite> cat = Sprite::Frames(Art("preview/cat"));
    // One picture for each of the 12 places in `descent`; change the two lists together. At 8
    // frames a second the descent takes 1.5 seconds. The sheet must hold at least four frames, or
    // at() throws.
    const std::vector<Sprite> hops{cat.at(1), cat.at(2), cat.at(2), cat.at(3), cat.at(0), cat.at(1),
                                   cat.at(1), cat.at(2), cat.at(2), cat.at(3), cat.at(0), cat.at(1)};
    // Captures by value, since the pictures and places are locals that are gone by the time a cat
    // is made.
    const ObstacleTemplate catTemplate = [cat0, hops, descent](Object& parent) -> Object& {
        Object& root = parent.AddChild("PreviewCat", {.position = {0, 6}});
        Object& body = root.AddChild("Cat", {.position = descent.front()});
        body.Add<SpriteRenderer>(
            SpriteSettings{.sprite = cat0, .layer = SortingLayer::USER_INTERFACE, .order = PREVIEW_CAT});
        auto& animator = body.Add<SimpleAnimator>(std::vector<SimpleAnimator::Anim>{
            {"Sit", {cat0}, PREVIEW_FRAMES_PER_SECOND},
            {"Descend", hops, PREVIEW_FRAMES_PER_SECOND},
        });
        body.Add<ObstacleSimpleAnimationEvents>(animator, descent);
        return root;
    };
    flight.Add<StairSimpleAnimationEvents>(catTemplate, stairs);
}

} // namespace

// Later steps take references to what earlier ones made, so the order of the blocks matters beyond
// the look of the scene.
void BuildStairsScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK});
    Object& holder = AddPixelHolder(scene);

    // The legs begin to run before the flight, so that when the flight's clip restarts they have already taken this
    // frame's time, and the grid they are put on is the one that they have just reached.
    const Leg leftLeg = BuildLeg(holder, "Left", LEFT_LANES, "puzzles/stairs_legs");
    const Leg rightLeg = BuildLeg(holder, "Right", RIGHT_LANES, "puzzles/stairs_legs");
    // Both legs share one set of clips and differ only in the state played.
    leftLeg.animator.Play(StairsAnimationController::LEFT_LEG_STATE);
    rightLeg.animator.Play(StairsAnimationController::RIGHT_LEG_STATE);

    Object& flightHolder = holder.AddChild("Flight");
    flightHolder.Add<AnimatorLateUpdater>();
    Object& flight = flightHolder.AddChild("Stairs", {.position = FLIGHT_POSITION});
    flight.Add<SpriteRenderer>(SpriteSettings{.sprite = Art("flight/flight"), .order = FLIGHT});
    auto& stairs = flight.Add<Animator>("puzzles/stairs_flight");
    stairs.Play(StairsAnimationController::STAIRS_STATE);
    flight.Add<StairsAnimationEvents>(ObstacleTemplates());
    holder.AddChild("Gloom").Add<SpriteRenderer>(SpriteSettings{.sprite = Art("flight/gloom"), .order = GLOOM});

    const StairsGameplay::Areas leftAreas = BuildAreas(holder, "Left", LEFT_LANES);
    const StairsGameplay::Areas rightAreas = BuildAreas(holder, "Right", RIGHT_LANES);

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    skin::AddLabel(canvas, "Instruction", {.anchor = Anchor::TOP, .position = {0, -9}, .size = {200, 12}},
                   "Stairs/[INSTRUCTION]", skin::CAPTION.Colored(palette::PAPER));
    Text& debugText =
        skin::AddLabel(canvas, "DebugText", {.anchor = Anchor::TOP_LEFT, .position = {42, -14}, .size = {70, 14}}, "",
                       skin::CAPTION.Aligned(Alignment::UPPER_LEFT));
    Text& result =
        skin::AddLabel(canvas, "StepResult", {.position = {0, 22}, .size = {120, 22}}, "", skin::TITLE.Sized(16));
    // Hidden until there is a result to show, while the gameplay already holds the label.
    result.GetObject().SetActive(false);

    // The right leg's animator goes before the left's, unlike in Parts below. Both are pointers to
    // Animator, so a swap would compile unnoticed.
    auto& animations = scene.AddChild("StairsAnimationController")
                           .Add<StairsAnimationController>(stairs, &rightLeg.animator, &leftLeg.animator);
    scene.AddChild("StairsGameplay")
        .Add<StairsGameplay>(StairsGameplay::Parts{
            .debugText = debugText,
            .stepResultText = result,
            .gameProgress = GAME_PROGRESS,
            .leftStep = leftAreas,
            .rightStep = rightAreas,
            .niceSprite = Art("flight/nice"),
            .failSprite = Art("flight/fail"),
            .stairsAnimation = animations,
            .leftLegController = leftLeg.controller,
            .rightLegController = rightLeg.controller,
        });

    // The path screen lies over the stairs until a way is chosen.
    Object& selectPathFrame = scene.AddChild("SelectPath");
    // The canvas and the preview share the SelectPath frame, so a single SetActive(false) clears
    // away the whole path screen.
    Object& pathCanvas = AddPixelCanvas(selectPathFrame, "PathCanvas", CanvasOrder::SCENE).GetObject();
    const skin::Dialog dialog = skin::AddDialog(pathCanvas, "SelectPathDialog", {190, 124}, "Stairs/[SELECT_PATH]");
    BuildPreview(selectPathFrame);

    Object& fadeCanvas = AddPixelCanvas(scene, "FadeCanvas", CanvasOrder::ABOVE_CHAT).GetObject();
    // Begins fully transparent and lets the pointer through; otherwise this image, which fills a
    // canvas above the path screen, would keep presses from the path buttons.
    Image& blackImage =
        AddImage(fadeCanvas, "BlackImage", Placement::Fill(), {.color = {0, 0, 0, 0}, .blocksPointer = false});
    const skin::Dialog endMessage = skin::AddDialog(fadeCanvas, "EndMessage", {150, 60});
    skin::AddLabel(endMessage.body, "Text", Placement::Fill(), "Stairs/[END]", skin::BODY);
    endMessage.root.SetActive(false);

    // Lives on an object of its own, outside the frame that it switches off, so it stays active to
    // run the second fade and start the climb.
    auto& selectPath =
        scene.AddChild("StairsSelectPath").Add<StairsSelectPath>(selectPathFrame, endMessage.root, blackImage);
    constexpr float BUTTONS_Y = 4;
    constexpr Vec2 BUTTON_SIZE{80, 18};
    // With a width of 80 and centres at -43 and 43, the buttons span -83 to -3 and 3 to 83,
    // leaving 6 between them.
    const std::array<std::pair<const char*, float>, 2> paths{
        {{"Stairs/[PATH_BACK]", -43}, {"Stairs/[PATH_GRAND]", 43}}};
    for (int path = 0; path < std::ssize(paths); ++path) {
        auto& button = skin::AddButton(
            dialog.body, "Path" + std::to_string(path),
            {.anchor = Anchor::BOTTOM,
             .position = {paths.at(path).second, BUTTONS_Y},
             .size = BUTTON_SIZE,
             .pivot = Vec2{0.5f, 0}},
            {.term = paths.at(path).first, .style = path == 0 ? skin::ButtonStyle::WOOD : skin::ButtonStyle::BRASS});
        // `path` is copied because it changes with each turn of the loop, and every button must
        // keep its own number. The selector is captured by reference, as it belongs to the scene
        // and not to this function.
        button.buttonPressedCallback.Connect(&selectPath, [&selectPath, path] { selectPath.SelectPathPressed(path); });
    }
}

} // namespace veyla::puzzles

/*
 * Builds the maze's screen: a canvas with the layered corridor view, Veyla's back, a compass,
 * texts and three brass plates. Pictures go into one MazeParts first, then handles to the objects
 * as they are created, and the whole is moved into ControllerPuzzle12 at the end. Small helpers
 * turn sheet names into picture paths and tie pointer events to the plates. The parts must be
 * complete before the controller exists, since it takes them in its constructor.
 */
#include "puzzles/maze/maze_scene.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"
#include "framework/ui/skin.h"
#include "puzzles/maze/controller_puzzle_12.h"

#include <fmt/format.h>

namespace veyla::puzzles {
namespace {

constexpr const char* ART = "puzzles/maze/";

/// Every layer of the view is drawn on a frame of this size, round the middle of the screen.
constexpr Vec2 VIEW_SIZE{360, 200};
constexpr Placement BACK_VEYLA_PLACE{.anchor = Anchor::BOTTOM, .position = {0, 0}};
// Below the hints panel in the top left corner.
constexpr Placement COMPASS_PLACE{.anchor = Anchor::TOP_LEFT, .position = {10, -64}};
// SITUATION_PLACE lies 10 lower, exactly this label's height, so making this one taller means
// moving the other down too.
constexpr Placement ORIENTATION_PLACE{.anchor = Anchor::TOP_LEFT, .position = {6, -105}, .size = {48, 10}};
constexpr Placement SITUATION_PLACE{.anchor = Anchor::TOP_LEFT, .position = {6, -115}, .size = {48, 8}};
constexpr Placement WARNING_PLACE{.anchor = Anchor::TOP, .position = {0, -8}, .size = {180, 14}};
// Below the exit and hint buttons in the top right corner.
constexpr Placement HINT_PLACE{.anchor = Anchor::TOP_RIGHT, .position = {-10, -30}};
constexpr Placement INSTRUCTION_PANEL_PLACE{.anchor = Anchor::BOTTOM_LEFT, .position = {4, 4}, .size = {104, 34}};
constexpr float INSTRUCTION_MARGIN = 5;
constexpr Vec2 BUTTONS_CORNER{-6, 6};
/// From the corner, right to left.
constexpr Vec2 TURN_RIGHT_OFFSET{0, 0};
// With BUTTONS_CORNER this gives {-34, 20}: halfway between the turn plates at {-62, 6} and {-6,
// 6}, and 14 higher, so the three form an arch.
constexpr Vec2 ADVANCE_OFFSET{-28, 14};
constexpr Vec2 TURN_LEFT_OFFSET{-56, 0};
constexpr float CAPTION_SIZE = 5;

std::string Art(std::string_view name) {
    return std::string(ART).append(name);
}

/// A picture for each distance, from the sheet of that name.
FrontVeylaImages ByDistance(std::string_view sheet) {
    // For the sheet "exit", at(2) is "puzzles/maze/exit/steps2". A new sheet therefore needs the
    // four pictures steps0 to steps3 in its own folder.
    const auto at = [&](int steps) { return Art(fmt::format("{}/steps{}", sheet, steps)); };
    return {.steps0 = at(0), .steps1 = at(1), .steps2 = at(2), .steps3 = at(3)};
}

// Sets count from 1, unlike the steps of ByDistance, to match the field names: at(2) loads
// reflection/left2 and reflection/right2 into veylaGirado_2.
VeylaImagesGirado Turning() {
    const auto at = [](int set) {
        return VeylaGirado{.left = Art(fmt::format("reflection/left{}", set)),
                           .right = Art(fmt::format("reflection/right{}", set))};
    };
    return {.veylaGirado_1 = at(1), .veylaGirado_2 = at(2), .veylaGirado_3 = at(3), .veylaGirado_4 = at(4)};
}

Image& ViewLayer(Object& parent, std::string name, Sprite sprite) {
    return AddImage(parent, std::move(name), {.size = VIEW_SIZE}, {.sprite = sprite, .blocksPointer = false});
}

// Binds through the base class: OnClick is virtual, so the plate's own type decides what a click
// does. The lambdas keep a reference to the button, which must outlive their last call; here it is
// a component of the same object that receives the pointer.
void BindPresses(MazePlateButton& button, Object& object) {
    PointerTarget& target = PointerTarget::Of(object);
    target.onDown.Connect(&button, [&button](const PointerEvent&) { button.OnPress(); });
    target.onUp.Connect(&button, [&button](const PointerEvent&) { button.OnReleased(); });
    target.onClick.Connect(&button, [&button](const PointerEvent&) { button.OnClick(); });
}

/// A brass plate with an arrow, and the pad's control beside it.
Object& AddButton(Object& parent, std::string name, std::string_view face, Vec2 offset, ControlType control) {
    // Gives the plate its picture but no behaviour: the caller still has to add a MazePlateButton
    // and pass it to BindPresses.
    const Sprite released = Art(fmt::format("buttons/{}", face));
    Object& object =
        AddImage(parent, std::move(name), {.anchor = Anchor::BOTTOM_RIGHT, .position = BUTTONS_CORNER + offset},
                 {.sprite = released})
            .GetObject();
    // On the plate's upper left corner, clear of the screen's edge and of the other plates.
    skin::AddPadGlyph(object, control, {.anchor = Anchor::TOP_LEFT, .pivot = Vec2{0.5f, 0.5f}});
    return object;
}

Object& AddTurnButton(Object& parent, std::string name, std::string_view face, Vec2 offset, ControlType control,
                      int orientation) {
    Object& object = AddButton(parent, std::move(name), face, offset, control);
    auto& button = object.Add<OrientationButton>(orientation, Art(fmt::format("buttons/{}_pressed", face)),
                                                 Art(fmt::format("buttons/{}", face)));
    BindPresses(button, object);
    return object;
}

} // namespace

void BuildMazeScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK});
    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();

    // Designated initialisers have to follow the order in which MazeParts declares its fields. The
    // handles left out here are filled in below, as their objects come into being.
    MazeParts parts{
        .backgroundInfinityImage = Art("corridor/infinity"),
        .frontVeylaImages = ByDistance("reflection"),
        .backgroundImages = ByDistance("entrance"),
        .salidasImages = ByDistance("exit"),
        .mirrorGlassImages = ByDistance("glass"),
        .hintImages = {Art("marks/mark1"), Art("marks/mark2"), Art("marks/mark3"), Art("marks/mark4")},
        .veylaImagesGirado = Turning(),
    };

    Object& view = canvas.AddChild("View", {.size = VIEW_SIZE});
    parts.backgroundImage = ViewLayer(view, "Background", parts.backgroundInfinityImage);
    Object& reflections = view.AddChild("Reflections", {.size = VIEW_SIZE});
    parts.reflectionsHolder = reflections;
    parts.mirrorGlassImage = ViewLayer(reflections, "MirrorGlass", parts.mirrorGlassImages.steps0);
    parts.veylaReflexImage = ViewLayer(reflections, "VeylaReflex", parts.frontVeylaImages.steps0);
    Object& fader = view.AddChild("Fader", {.anchor = Anchor::FILL});
    // Alpha 0 keeps the mist, a child of this group, unseen until the alpha is raised.
    parts.fader = fader.Add<CanvasGroup>(CanvasGroupSettings{.alpha = 0, .blocksPointer = false});
    ViewLayer(fader, "Mist", Art("corridor/mist"));

    // A child of the canvas rather than of the view, so the fader's group does not include her.
    Object& back =
        AddImage(canvas, "BackVeyla", BACK_VEYLA_PLACE, {.sprite = Art("veyla/center"), .blocksPointer = false})
            .GetObject();
    parts.backVeylaImage = back.Add<MirrorVeylaImage>(Art("veyla/left"), Art("veyla/right"), Art("veyla/center"));

    Object& compass = skin::AddPicture(canvas, "Compass", COMPASS_PLACE, Art("compass/rose")).GetObject();
    // The needle alone is handed over, so turning it leaves the rose still.
    parts.brujulaRectTransform = skin::AddPicture(compass, "Needle", {}, Art("compass/needle")).GetObject();
    parts.orientationText = skin::AddLabel(canvas, "Orientation", ORIENTATION_PLACE, "", skin::HEADING);
    parts.situationText =
        skin::AddLabel(canvas, "Situation", SITUATION_PLACE, "", skin::READING.Sized(CAPTION_SIZE + 1));
    parts.warningText = skin::AddLabel(canvas, "Warning", WARNING_PLACE, ControllerPuzzle12::WARNING_TERM,
                                       skin::TITLE.Sized(9).Colored(palette::MOON));
    parts.hint = skin::AddPicture(canvas, "Hint", HINT_PLACE, parts.hintImages.front());
    Object& instruction = skin::AddPanel(canvas, "InstructionPanel", INSTRUCTION_PANEL_PLACE);
    skin::AddLabel(instruction, "Instruction", Placement::Fill(INSTRUCTION_MARGIN), "Maze/[INSTRUCTION]",
                   skin::BODY.Sized(CAPTION_SIZE).Aligned(Alignment::MIDDLE_LEFT));

    AddTurnButton(canvas, "TurnLeft", "left", TURN_LEFT_OFFSET, ControlType::DPadLeft, -1);
    AddTurnButton(canvas, "TurnRight", "right", TURN_RIGHT_OFFSET, ControlType::DPadRight, 1);
    Object& advance = AddButton(canvas, "Advance", "advance", ADVANCE_OFFSET, ControlType::Action1);
    // A step has no orientation to pass, so this plate skips AddTurnButton and repeats its two
    // stages here: add the component, then bind it.
    BindPresses(advance.Add<AdvanceButton>(Art("buttons/advance_pressed"), Art("buttons/advance")), advance);
    parts.advanceButton = advance;

    Object& controller = scene.AddChild("ControllerPuzzle12");
    // Keep this after the last assignment to parts: the move hands them over, and a handle set
    // later would not reach the controller.
    controller.Add<ControllerPuzzle12>(std::move(parts));
    controller.Add<GamepadMirrorsController>();
}

} // namespace veyla::puzzles

/*
 * Builds the puzzle under one scene object: a holder with the glass, the body, the wall and two
 * halves, a canvas with the instruction, and a controller object that gets handles to the moving
 * and lit parts. Parts start at the alpha they are to have unlit, since AlphaBlink takes its dim
 * level from there when it is built. ControllerPuzzle01 is added last, because it needs both
 * halves, the lit pictures, the hint and the recognizer.
 */
#include "puzzles/lights/lights_scene.h"

#include "engine/animation/flipbook.h"
#include "engine/core/screen.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/effects/sprite_shading.h"
#include "framework/ui/skin.h"
#include "puzzles/common/fitted_scale.h"
#include "puzzles/common/gamepad_hint_controller.h"
#include "puzzles/lights/controller_puzzle_01.h"
#include "puzzles/lights/dragger_controller.h"
#include "puzzles/lights/flicker.h"

namespace veyla::puzzles {
namespace {

/// The scene is drawn for this many art pixels of height, which a short screen must show whole.
constexpr int SCENE_LINES = 180;

/// Back to front. The wall has a hole for the glass, and so hides the wings where they slide out of it.
enum Order { GLASS, OUTLINE, BACK_WING, FRONT_WING, PIN, BODY, LIT_GLASS, WALL, LIT_WALL, FITTINGS, GLOW };

constexpr float HANDLE_X = 80;
constexpr float DIM_OUTLINE_ALPHA = 0.5f;
constexpr float GLINT_DELAY = 1;
constexpr float GLINT_SECONDS = 0.7f;
constexpr int GLINTS = 2;
constexpr Placement INSTRUCTION_PLACE{.position = {4, -68}, .size = {150, 14}};
constexpr Vec2 GAMEPAD_HINT_POSITION{119, -62};

// The object is named after the last part of the path: moth/glass gives glass. Without a slash,
// rfind gives npos, which wraps to 0 when 1 is added, and the whole name is kept.
SpriteRenderer& AddPart(Object& parent, const std::string& picture, Order order, float alpha = 1) {
    return parent.AddChild(picture.substr(picture.rfind('/') + 1))
        .Add<SpriteRenderer>(
            SpriteSettings{.sprite = "puzzles/lights/" + picture, .order = order, .color = WHITE.WithAlpha(alpha)});
}

/// Catches the eye as the puzzle opens.
void AddGlint(SpriteRenderer& brass) {
    brass.GetObject().Add<SpriteUVToShader>();
    // The callback holds the sprite by reference, so the sprite must outlive the sweeps.
    TweenValue(brass, 0.0f, 1.0f, GLINT_SECONDS, [&brass](float sweep) { brass.material->Set("_Sweep", sweep); })
        .Eased(Ease::LINEAR)
        .Delayed(GLINT_DELAY)
        .Repeated(GLINTS);
}

HalfParts BuildHalf(Object& holder, SpriteRenderer& glass, const std::string& side, float handleX) {
    Object& half = holder.AddChild(side);
    SpriteRenderer& handle = AddPart(half, "fitting/handle", FITTINGS);
    handle.GetObject().SetLocalPosition({handleX, 0});
    AddGlint(handle);

    // Drawn at full alpha, so among the marks it looks the same whether they are shown or hidden.
    SpriteRenderer& clip = AddPart(half, "moth/gauge_" + side, OUTLINE);
    AddGlint(clip);
    // Between flashes the outline goes back to 0.5 and the flash picture to 0, the alphas they are
    // created with here.
    auto& marks = half.Add<AlphaBlink>(std::vector<Handle<SpriteRenderer>>{
        AddPart(half, "moth/outline_" + side, OUTLINE, DIM_OUTLINE_ALPHA),
        clip,
        AddPart(half, "fitting/flash_" + side, GLOW, 0),
    });
    SpriteRenderer& tube = AddPart(half, "fitting/tube_" + side, GLOW, 0);
    // Both wings start unseen; ControllerPuzzle01 fades them in.
    SpriteRenderer& back = AddPart(half, "moth/back_" + side, BACK_WING, 0);
    // The pin rides with the hind wing and stays in sight while the wings are faded out.
    return {.front = AddPart(half, "moth/front_" + side, FRONT_WING, 0),
            .back = back,
            .pin = AddPart(half, "moth/pin_" + side, PIN),
            .glass = glass,
            .handle = handle,
            .tube = tube.GetObject().Add<HalfFluorescent>(tube, marks)};
}

} // namespace

void BuildLightsScene(Object& scene) {
    AddPixelCamera(scene, {.background = palette::INK}, FitLines(SCENE_LINES));
    Object& holder = AddPixelHolder(scene);
    // One glass for both halves: each pin is kept within its bounds.
    SpriteRenderer& glass = AddPart(holder, "moth/glass", GLASS);
    AddPart(holder, "moth/body", BODY);
    AddPart(holder, "fitting/wall", WALL);
    const HalfParts left = BuildHalf(holder, glass, "left", -HANDLE_X);
    const HalfParts right = BuildHalf(holder, glass, "right", HANDLE_X);
    Object& hint = AddPart(holder, "fitting/arrows", FITTINGS).GetObject();
    // Only a player who has a pad is shown how to play with one.
    if (Input::PadCount() > 0)
        BuildGamepadHint(holder, GAMEPAD_HINT_POSITION, {Stick::LEFT, Stick::RIGHT});

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    skin::AddLabel(canvas, "Instruction", INSTRUCTION_PLACE, "Lights/[INSTRUCTION]", skin::ENGRAVED.Sized(5));

    Object& controller = scene.AddChild("ControllerPuzzle01");
    // DraggerController looks for a Collider on its own object in OnCreate, so one has to be there
    // by then.
    controller.Add<BoxCollider>(Screen::Size());
    controller.Add<DraggerController>(left.handle, right.handle);
    // Unseen until the win: DoWin sets them to their base alpha of 0 and then fades them to 1 over
    // a second.
    auto& lit = controller.Add<AlphaBlink>(std::vector<Handle<SpriteRenderer>>{
        AddPart(holder, "moth/lit_glass", LIT_GLASS, 0),
        AddPart(holder, "fitting/lit_wall", LIT_WALL, 0),
    });
    controller.Add<ControllerPuzzle01>(LightsParts{.left = left,
                                                   .right = right,
                                                   .alphaBlink = lit,
                                                   .hintMovieClip = hint.Add<Flipbook>("puzzles/lights_hint"),
                                                   .panRecognizer = controller.Add<PanRecognizer>()});
}

} // namespace veyla::puzzles

/*
 * Builds the whole battle stage and hands its pieces to the controller that runs the fight. The
 * room, the figures and the lamps hang from a pixel holder, while the speech bubbles and the
 * answers go on a separate canvas. Each figure is an animator playing its own set of clips, and
 * the lamps are built from constant tables. The controller comes last because its parts refer to
 * objects made before it, among them the camera's object, which receives the shake.
 */
#include "puzzles/finalbattle/battle_scene.h"

#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/animation_sounds.h"
#include "framework/scaling/perfect_pixel.h"
#include "framework/ui/palette.h"
#include "framework/ui/stage.h"
#include "puzzles/finalbattle/bubble_text.h"
#include "puzzles/finalbattle/final_battle_controller.h"
#include "puzzles/finalbattle/final_battle_shake.h"
#include "puzzles/finalbattle/graffiti_texts.h"
#include "puzzles/finalbattle/user_choices.h"
#include "scenes/lights/flickers.h"

namespace veyla::puzzles {
namespace {

/// Back to front.
enum Order { ROOM, VEYLA, MONSTER, GRAFFITI, TAGS };

// Both figures stand on this line, so moving it moves them together.
constexpr float FLOOR_Y = -36;
constexpr Vec2 VEYLA_POSITION{-92, FLOOR_Y};
constexpr Vec2 MONSTER_POSITION{72, FLOOR_Y};
/// Her bubbles end up over her head.
constexpr Vec2 VEYLA_TEXTS_POSITION{87, 10};
constexpr Vec2 USER_TEXT_POSITION{0, -64};
constexpr Color AMBIENT = Color::Hex(0x2c2a44);

/// Its range is in art pixels.
struct Lamp {
    const char* name;
    Vec2 position;
    LightSettings light;
};

// Starts at the controller's own resting intensity, the value the light falls back to after the
// flash before each attack. A different number here would make the room change brightness for good
// after the first flash.
constexpr Lamp MAIN_ROOM_LIGHT{
    "MainRoomLight",
    {-84, 24},
    {.range = 120, .intensity = FinalBattleController::ROOM_LIGHT_INTENSITY, .color = Color::Hex(0x706c58)}};
constexpr Lamp BLUE_LIGHT{"BlueLight", {-20, 30}, {.range = 80, .intensity = 3, .color = Color::Hex(0x182c60)}};
constexpr Lamp EMBER_LIGHT{"EmberLight", {-6, 36}, {.range = 140, .intensity = 5, .color = Color::Hex(0xd85c24)}};
// The low edge equals the blue lamp's starting intensity of 3, so its flicker begins at the bottom
// of its span.
constexpr scenes::Span BLUE_EDGES{3, 12};
constexpr float BLUE_STEP_PER_FRAME = 0.05f;

// Works on a copy of the settings, since the table is constant and holds its range in art pixels.
// The copy's range is multiplied by the standard pixel scale: at a scale of 4, a range of 120
// becomes 480. The position is left in art pixels.
Light& AddLamp(Object& parent, const Lamp& lamp) {
    LightSettings light = lamp.light;
    light.range *= static_cast<float>(StandardPixelScale());
    return parent.AddChild(lamp.name, {.position = lamp.position}).Add<Light>(light);
}

/// Its own object stays at the origin of its place, for the clips' tracks to move.
Animator& AddFigure(Object& holder, const std::string& name, Vec2 position, Order order, std::string_view clips) {
    // The outer object carries the position and the inner one the sprite and animator. A clip that
    // moves the inner object therefore moves it relative to its place, and the place can change
    // without touching the clips.
    Object& figure = holder.AddChild(name + "Place", {.position = position}).AddChild(name);
    figure.Add<SpriteRenderer>(SpriteSettings{.order = order});
    return figure.Add<Animator>(clips);
}

} // namespace

void BuildBattleScene(Object& scene) {
    Camera& camera = AddPixelCamera(scene, {.background = palette::INK, .ambient = AMBIENT});
    Object& holder = AddPixelHolder(scene);
    holder.AddChild("Room").Add<SpriteRenderer>(
        SpriteSettings{.sprite = "puzzles/battle/room", .order = ROOM, .shading = Shading::LIT});
    AddFigure(holder, "Tags", {0, 0}, TAGS, "puzzles/battle_tags");
    Animator& veyla = AddFigure(holder, "Veyla", VEYLA_POSITION, VEYLA, "puzzles/battle_veyla");
    Animator& monster = AddFigure(holder, "Monster", MONSTER_POSITION, MONSTER, "puzzles/battle_monster");
    monster.GetObject().Add<MonsterEvents>();
    monster.GetObject().Add<AnimationSoundEffect>();
    // Hung from the animated object rather than from its place, so the glow follows the monster
    // wherever its clips take it.
    AddLamp(monster.GetObject(), EMBER_LIGHT);
    AddLamp(holder, BLUE_LIGHT)
        .GetObject()
        .Add<scenes::LightIntensityAnimator>(BLUE_STEP_PER_FRAME, BLUE_EDGES)
        .ChangeEdgeValues(BLUE_EDGES.low, BLUE_EDGES.high);

    Object& canvas = AddPixelCanvas(scene, "Canvas", CanvasOrder::SCENE).GetObject();
    Object& veylaTexts = canvas.AddChild("VeylaTexts", {.position = VEYLA_TEXTS_POSITION});
    // The parts are built in the order they are written, so the answers join the canvas before the
    // player's bubble. The standing bubble for Veyla shares its holder and position with those the
    // controller adds for each line, which lets it take their place once the answers are offered.
    scene.AddChild("FinalBattleController")
        .Add<FinalBattleController>(BattleParts{
            .userChoices = BuildUserChoices(canvas),
            .veylaTextsHolder = veylaTexts,
            .veylaText = BuildBubble(veylaTexts, Speaker::VEYLA, FinalBattleController::VEYLA_TEXT_POSITION),
            .userText = BuildBubble(canvas, Speaker::PLAYER, USER_TEXT_POSITION),
            .monsterAnimator = monster,
            .veylaAnimator = veyla,
            .mainRoomLight = AddLamp(holder, MAIN_ROOM_LIGHT),
            .graffitiTextsController = BuildGraffitiTexts(holder, GRAFFITI),
            .shake = camera.GetObject().Add<FinalBattleShake>(),
        });
}

} // namespace veyla::puzzles

#include "scenes/deaths/death_abyss.h"

#include "engine/core/clock.h"
#include "engine/render/light.h"
#include "scenes/character/character_animation.h"
#include "scenes/interlude/interlude_controller.h"

namespace veyla::scenes {

namespace {

constexpr Vec2 ABYSS_POSITION{-422, 168};
constexpr Vec2 GROUND_POSITION{0, -66};
/// How far the ground rushes up to meet her.
constexpr float GROUND_RISE = 60;
/// Each image is two turns of the picture, so that the pair also covers her drop from the roof in a room scene.
constexpr Vec2 WALL_IMAGE_SIZE{640, 2 * DeathAbyss::WALL_PERIOD};
/// Over the house and its pieces, and under the actors.
constexpr int WALL_ORDER = -2;
/// What shows her against the wall. The range is in art pixels.
constexpr Vec2 MOONLIGHT_POSITION{24, -24};
constexpr float MOONLIGHT_RANGE = 150;
constexpr float MOONLIGHT_INTENSITY = 2;

SpriteRenderer& AddWallImage(Object& wall, float y) {
    return wall.AddChild("Image", {.position = {0, y}})
        .Add<SpriteRenderer>(
            SpriteSettings{.sprite = "deaths/abyss/wall", .order = WALL_ORDER, .size = WALL_IMAGE_SIZE});
}

} // namespace

void DeathAbyss::OnStart() {
    for (const Handle<SpriteRenderer>& image : parts.wallImages)
        image->SetAlpha(0);
    Start(Fall());
}

Routine DeathAbyss::Fall() {
    co_await Seconds(WAIT_TIME);
    for (const Handle<SpriteRenderer>& image : parts.wallImages)
        FadeTo(image, 1, WALL_FADE_SECONDS);

    Vec2 wall = parts.wallAbyss->LocalPosition();
    const double start = Clock::Time();
    while (Clock::Time() - start < maxFallingDuration) {
        wall.y = wall.y + SCROLL_SPEED > WALL_PERIOD ? 0 : wall.y + SCROLL_SPEED;
        parts.wallAbyss->SetLocalPosition(wall);
        co_await NextFrame();
    }
    co_await HitFloor();
}

Routine DeathAbyss::HitFloor() {
    const Vec2 ground = parts.ground->LocalPosition();
    parts.ground->SetLocalPosition({ground.x, ground.y - GROUND_RISE});
    parts.ground->SetActive(true);
    MoveYTo(parts.ground, ground.y, FLOOR_HIT_SPEED).Eased(Ease::LINEAR);

    const float landing = parts.character->LocalPosition().y + CHARACTER_Y_OFFSET;
    co_await MoveYTo(parts.character, landing, FLOOR_HIT_SPEED).Eased(Ease::LINEAR);
    parts.character->Get<CharacterAnimation>()->PlayAnimation("DS_DeathByAbyssHit");
    co_await Seconds(HIT_SECONDS);
    InterludeController::instance->ShowDeathSceneUserInterface();
}

DeathAbyss& BuildAbyss(Object& holder, Object& character) {
    Object& abyss = holder.AddChild("Abyss", {.position = ABYSS_POSITION});
    abyss.AddChild("Moonlight", {.position = MOONLIGHT_POSITION})
        .Add<Light>(LightSettings{.range = MOONLIGHT_RANGE * holder.WorldScale().x, .intensity = MOONLIGHT_INTENSITY});
    Object& wall = abyss.AddChild("Wall");
    SpriteRenderer& upper = AddWallImage(wall, 0);
    SpriteRenderer& lower = AddWallImage(wall, -WALL_IMAGE_SIZE.y);

    Object& ground = abyss.AddChild("Ground", {.position = GROUND_POSITION});
    ground.SetActive(false);
    ground.Add<SpriteRenderer>("deaths/abyss/ground", SortingLayer::DEFAULT, WALL_ORDER + 1);
    return abyss.Add<DeathAbyss>(DeathAbyss::Parts{wall, {upper, lower}, ground, character});
}

} // namespace veyla::scenes

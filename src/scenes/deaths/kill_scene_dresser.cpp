/*
 * Builds onto a kill scene's room just the pieces whose keys its table holds. The cat and the
 * lights become children of the room, while the broken picture goes onto the main camera and
 * removes itself once it has cleared.
 */
#include "scenes/deaths/kill_scene_dresser.h"

#include "framework/effects/screen_effects.h"
#include "scenes/cat/cat_controller.h"
#include "scenes/deaths/death_pieces.h"

namespace veyla::scenes {

namespace {

/// Over the room's backdrop.
constexpr int SORTING_ORDER = 1;

constexpr float WORST_DISTORTION = 0.05f;

void BreakUpThePicture(float seconds) {
    // The distortion starts at 0.05 and is tweened to zero, and only then is the component
    // destroyed, so the reference held by the callback lasts as long as the tween runs.
    auto& effect = Camera::Main()->GetObject().Add<TVStaticEffect>(WORST_DISTORTION);
    TweenValue(effect, WORST_DISTORTION, 0.0f, seconds, [&effect](float value) {
        effect.distortion = value;
    }).OnComplete({&effect, &Component::Destroy});
}

} // namespace

void KillSceneDresser::SetUpEnvironment(Object& room, const Json& table) {
    if (table.Has("cat"))
        BuildFlipbookCat(room.AddChild("CatFloor", {.position = table["cat"].ToVec2()}), SORTING_ORDER);

    std::vector<Handle<Object>> lights;
    for (const std::string& picture : table["dyingLights"].Strings()) {
        Object& light = room.AddChild("Light");
        light.Add<SpriteRenderer>(picture, SortingLayer::DEFAULT, SORTING_ORDER);
        lights.emplace_back(light);
    }
    // Without pictures the list stays empty and the room gets no script at all.
    if (!lights.empty())
        room.Add<DeathDisconnectionScript>(std::move(lights));

    if (table.Has("static"))
        BreakUpThePicture(table["static"].Float());
}

} // namespace veyla::scenes

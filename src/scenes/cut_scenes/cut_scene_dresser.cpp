/*
 * Dresses a loaded cut scene by its id, from the sections of one JSON table. SetUpCutScene adds a
 * backdrop, connects sounds to the listed frames of the flipbook and, where the table has an
 * entry, adds a moon that fades in and out on given frames. The scene builder puts the dresser
 * into the story's own cut scene.
 */
#include "scenes/cut_scenes/cut_scene_dresser.h"

#include "engine/resources/content.h"
#include "framework/audio/general_audio_holder.h"
#include "scenes/camera/skip_scene_on_tap.h"
#include "scenes/cut_scenes/moon.h"
#include "story/screens/clip_scenes.h"

namespace veyla::scenes {

namespace {

constexpr std::string_view WHITE_BACKDROP = "white";
constexpr float MOON_FADE_SECONDS = 0.4f;

const Json& Dressing(std::string_view section) {
    return Content::Table("ScriptedData/CutScenes.json")[section];
}

bool IsListed(std::string_view section, std::string_view sceneId) {
    return std::ranges::count(Dressing(section).Strings(), sceneId) > 0;
}

void AddMoon(Object& clip, const Json& place) {
    Object& moon = clip.AddChild("Moon", {.position = place.Require("at").ToVec2()});
    auto& sprite =
        moon.Add<SpriteRenderer>(SpriteSettings{.layer = SortingLayer::ENVIRONMENT, .color = WHITE.WithAlpha(0)});
    // MoonCutScene sets its picture on the SpriteRenderer of the same object, so the sprite is
    // added as well.
    moon.Add<MoonCutScene>(Moons("cut_scenes/moon/small"));

    const auto fadeAt = [&](const Json& frame, float alpha) {
        // The handler outlives this function, so it copies `alpha` and refers to the sprite
        // component itself, not to anything local.
        clip.Get<Flipbook>()->FrameReached(frame.Int()).Connect(&sprite, [&sprite, alpha] {
            FadeTo(sprite, alpha, MOON_FADE_SECONDS);
        });
    };
    fadeAt(place.Require("rises"), 1);
    fadeAt(place.Require("sets"), 0);
}

} // namespace

void HaloController::SetCutScene(std::string_view cutSceneID) {
    // The colour is stored as well as applied, because OnStart applies the stored one again and
    // would otherwise turn a white backdrop black.
    backgroundColor = IsListed("whiteBackdrop", cutSceneID) ? WHITE_BACKDROP : "black";
    ChangeBackroundImage(backgroundColor);
}

void HaloController::ChangeBackroundImage(std::string_view color) {
    backgroundImage->SetSprite(color == WHITE_BACKDROP ? "cut_scenes/halo/white" : "cut_scenes/halo/black");
}

void CutScenesSoundFXController::SetUpCutScene(Flipbook& clip, std::string_view sceneId) {
    // One handler serves all the listed frames; the event names that a frame carries decide what
    // is played.
    for (const int frame : Dressing("heardFrames")[sceneId].Ints())
        clip.FrameReached(frame).Connect(this, &CutScenesSoundFXController::PlaySoundsOf);
}

void CutScenesSoundFXController::PlaySoundsOf(const std::vector<std::string>& eventNames) {
    // Names without an entry under "sounds" are passed over, so a frame may carry other events
    // too.
    for (const std::string& name : eventNames)
        if (Dressing("sounds").Has(name))
            PlaySound(Dressing("sounds")[name].String());
}

void CutSceneDresser::SetUpCutScene(Object& holder, Object& clip, const std::string& sceneId) {
    // The backdrop is created without a picture; SetCutScene on the next line gives it one.
    auto& backdrop = holder.AddChild("Halo").Add<SpriteRenderer>(Sprite(), SortingLayer::BACKGROUND);
    holder.Add<HaloController>(backdrop).SetCutScene(sceneId);
    sounds.SetUpCutScene(*clip.Get<Flipbook>(), sceneId);
    if (Dressing("moons").Has(sceneId))
        AddMoon(clip, Dressing("moons")[sceneId]);
}

void BuildDressedCutSceneScene(Object& scene) {
    story::BuildCutSceneScene(scene);
    Object& dresser = scene.AddChild("Dresser");
    dresser.Add<CutSceneDresser>();
    dresser.Add<SkipSceneOnTap>();
}

} // namespace veyla::scenes

#include "scenes/cut_scenes/cut_scene_dresser.h"

#include "engine/resources/content.h"
#include "framework/audio/general_audio_holder.h"
#include "scenes/camera/skip_scene_on_tap.h"
#include "scenes/cut_scenes/moon.h"
#include "story/screens/clip_scenes.h"

namespace veyla::scenes {

namespace {

constexpr std::string_view WHITE_BACKDROP = "white";

const Json& Dressing(std::string_view section) {
    return Content::Table("animations/CutScenes/dressing.json")[section];
}

bool IsListed(std::string_view section, std::string_view sceneId) {
    return std::ranges::count(Dressing(section).Strings(), sceneId) > 0;
}

} // namespace

void HaloController::SetCutScene(std::string_view cutSceneID) {
    backgroundColor = IsListed("whiteBackdrop", cutSceneID) ? WHITE_BACKDROP : "black";
    ChangeBackroundImage(backgroundColor);
}

void HaloController::ChangeBackroundImage(std::string_view color) {
    backgroundImage->SetSprite(color == WHITE_BACKDROP ? "cut_scenes/halo/white" : "cut_scenes/halo/black");
}

void CutScenesSoundFXController::SetUpCutScene(Flipbook& clip, std::string_view sceneId) {
    for (const int frame : Dressing("heardFrames")[sceneId].Ints())
        clip.FrameReached(frame).Connect(this, &CutScenesSoundFXController::PlaySoundsOf);
}

void CutScenesSoundFXController::PlaySoundsOf(const std::vector<std::string>& eventNames) {
    for (const std::string& name : eventNames)
        if (Dressing("sounds").Has(name))
            PlaySound(Dressing("sounds")[name].String());
}

void CutSceneDresser::SetUpCutScene(Object& holder, Object& clip, const std::string& sceneId) {
    auto& backdrop = holder.AddChild("Halo").Add<SpriteRenderer>(Sprite(), SortingLayer::BACKGROUND);
    holder.Add<HaloController>(backdrop).SetCutScene(sceneId);
    sounds.SetUpCutScene(*clip.Get<Flipbook>(), sceneId);

    if (const Handle<Object> moon = clip.Find("Moon")) {
        moon->Add<SpriteRenderer>();
        moon->Add<MoonCutScene>(Moons("cut_scenes/moon/small"));
    }
}

void BuildDressedCutSceneScene(Object& scene) {
    story::BuildCutSceneScene(scene);
    Object& dresser = scene.AddChild("Dresser");
    dresser.Add<CutSceneDresser>();
    dresser.Add<SkipSceneOnTap>();
}

} // namespace veyla::scenes

/*
 * Builds the scenes for cut scenes and kill scenes, and later fills them. A build function must
 * have made the tagged holder before a load function looks it up. Loading stacks sprite layers
 * below that holder, lets the ports add their part, and hands back the clip for the caller to
 * play.
 */
#include "story/screens/clip_scenes.h"

#include "engine/animation/animator.h"
#include "engine/animation/flipbook.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/content.h"
#include "engine/resources/terms.h"
#include "framework/constants.h"
#include "framework/ui/stage.h"
#include "story/ports.h"

namespace veyla::story {
namespace {

// Half of 190 by 128, the size of a cut scene. As the sprites have their pivot at the top left,
// this centres them on the holder.
constexpr Vec2 CLIP_TOP_LEFT{-95, 64};
// Titles are drawn at four times the size, so 760 by 512 comes down to 190 by 128 and covers the
// clip.
constexpr float TITLES_SCALE = 0.25f;
constexpr std::string_view TITLED_CUT_SCENE = "CS_1_1";

// The values are sorting orders within one layer, from back to front.
enum Order { BACKDROP, AMBIENCE, CLIP, TITLES };

Object& BuildHolder(Object& scene) {
    AddPixelCamera(scene);
    Object& holder = AddPixelHolder(scene);
    holder.SetTag(tags::HOLDER);
    return holder;
}

Object& AddLayer(Object& parent, std::string name, Order order, const Placement& placement = {}) {
    Object& layer = parent.AddChild(std::move(name), placement);
    layer.Add<SpriteRenderer>(Sprite(), SortingLayer::DEFAULT, order);
    return layer;
}

Flipbook* AddCutScene(Object& parent, const std::string& sceneId, Order order, const Placement& placement) {
    if (!Content::Exists(CutSceneFile(sceneId))) {
        Log::Error("There is no cut scene {}: {} is missing", sceneId, CutSceneFile(sceneId));
        return nullptr;
    }
    return &AddLayer(parent, sceneId, order, placement).Add<Flipbook>("CutScenes/" + sceneId);
}

// Titles exist in four languages here: "zh-tw" shares those of "zh", and a language such as "de"
// gets "en".
std::string TitlesLanguage() {
    const std::string& language = Terms::Language();
    if (language == "zh-tw")
        return "zh";
    return language == "ca" || language == "es" || language == "zh" ? language : "en";
}

} // namespace

void BuildCutSceneScene(Object& scene) {
    BuildHolder(scene).AddChild("Proscenium").Add<SpriteRenderer>("story/proscenium", SortingLayer::FOREGROUND);
}

void BuildKillScene(Object& scene) {
    BuildHolder(scene);
}

std::string CutSceneFile(const std::string& sceneId) {
    return "animations/CutScenes/" + sceneId + ".json";
}

std::string KillEnvironmentFile(const std::string& environment) {
    return "Prefabs/DeathScenes/Environment/" + environment + ".json";
}

Handle<Flipbook> LoadCutScene(const std::string& sceneId) {
    // Dereferenced unchecked, so a scene with a holder must be up.
    Object& holder = *World::FindWithTag(tags::HOLDER);
    Flipbook* clip = AddCutScene(holder, sceneId, CLIP, {.position = CLIP_TOP_LEFT});
    if (!clip)
        return nullptr;
    // The titles are a child of the clip and so follow its position. If their file is missing,
    // that is logged and the clip is still returned.
    if (sceneId == TITLED_CUT_SCENE)
        AddCutScene(clip->GetObject(), sceneId + "_titles_" + TitlesLanguage(), TITLES, {.scale = Vec2(TITLES_SCALE)});
    CutScenePort::Get().SetUpCutScene(holder, clip->GetObject(), sceneId);
    return clip;
}

Handle<Flipbook> LoadKillScene(const std::string& sceneId, const std::string& environment) {
    const Json table = Content::ReadJson(KillEnvironmentFile(environment));
    // Some of the allowed keys are not read in this function; the whole table is passed on to
    // KillScenePort.
    table.AllowOnly({"backdrop", "ambience", "clip", "cat", "dyingLights", "static"});
    Object& root = AddLayer(*World::FindWithTag(tags::HOLDER), environment, BACKDROP);
    root.Get<SpriteRenderer>()->SetSprite(table["backdrop"].String());
    if (table.Has("ambience"))
        AddLayer(root, "Ambience", AMBIENCE).Add<Animator>(table["ambience"].String());
    KillScenePort::Get().SetUpEnvironment(root, table);
    ScreensPort::Get().AddDeathScreen(World::SceneRoot(), sceneId);

    // These two kill scenes show their environment and death screen but return no clip, even if
    // the table names one. The caller must expect null here without any error.
    const bool playsNoClip =
        sceneId == Constants::THANKS_FOR_PLAYING_KILLSCENE || sceneId == Constants::TRANSMISSION_LOST_KILLSCENE;
    if (playsNoClip || !table.Has("clip"))
        return nullptr;
    return AddLayer(root, "Clip", CLIP).Add<Flipbook>(table["clip"].String());
}

} // namespace veyla::story

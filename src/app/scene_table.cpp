#include "app/scene_table.h"

#include "app/first_scene.h"
#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "story/screens/clip_scenes.h"
#include "story/titles/chapter_title_controller.h"

namespace veyla::app {

void DefineScenes(const Options& options) {
    // One row a scene: its index, its name and its builder.
    const std::vector<SceneDefinition> table{
        {Constants::SPLASH_LOADING, "SplashLoading", [&options](Object& scene) { BuildFirstScene(scene, options); }},
        {Constants::CUT_SCENE_VIEW, "7_CutSceneView", story::BuildCutSceneScene},
        {Constants::KILL_VIEW, "9_KillView", story::BuildKillScene},
        {Constants::CHAPTER_VIEW, "11_ChapterView", story::BuildChapterTitleScene},
    };
    for (const SceneDefinition& scene : table) {
        Scenes::Define(scene);
    }
}

} // namespace veyla::app

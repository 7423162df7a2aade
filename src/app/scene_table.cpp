#include "app/scene_table.h"

#include "app/first_scene.h"
#include "engine/core/scenes.h"
#include "framework/constants.h"

namespace veyla::app {

void DefineScenes(const Options& options) {
    // One row a scene: its index, its name and its builder.
    const std::vector<SceneDefinition> table{
        {Constants::SPLASH_LOADING, "SplashLoading", [&options](Object& scene) { BuildFirstScene(scene, options); }},
    };
    for (const SceneDefinition& scene : table) {
        Scenes::Define(scene);
    }
}

} // namespace veyla::app

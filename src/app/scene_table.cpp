#include "app/scene_table.h"

#include "engine/core/scenes.h"

namespace veyla::app {

void DefineScenes([[maybe_unused]] const Options& options) {
    // One row a scene: its index, its name and its builder.
    const std::vector<SceneDefinition> table{};
    for (const SceneDefinition& scene : table) {
        Scenes::Define(scene);
    }
}

} // namespace veyla::app

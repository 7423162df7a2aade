#include "puzzles/puzzle_scenes.h"

#include "engine/core/scenes.h"
#include "puzzles/lights/lights_scene.h"
#include "story/flow/puzzle_table.h"

namespace veyla::puzzles {
namespace {

struct PuzzleScene {
    /// As scripts name it.
    std::string_view id;
    void (*build)(Object& scene);
    /// The picture whose frames are the hints. Without one there is no panel.
    std::string_view hints;
};

constexpr PuzzleScene PUZZLE_SCENES[] = {
    {"puzzle_01", BuildLightsScene, "puzzles/lights/hints"},
};

} // namespace

void DefinePuzzleScenes() {
    for (const PuzzleScene& puzzle : PUZZLE_SCENES)
        Scenes::Define({story::PuzzleInfo::Parse(puzzle.id).value().scene, std::string(puzzle.id), puzzle.build});
}

bool IsBuilt(const std::string& sceneID) {
    return std::ranges::count(PUZZLE_SCENES, sceneID, &PuzzleScene::id) > 0;
}

} // namespace veyla::puzzles

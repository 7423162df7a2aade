#include "puzzles/puzzle_scenes.h"

#include "engine/core/scenes.h"
#include "puzzles/circles/circles_scene.h"
#include "puzzles/common/hints_controller.h"
#include "puzzles/finalbattle/battle_scene.h"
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
    {"puzzle_10", BuildCirclesScene, "puzzles/circles/hints"},
    {"puzzle_17", BuildBattleScene, ""},
};

} // namespace

void DefinePuzzleScenes() {
    for (const PuzzleScene& puzzle : PUZZLE_SCENES)
        Scenes::Define({story::PuzzleInfo::Parse(puzzle.id).value().scene, std::string(puzzle.id), puzzle.build});
}

bool IsBuilt(const std::string& sceneID) {
    return std::ranges::count(PUZZLE_SCENES, sceneID, &PuzzleScene::id) > 0;
}

void BuildHints(Object& holder, const std::string& sceneID) {
    const PuzzleScene* puzzle = std::ranges::find(PUZZLE_SCENES, sceneID, &PuzzleScene::id);
    if (puzzle == std::end(PUZZLE_SCENES) || puzzle->hints.empty())
        holder.Destroy();
    else
        BuildHintsPanel(holder, Sprite::Frames(puzzle->hints));
}

} // namespace veyla::puzzles

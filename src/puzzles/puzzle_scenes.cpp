/*
 * Ties each puzzle's id to its scene builder and its hint pictures in one table, from which scenes
 * are registered, ids are checked and hint panels are built. The bookcase's four variants have a
 * table of their own, which only the registration reads.
 */
#include "puzzles/puzzle_scenes.h"

#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "puzzles/blocks/blocks_scene.h"
#include "puzzles/bookcase/bookcase_scene.h"
#include "puzzles/circles/circles_scene.h"
#include "puzzles/common/hints_controller.h"
#include "puzzles/compass/compass_scene.h"
#include "puzzles/cryptex/cryptex_scene.h"
#include "puzzles/finalbattle/battle_scene.h"
#include "puzzles/furnace/furnace_scene.h"
#include "puzzles/lights/lights_scene.h"
#include "puzzles/maze/maze_scene.h"
#include "puzzles/photo/photo_scene.h"
#include "puzzles/plates/plates_scene.h"
#include "puzzles/shaturanga/shaturanga_scene.h"
#include "puzzles/stairs/stairs_scene.h"
#include "puzzles/teletext/teletext_scene.h"
#include "puzzles/wall/wall_scene.h"
#include "story/flow/puzzle_table.h"

namespace veyla::puzzles {
namespace {

struct PuzzleScene {
    /// As scripts name it.
    std::string_view id;
    // A plain function pointer, which lets the table be constexpr. A builder that needs a second
    // argument is wrapped in a lambda when it is registered.
    void (*build)(Object& scene);
    /// The picture whose frames are the hints. Without one there is no panel.
    std::string_view hints;
    /// The scene's own name, where it is not the id.
    std::string_view name = {};
};

constexpr PuzzleScene PUZZLE_SCENES[] = {
    {"puzzle_01", BuildLightsScene, "puzzles/lights/hints"},
    {"puzzle_03", BuildPlatesScene, "puzzles/plates/hints", "puzzle_03_POST"},
    {"puzzle_03_pre", BuildPlateChoiceScene, ""},
    {"puzzle_14", BuildFurnaceScene, "puzzles/furnace/hints"},
    {"puzzle_11", BuildTeletextScene, "puzzles/teletext/hints"},
    {"puzzle_06", BuildWallScene, "puzzles/wall/hints"},
    {"puzzle_02", BuildBookcaseScene, "puzzles/bookcase/hints"},
    {"puzzle_09", BuildShaturangaScene, "puzzles/shaturanga/hints"},
    {"puzzle_15", BuildPhotoScene, "puzzles/photo/hints"},
    {"puzzle_10", BuildCirclesScene, "puzzles/circles/hints"},
    {"puzzle_12", BuildMazeScene, "puzzles/maze/hints"},
    {"puzzle_16", BuildCryptexScene, "puzzles/cryptex/hints"},
    {"puzzle_07", BuildBlocksScene, "puzzles/blocks/hints"},
    {"puzzle_13", BuildCompassScene, "puzzles/compass/hints"},
    {"puzzle_17", BuildBattleScene, ""},
};

/// The scenes that a puzzle's own scene loads by name in its place.
struct VariantScene {
    // Given directly, whereas a row of PUZZLE_SCENES gets its index by parsing its id.
    int index;
    std::string_view name;
    int variant;
};

constexpr VariantScene VARIANT_SCENES[] = {
    {Constants::PUZZLE_2_SCENE_A, "puzzle_02_a", 0},
    {Constants::PUZZLE_2_SCENE_B, "puzzle_02_b", 1},
    {Constants::PUZZLE_2_SCENE_C, "puzzle_02_c", 2},
    {Constants::PUZZLE_2_SCENE_D, "puzzle_02_d", 3},
};

} // namespace

void DefinePuzzleScenes() {
    // An id that Parse does not know makes value() throw, so a new row needs one that it accepts.
    // The name falls back to the id: the first row registers as "puzzle_01", the second as
    // "puzzle_03_POST".
    for (const PuzzleScene& puzzle : PUZZLE_SCENES)
        Scenes::Define({story::PuzzleInfo::Parse(puzzle.id).value().scene,
                        std::string(puzzle.name.empty() ? puzzle.id : puzzle.name), puzzle.build});
    // The stairs game is no puzzle of the story: it is held by name only, and nothing loads it.
    Scenes::Define({.name = STAIRS_SCENE, .build = BuildStairsScene});
    for (const VariantScene& scene : VARIANT_SCENES) {
        // The capture supplies the argument that a one-parameter builder lacks: "puzzle_02_c"
        // calls BuildBookcaseVariant(root, 2).
        Scenes::Define({scene.index, std::string(scene.name),
                        [variant = scene.variant](Object& root) { BuildBookcaseVariant(root, variant); }});
    }
}

// Compares ids, not scene names: "puzzle_03" is found, while "puzzle_03_POST" and "puzzle_02_a"
// are not.
bool IsBuilt(const std::string& sceneID) {
    return std::ranges::count(PUZZLE_SCENES, sceneID, &PuzzleScene::id) > 0;
}

void BuildHints(Object& holder, const std::string& sceneID) {
    const PuzzleScene* puzzle = std::ranges::find(PUZZLE_SCENES, sceneID, &PuzzleScene::id);
    // The end test must come first, as there is no row to read there. "puzzle_17" has a row with
    // empty hints, so its holder is removed just as for an unknown id.
    if (puzzle == std::end(PUZZLE_SCENES) || puzzle->hints.empty())
        holder.Destroy();
    else
        BuildHintsPanel(holder, Sprite::Frames(puzzle->hints));
}

} // namespace veyla::puzzles

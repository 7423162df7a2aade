#include "walk/solvers/solvers.h"

#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "walk/walker.h"

namespace veyla::walk {
namespace {

struct Solver {
    int scene;
    bool (*move)(Walker& walker, bool byGamepad);
};

constexpr Solver SOLVERS[] = {
    // One row a scene.
    {Constants::PUZZLE_1_SCENE, MoveLights},
    {Constants::PUZZLE_3_SCENE, MovePlates},
    {Constants::PUZZLE_6_SCENE, MoveWall},
    {Constants::PUZZLE_7_SCENE, MoveBlocks},
    {Constants::PUZZLE_9_SCENE, MoveShaturanga},
    {Constants::PUZZLE_10_SCENE, MoveCircles},
    {Constants::PUZZLE_11_SCENE, MoveTeletext},
    {Constants::PUZZLE_12_SCENE, MoveMaze},
    {Constants::PUZZLE_13_SCENE, MoveCompass},
    {Constants::PUZZLE_14_SCENE, MoveFurnace},
    {Constants::PUZZLE_15_SCENE, MovePhoto},
    {Constants::PUZZLE_16_SCENE, MoveCryptex},
    {Constants::PUZZLE_17_SCENE, MoveBattle},
    // The bookcase is played in whichever of its four scenes is shown.
    {Constants::PUZZLE_2_SCENE_A, MoveBookcase},
    {Constants::PUZZLE_2_SCENE_B, MoveBookcase},
    {Constants::PUZZLE_2_SCENE_C, MoveBookcase},
    {Constants::PUZZLE_2_SCENE_D, MoveBookcase},
};

} // namespace

bool MakePuzzleMove(Walker& walker) {
    const Solver* solver = std::ranges::find(SOLVERS, Scenes::ActiveIndex(), &Solver::scene);
    return solver != std::end(SOLVERS) && solver->move(walker, Walker::HoldsPad());
}

} // namespace veyla::walk

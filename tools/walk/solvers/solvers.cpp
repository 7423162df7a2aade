/*
 * Looks up the active scene in a table and has that puzzle's solver make one move. It also holds
 * two gamepad routines for solvers to share, one that moves the focus with the right stick and one
 * that carries a held piece with the left. Both ask their callers' functions for the state again
 * in every round, because each push can change it.
 */
#include "walk/solvers/solvers.h"

#include "engine/core/scenes.h"
#include "framework/constants.h"
#include "walk/walker.h"

#include <algorithm>
#include <map>
#include <set>

namespace veyla::walk {
namespace {

constexpr int STEER_FRAMES = 900;
/// The stick's push for a piece that far away or further, in world units, and the least push.
constexpr float FULL_PUSH_DISTANCE = 150;
constexpr float LEAST_PUSH = 0.35f;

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

void FocusByRightStick(Walker& walker, const std::function<bool()>& isFocused, const std::function<FocusState()>& state,
                       int mostPushes, const std::string& wanted) {
    // For each focused piece's name, the ranks already tried in the sorted list below, where 0 is
    // the direction nearest to the goal.
    std::map<std::string, std::set<int>> tried;
    for (int push = 0; push < mostPushes && !isFocused(); ++push) {
        const FocusState now = state();
        std::vector<Vec2> directions{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // The dot product ranks the directions: for `towards` (3, 1) the order is right (3), up
        // (1), down (-1), left (-3).
        std::ranges::sort(directions, std::greater{}, [&](Vec2 direction) { return glm::dot(direction, now.towards); });
        std::set<int>& done = tried[now.from];
        // After all four have been tried, the piece starts over; otherwise `choice` would reach 4
        // and `at` would throw.
        if (done.size() == directions.size())
            done.clear();
        int choice = 0;
        while (done.contains(choice))
            ++choice;
        done.insert(choice);
        walker.SetStick(Stick::RIGHT, directions.at(choice));
        walker.Frame();
        walker.SetStick(Stick::RIGHT, {0, 0});
        walker.Frame();
    }
    // Asked once more, since the last push allowed may have reached the goal.
    if (!isFocused())
        throw StepFailure("the gamepad's focus does not reach " + wanted);
}

void SteerByStick(Walker& walker, const Handle<Object>& piece, float reach, const std::function<Vec2()>& place) {
    const auto toGo = [&] { return place() - piece->WorldPosition(); };
    // The handle is tested before `toGo`, which dereferences it. Running out of frames raises no
    // error, so a caller cannot tell that from arrival. A `reach` above 0 also keeps the division
    // by the length below from being by zero.
    for (int frame = 0; frame < STEER_FRAMES && piece && glm::length(toGo()) >= reach; ++frame) {
        const Vec2 way = toGo();
        // At 300 units the push is 1, at 75 it is 0.5, and at 30 the 0.2 is raised to 0.35 so that
        // the piece keeps moving.
        const float push = std::clamp(glm::length(way) / FULL_PUSH_DISTANCE, LEAST_PUSH, 1.0f);
        walker.SetStick(Stick::LEFT, way / glm::length(way) * push);
        walker.Frame();
    }
    walker.SetStick(Stick::LEFT, {0, 0});
}

bool MakePuzzleMove(Walker& walker) {
    const Solver* solver = std::ranges::find(SOLVERS, Scenes::ActiveIndex(), &Solver::scene);
    // A scene without a row gives false, and the test for the end must come first because that
    // pointer has no solver behind it.
    return solver != std::end(SOLVERS) && solver->move(walker, Walker::HoldsPad());
}

} // namespace veyla::walk

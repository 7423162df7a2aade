#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/effects/simple_animator.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/puzzle_scenes.h"
#include "puzzles/stairs/interactive_area_script.h"
#include "puzzles/stairs/leg_controller.h"
#include "puzzles/stairs/simple_stairs.h"
#include "puzzles/stairs/stairs_animation_controller.h"
#include "puzzles/stairs/stairs_gameplay.h"
#include "puzzles/stairs/stairs_scene.h"
#include "puzzles/stairs/stairs_select_path.h"
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

namespace veyla::puzzles {
namespace {

using namespace Puzzle5;
using Phase = StairsGameplay::GamePhase;

constexpr std::array<const char*, 3> LANES{"Left", "Center", "Right"};

/// The stairs game in the whole game, loaded by its name as nothing in the story can.
class StairsTest : public GameTest {
protected:
    void Open() {
        Walk("wait 0.1");
        Scenes::Load(STAIRS_SCENE);
        Walk("wait 0.2");
        ASSERT_EQ(Scenes::ActiveName(), STAIRS_SCENE);
    }

    /// Through the path screen and its fades, until the climb has begun.
    void Begin() {
        Open();
        Walk("tap \"The back stairs\"\nwait 1");
        ASSERT_TRUE(Game().gameStarted);
    }

    static StairsGameplay& Game() { return *StairsGameplay::instance; }

    /// Plays on until a window opens, and gives up after that many seconds.
    void UntilWindow(double seconds = 30) {
        for (double waited = 0; Game().currentPhase != Phase::INPUT_PHASE && waited < seconds; waited += 0.05)
            Walk("wait 0.05");
        ASSERT_EQ(Game().currentPhase, Phase::INPUT_PHASE);
    }

    /// Until the window's step has been shown and the next stairs roll.
    void UntilWait() {
        for (double waited = 0; Game().currentPhase != Phase::WAIT_PHASE && waited < 10; waited += 0.05)
            Walk("wait 0.05");
        ASSERT_EQ(Game().currentPhase, Phase::WAIT_PHASE);
    }

    static std::string Side() { return Game().currentStep == Step::LEFT_STEP ? "Left" : "Right"; }
    static StairsGameplay::Areas& Areas() {
        return Game().currentStep == Step::LEFT_STEP ? Game().leftStep : Game().rightStep;
    }
    /// The first of the current leg's places that is, or is not, blocked.
    static std::optional<int> Lane(bool blocked) {
        for (int lane = 0; lane < 3; ++lane)
            if (Areas().at(lane)->isObstacle == blocked)
                return lane;
        return std::nullopt;
    }
    void TapLane(int lane) { Walk(fmt::format("tap @{}{}Area/Area", Side(), LANES.at(lane))); }
    static std::string Result() { return Game().stepResultText->ShownText(); }
};

TEST_F(StairsTest, IsHeldByNameOnlyAndNoPuzzleLeadsToIt) {
    EXPECT_FALSE(IsBuilt(STAIRS_SCENE));
    EXPECT_FALSE(story::PuzzleInfo::Parse(STAIRS_SCENE).has_value());
    Open();
    EXPECT_EQ(Scenes::ActiveIndex(), SceneDefinition::NO_INDEX);
    Walk("see \"Which way up?\"");
}

TEST_F(StairsTest, Screens) {
    const char* folder = std::getenv("STAIRS_SHOTS");
    if (!folder)
        GTEST_SKIP() << "set STAIRS_SHOTS to a folder for the pictures";
    const std::string size = std::getenv("STAIRS_SIZE") ? std::getenv("STAIRS_SIZE") : "1280x720";
    const std::string language = std::getenv("STAIRS_LANGUAGE") ? std::getenv("STAIRS_LANGUAGE") : "en";
    options.width = std::stoi(size.substr(0, size.find('x')));
    options.height = std::stoi(size.substr(size.find('x') + 1));
    options.systemLanguage = language;
    const std::string prefix = fmt::format("{}/stairs_{}_{}_", folder, language, size);
    Open();
    Walk("wait 2.4\nshot " + prefix + "path.png");
    Walk("tap @SelectPath/PathCanvas/SelectPathDialog/Frame/Body/Path1\nwait 4\nshot " + prefix + "climb.png");
    UntilWindow();
    const std::optional<int> blocked = Lane(true);
    Walk("shot " + prefix + "window.png");
    if (blocked)
        TapLane(*blocked);
    Walk("wait 1.4\nshot " + prefix + "result.png");
}

} // namespace
} // namespace veyla::puzzles

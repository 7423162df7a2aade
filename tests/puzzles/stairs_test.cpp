/*
 * Plays the stairs game in the whole game and checks its phases, obstacles, pace and animations.
 * Open loads the scene by name, Begin goes on through the path screen, and the Until helpers then
 * step frame by frame to a phase. A window runs from INPUT_PHASE through ANIMATE_STEP_PHASE and
 * RESULT_PHASE back to WAIT_PHASE, when the turn passes to the other foot. The tests read and
 * sometimes change the public state of the scene's single instances, so these may be touched only
 * once the scene is loaded. AnimatorLateUpdater is tested apart, in the bare engine.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/json.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/effects/simple_animator.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/puzzle_scenes.h"
#include "puzzles/stairs/interactive_area_script.h"
#include "puzzles/stairs/leg_controller.h"
#include "puzzles/stairs/obstacle_controller.h"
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

// The order matters: the place in this table is also the index into Areas() and the number of a
// LegPosition.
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
        // The scene is loaded afresh here, so a test may call Begin twice to compare two climbs
        // from the start.
        Open();
        Walk("tap \"The back stairs\"\nwait 1");
        ASSERT_TRUE(Game().gameStarted);
    }

    static StairsGameplay& Game() { return *StairsGameplay::instance; }

    /// Plays on, frame by frame, until that phase comes, and gives up after that many seconds.
    void Until(Phase phase, double seconds = 30) {
        // Short steps catch a phase close to its first frame, before its timers have run far. If
        // the time runs out, the assertion below reports the phase the game was left in.
        for (double waited = 0; Game().currentPhase != phase && waited < seconds; waited += Clock::FRAME_SECONDS)
            Walk("wait 0.0167");
        ASSERT_EQ(Game().currentPhase, phase);
    }
    // Returns at once when a window is already open, so two calls need an UntilWait between them
    // to reach two different windows.
    void UntilWindow() { Until(Phase::INPUT_PHASE); }
    /// Until the window's step has been shown and the next stairs roll.
    void UntilWait() { Until(Phase::WAIT_PHASE, 10); }

    static std::string Side() { return Game().currentStep == Step::LEFT_STEP ? "Left" : "Right"; }
    // The answer depends on whose turn it is and changes when the turn passes.
    static StairsGameplay::Areas& Areas() {
        return Game().currentStep == Step::LEFT_STEP ? Game().leftStep : Game().rightStep;
    }
    /// The first of the current leg's places that is, or is not, blocked.
    static std::optional<int> Lane(bool blocked) {
        // With the places blocked, free, blocked, Lane(true) gives 0 and Lane(false) gives 1. When
        // no place fits, the result is empty.
        for (int lane = 0; lane < 3; ++lane)
            if (Areas().at(lane)->isObstacle == blocked)
                return lane;
        return std::nullopt;
    }
    // On the left foot's turn lane 1 is tapped as LeftCenterArea/Area.
    void TapLane(int lane) { Walk(fmt::format("tap @{}{}Area/Area", Side(), LANES.at(lane))); }
    static std::string Result() { return Game().stepResultText->ShownText(); }
};

TEST_F(StairsTest, IsHeldByNameOnlyAndNoPuzzleLeadsToIt) {
    EXPECT_FALSE(IsBuilt(STAIRS_SCENE));
    EXPECT_FALSE(story::PuzzleInfo::Parse(STAIRS_SCENE).has_value());
    Open();
    // A scene outside the numbered list can still be the active one; it then reports NO_INDEX.
    EXPECT_EQ(Scenes::ActiveIndex(), SceneDefinition::NO_INDEX);
    Walk("see \"Which way up?\"");
}

TEST_F(StairsTest, ThePathIsChosenOnceAndTheClimbBeginsAfterTheFades) {
    Open();
    const Animator& stairs = *StairsAnimationController::instance->stairsAnimator;
    const float still = stairs.NormalizedTime();
    Walk("wait 1");
    EXPECT_EQ(stairs.NormalizedTime(), still) << "nothing moves on the path screen";
    EXPECT_FALSE(Game().gameStarted);

    StairsSelectPath& path = *StairsSelectPath::instance;
    // Both taps go out in one walk, the second while the fade is still running, so it tests that
    // pathSelected holds off a later choice.
    Walk("tap \"The back stairs\"\ntap \"The grand stairs\"");
    EXPECT_TRUE(path.pathSelected);
    EXPECT_EQ(path.currentPath, 0) << "only the first choice counts";
    EXPECT_GT(path.blackImage->GetColor().a, 0);
    // The change takes two fades. After 0.4 seconds the path screen has gone behind the black but
    // the climb has not begun; 0.4 seconds later the black is gone as well and the climb is on.
    Walk("wait 0.4");
    EXPECT_FALSE(path.selectPathFrame->IsActiveSelf()) << "the screen is gone once it is black";
    EXPECT_FALSE(Game().gameStarted);
    Walk("wait 0.4");
    EXPECT_TRUE(Game().gameStarted);
    EXPECT_EQ(path.blackImage->GetColor().a, 0);
    EXPECT_EQ(StairsAnimationController::instance->currentAnimationSpeed, Game().gameProgress.front().stepPaceFactor);
    EXPECT_GT(stairs.NormalizedTime(), still);
    EXPECT_FALSE(path.endMessage->IsActiveSelf()) << "the climb has no end";
}

TEST_F(StairsTest, NothingIsDrawnBeforeSevenStepsAndTheFirstDrawFollowsAtOnce) {
    Begin();
    int stepsAtDraw = -1;
    // Up to 1200 short waits, about 20 seconds. If nothing is drawn by then, stepsAtDraw stays -1
    // and the check below fails.
    for (int frame = 0; frame < 1200 && stepsAtDraw < 0; ++frame) {
        EXPECT_EQ(Game().nextObstacleGap, 0);
        Walk("wait 0.0167");
        if (Game().nextObstacleGap != 0)
            stepsAtDraw = Game().completedSteps;
    }
    EXPECT_EQ(stepsAtDraw, 8) << "the seventh step is completed first, and the next stair draws";
    const StairsGameplay::ProgressPoint& point = Game().currentProgressPoint;
    // The gap may equal the minimum but not the maximum: limits of 3 and 6 would allow 3, 4 and 5.
    EXPECT_GE(Game().nextObstacleGap, point.minObstacleGap);
    EXPECT_LT(Game().nextObstacleGap, point.maxObstacleGap);
}

TEST_F(StairsTest, HerStepsAndTheObstaclesAreHeard) {
    Begin();
    // Created after Begin, so the sounds of the path screen are not in the lists.
    const HeardSounds sounds;
    UntilWindow();
    EXPECT_GE(sounds.Count("stairs_step_left"), 3);
    EXPECT_GE(sounds.Count("stairs_step_right"), 3);
    EXPECT_GE(sounds.Count("stairs_obstacle_lands"), 1);
    // The total of all sounds is compared, so a step, an obstacle or anything else heard in the
    // next half second would fail.
    const std::size_t heard = sounds.names.size();
    Walk("wait 0.5");
    EXPECT_EQ(sounds.names.size(), heard) << "nothing steps while the window is open";
}

TEST_F(StairsTest, EveryClimbDrawsTheSameObstaclesForTheSameSteps) {
    const auto climb = [this] {
        // Reloads the scene, so the second climb repeats the first only if no draw depends on what
        // was played before.
        Begin();
        std::vector<StairsGameplay::Configuration> arrived;
        for (int window = 0; window < 5; ++window) {
            UntilWindow();
            // Read while its window is open, before UntilWait lets the game go on to the next one.
            arrived.push_back(Game().pendingConfigurations.front());
            UntilWait();
        }
        return arrived;
    };
    const auto first = climb();
    const auto second = climb();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::ranges::any_of(first, [](const auto& entries) {
        // The first three entries belong to one side and the last three to the other. A draw such
        // as {true, false, false, false, true, false} has obstacles on both and satisfies this.
        return std::ranges::count(entries.begin(), entries.begin() + 3, true) > 0 &&
               std::ranges::count(entries.begin() + 3, entries.end(), true) > 0;
    })) << "some draws put decoys on the other side";
}

TEST_F(StairsTest, AWindowPausesEverythingAndTakesOnlyItsFirstTap) {
    Begin();
    UntilWindow();
    const double opened = Clock::Time();
    const Animator& stairs = *StairsAnimationController::instance->stairsAnimator;
    const float paused = stairs.NormalizedTime();
    const int free = Lane(false).value();
    // The next lane round, so that it is surely a different one: a free lane 2 gives 0. It may be
    // blocked or not, as the second tap must not count either way.
    const int other = (free + 1) % 3;
    LegController& leg = Game().currentStep == Step::LEFT_STEP ? *Game().leftLegController : *Game().rightLegController;
    const std::array<Object*, 3> markers{leg.leftPosition.Get(), leg.centerPosition.Get(), leg.rightPosition.Get()};
    // Kept now, because currentStep has changed by the time the two are compared.
    const Step stepping = Game().currentStep;

    TapLane(free);
    EXPECT_EQ(leg.GetObject().WorldPosition().x, markers.at(free)->WorldPosition().x) << "the foot goes there at once";
    TapLane(other);
    EXPECT_EQ(leg.GetObject().WorldPosition().x, markers.at(free)->WorldPosition().x);
    EXPECT_EQ(stairs.NormalizedTime(), paused);
    EXPECT_FALSE(Game().stepResultText->GetObject().IsActive());

    // The taps have already used part of the window, so the wait is reckoned from its opening:
    // with a window of 2 seconds and 0.3 gone, it waits 1.6 and stops 0.1 before the end.
    Walk(fmt::format("wait {}", opened + Game().currentProgressPoint.stepWindowTime - 0.1 - Clock::Time()));
    EXPECT_EQ(Game().currentPhase, Phase::INPUT_PHASE) << "the window stays open for its time";
    // The remaining 0.1 seconds and a little slack; a window that closed late would fail here.
    Until(Phase::ANIMATE_STEP_PHASE, 0.2);
    EXPECT_EQ(Result(), "NICE!");
    EXPECT_TRUE(Game().stepResultText->GetObject().IsActive());
    EXPECT_GT(stairs.NormalizedTime(), paused) << "the step is taken";
    Until(Phase::RESULT_PHASE, 3);
    const float resting = stairs.NormalizedTime();
    // The two waits enclose the length of the result: it still shows after 1.7 seconds and is over
    // 0.1 seconds later.
    Walk("wait 1.7");
    EXPECT_EQ(Game().currentPhase, Phase::RESULT_PHASE);
    EXPECT_EQ(stairs.NormalizedTime(), resting) << "the result is shown standing still";
    Walk("wait 0.1");
    EXPECT_EQ(Game().currentPhase, Phase::WAIT_PHASE);
    EXPECT_NE(Game().currentStep, stepping) << "the turn passes";
    EXPECT_EQ(Game().failedSteps, 0);
    EXPECT_FALSE(Areas().at(0)->GetObject().IsActive()) << "the places are put away";
}

TEST_F(StairsTest, AStepOntoAnObstacleFailsAndWithoutATapTheFootStaysWhereItStood) {
    Begin();
    // A tap on a blocked place fails; with no tap, the place where the foot last stood decides.
    bool tappedBlocked = false;
    int untapped = 0;
    // Goes on until one tap on a blocked place and two windows without a tap have been seen, and
    // gives up after eight.
    for (int window = 0; window < 8 && (!tappedBlocked || untapped < 2); ++window) {
        UntilWindow();
        // Each foot remembers its own last place, so the record must be the one of the foot whose
        // turn it is.
        const LegPosition stood =
            Game().currentStep == Step::LEFT_STEP ? Game().lastLeftAreaStep : Game().lastRightAreaStep;
        const std::optional<int> blocked = Lane(true);
        bool fails = false;
        // The foot in turn may have no blocked place at all; such a window is used as one without
        // a tap.
        if (!tappedBlocked && blocked) {
            TapLane(*blocked);
            tappedBlocked = fails = true;
        } else {
            fails = Areas().at(static_cast<int>(stood))->isObstacle;
            ++untapped;
        }
        const int failedBefore = Game().failedSteps;
        LegController& leg =
            Game().currentStep == Step::LEFT_STEP ? *Game().leftLegController : *Game().rightLegController;
        // Read after the tap, which moves the foot at once, so this is where the step has to land
        // in both cases.
        const float x = leg.GetObject().WorldPosition().x;
        Until(Phase::ANIMATE_STEP_PHASE, 3);
        EXPECT_EQ(Result(), fails ? "FAIL!" : "NICE!") << window;
        EXPECT_EQ(Game().failedSteps, failedBefore + (fails ? 1 : 0));
        EXPECT_EQ(leg.GetObject().WorldPosition().x, x) << "the foot steps where it was put, or where it stood";
        UntilWait();
    }
    EXPECT_TRUE(tappedBlocked);
    EXPECT_GE(untapped, 2);
    EXPECT_THAT(Game().debugText->ShownText(), testing::HasSubstr(fmt::format("Failed = {}", Game().failedSteps)));
}

TEST_F(StairsTest, ThePaceRisesAtTheProgressPointsOnePointAStep) {
    Open();
    // A table whose later points all apply from the third step: they are taken one a step.
    std::vector<StairsGameplay::ProgressPoint> table = Game().gameProgress;
    // Point 0 keeps its threshold because it sets the pace from the start.
    for (std::size_t point = 1; point < table.size(); ++point)
        table.at(point).stepCountTheshold = 3;
    // Replaced while the path screen still waits, so the climb starts with the new table.
    Game().gameProgress = table;
    Walk("tap \"The grand stairs\"\nwait 1");
    std::map<int, int> progressAtStep;
    for (int frame = 0; frame < 900 && Game().completedSteps < 6; ++frame) {
        Walk("wait 0.0167");
        // Overwritten on each frame, so the map keeps the last value seen for each step count.
        progressAtStep[Game().completedSteps] = Game().currentGameProgress;
        // The speed is compared only while the stairs roll, as a window stops them.
        if (Game().currentPhase == Phase::WAIT_PHASE) {
            EXPECT_EQ(StairsAnimationController::instance->currentAnimationSpeed,
                      table.at(Game().currentGameProgress).stepPaceFactor);
        }
    }
    // At step 3 every later point already applies, yet progress goes to 1, then 2 at step 4 and 3
    // at step 5. Step 6 stays at 3, the end of the table.
    EXPECT_EQ(progressAtStep, (std::map<int, int>{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 3}}));
    EXPECT_THAT(Game().debugText->ShownText(), testing::HasSubstr("Progress = 3"));
}

TEST_F(StairsTest, ASideWithThreeObstaclesGetsTheLeftPairOnly) {
    Begin();
    // Decoys can fill a side; the first pair that fits is sent, and nothing else for that side.
    Game().SetupObstacleCreation(Step::LEFT_STEP, {true, true, true, false, true, false});
    Walk("wait 1.1");
    std::vector<std::string> sent;
    // Objects made from a template carry "(Clone)" at the end of their names, which sets the
    // obstacles sent apart from the rest of the scene.
    for (Object* object : World::FindAll([](const Object& each) { return each.Name().ends_with("(Clone)"); }))
        sent.push_back(object->Name());
    EXPECT_THAT(sent, testing::UnorderedElementsAre("TrunkLeftLeft(Clone)", "Single4(Clone)"));
    // Two objects were sent but they count as one arrival, and for the same reason just one of
    // them is the master.
    EXPECT_EQ(Game().pendingObstacleCounter, 1);
    const auto masters = World::FindComponents<ObstacleController>();
    EXPECT_EQ(std::ranges::count(masters, true, [](const ObstacleController* each) { return each->isMasterObstacle; }),
              1);
}

TEST_F(StairsTest, ObstaclesAndLegsKeepInStepWithTheStairs) {
    Begin();
    StairsAnimationController& animations = *StairsAnimationController::instance;
    for (int window = 0; window < 3; ++window) {
        UntilWindow();
        // Everything stopped two frames into a stair; the stepping foot has just left its stair.
        const float stairsFrame = std::fmod(animations.stairsAnimator->NormalizedTime() * 12, 12);
        EXPECT_NEAR(std::fmod(animations.leftLegAnimator->NormalizedTime() * 24, 12), stairsFrame, 0.05) << window;
        EXPECT_NEAR(std::fmod(animations.rightLegAnimator->NormalizedTime() * 24, 12), stairsFrame, 0.05) << window;
        for (const ObstacleController* obstacle : World::FindComponents<ObstacleController>())
            EXPECT_NEAR(std::fmod(obstacle->myAnimator->NormalizedTime() * 48, 12), stairsFrame, 0.05) << window;
        const bool leftSteps = Game().currentStep == Step::LEFT_STEP;
        // A leg's lap covers two stairs, and the left foot is in the air during the first half.
        const float leftLap = std::fmod(animations.leftLegAnimator->NormalizedTime(), 1);
        EXPECT_EQ(leftLap < 0.5f, leftSteps) << "the lifted foot is the one whose turn it is";
        UntilWait();
    }
}

TEST_F(StairsTest, TheFlipbookCatComesDownOnceInStepWithItsFlight) {
    Open();
    const auto& events = *World::FindComponent<StairSimpleAnimationEvents>();
    // The cat appears while the path screen is still up, so Open is enough and no path is chosen.
    for (int frame = 0; frame < 300 && !events.createdObstacle; ++frame)
        Walk("wait 0.0167");
    ASSERT_TRUE(events.createdObstacle);
    EXPECT_EQ(events.looped, 4);
    const SimpleAnimator& flight = *events.stairsAnim;
    const SimpleAnimator& cat = *events.obstacleAnim;
    const auto& moves = *cat.GetObject().Get<ObstacleSimpleAnimationEvents>();
    for (int frame = 0; frame < 200; ++frame) {
        Walk("wait 0.0167");
        // Equal times for the next frame mean that the two flipbooks change picture together and
        // cannot drift apart.
        ASSERT_EQ(cat.GetNextFrameTime(), flight.GetNextFrameTime());
        // The flight repeats after 6 pictures while the cat's run is longer: the cat's frame 14
        // goes with the flight's frame 2.
        ASSERT_EQ(cat.CurrentFrame() % 6, flight.CurrentFrame()) << frame;
        ASSERT_EQ(cat.GetObject().LocalPosition(), moves.positionChanges.at(cat.CurrentFrame()));
    }
    // The flight has looped on well past the fourth round that released the cat, and still there
    // is only the one.
    EXPECT_GE(events.looped, 8);
    EXPECT_EQ(World::FindAll([](const Object& each) { return each.Name() == "PreviewCat(Clone)"; }).size(), 1U);
}

using LateUpdaterTest = EngineTest;

TEST_F(LateUpdaterTest, SnapsTheListedAnimatorsToTwelfthsAndSkipsTheGoneOnes) {
    const AnimatorController::Ref clips = AnimatorController::Read(Json::ParseContent(
        R"({"start": "", "clips": {"ObstacleDouble": {"frames": "", "length": 24, "loop": true}}})", "test.json"));
    auto& updater = NewObject("Updater").Add<AnimatorLateUpdater>();
    auto& first = NewObject("First").Add<Animator>(clips);
    auto& second = NewObject("Second").Add<Animator>(clips);
    Object& gone = NewObject("Gone");
    auto& third = gone.Add<Animator>(clips);
    for (Animator* each : {&first, &second, &third})
        each->Play(AnimatorLateUpdater::STATE);
    // Each call first snaps the animators already on the list and then adds the new one.
    updater.ResetAllAnimations(first);
    updater.ResetAllAnimations(third);
    // Destroyed while still listed, so the next call has to step over an entry whose animator no
    // longer exists.
    gone.DestroyNow();
    Run(0.75); // 9 frames of 24: between the grid lines at 8 and 10
    updater.ResetAllAnimations(second);
    // Twelfths of a lap are 2 frames of 24 apart, so frame 9 goes back to 8.
    EXPECT_FLOAT_EQ(first.NormalizedTime(), 8.0f / 24);
    EXPECT_NEAR(second.NormalizedTime(), 9.0f / 24, 0.01f) << "the newcomer is only listed";
    // The entry of the destroyed animator is passed over but stays in the list.
    EXPECT_EQ(updater.animatorList.size(), 3U);

    NewObject("Another").Add<AnimatorLateUpdater>();
    EXPECT_FALSE(World::Find("Another")) << "a second one takes its object with it";
}

// Also how its pictures are taken: give STAIRS_SHOTS a folder to keep them in.
TEST_F(StairsTest, Screens) {
    // Holds the pictures when STAIRS_SHOTS is not set, and must live to the end because the files
    // are measured there.
    const TempFolder scratch;
    const char* kept = std::getenv("STAIRS_SHOTS");
    const std::string folder = kept ? kept : scratch.Path();
    const std::string size = std::getenv("STAIRS_SIZE") ? std::getenv("STAIRS_SIZE") : "1280x720";
    const std::string language = std::getenv("STAIRS_LANGUAGE") ? std::getenv("STAIRS_LANGUAGE") : "en";
    // The size is written like 1920x1080 and split at the x. These options are set before Open,
    // the first call here that walks.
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
    // A tap on a blocked place makes the last picture show a failed step. If the foot in turn has
    // none, the window runs out without a tap.
    if (blocked)
        TapLane(*blocked);
    Walk("wait 1.4\nshot " + prefix + "result.png");
    // file_size throws for a file that does not exist, so a picture that was never written fails
    // the test too.
    for (const char* picture : {"path", "climb", "window", "result"})
        EXPECT_GT(std::filesystem::file_size(prefix + picture + ".png"), 0U) << picture;
}

} // namespace
} // namespace veyla::puzzles

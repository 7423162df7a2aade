#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "puzzles/stairs/stairs_types.h"

#include <array>
#include <deque>
#include <vector>

namespace veyla {
class Text;
} // namespace veyla

namespace veyla::puzzles::Puzzle5 {

class InteractiveAreaScript;
class LegController;
class StairsAnimationController;

/// The climb: the stairs roll on at the pace of the progress table, and whenever obstacles reach the legs everything
/// stops and the leg whose turn it is must be put on one of its three places before the window closes.
class StairsGameplay : public Singleton<StairsGameplay> {
public:
    static constexpr const char* SECOND_INSTANCE_WARNING = "More than one StairsGameplay in scene. Destroying one!";
    static constexpr int K_RANDOM_SEED = 777;
    static constexpr const char* NICE_TEXT = "NICE!";
    static constexpr const char* FAIL_TEXT = "FAIL!";

    enum class GamePhase { WAIT_PHASE = 0, INPUT_PHASE = 1, ANIMATE_STEP_PHASE = 2, RESULT_PHASE = 3 };

    struct ProgressPoint {
        int stepCountTheshold = 0;
        float stepPaceFactor = 1;
        float stepWindowTime = 1;
        float obstacleRate = 0;
        int obstacleCount = 1;
        int minObstacleGap = 1;
        int maxObstacleGap = 2;
    };

    using Configuration = std::array<bool, 6>;
    using Areas = std::array<Handle<InteractiveAreaScript>, 3>;

    struct Parts {
        Text& debugText;
        Text& stepResultText;
        /// Point 0 applies at the start.
        std::vector<ProgressPoint> gameProgress;
        /// By LegPosition.
        Areas leftStep;
        Areas rightStep;
        Sprite niceSprite;
        Sprite failSprite;
        StairsAnimationController& stairsAnimation;
        LegController& leftLegController;
        LegController& rightLegController;
    };

    explicit StairsGameplay(Parts parts);

    void ResetGame();
    void StartGame();
    void DoStep();
    void OnStep();
    void OpenStep();
    void SimulateStep();
    void FinishAnimateStepPhase();
    void EndResultPhase();
    Configuration RandomizeNextObstacles();
    void UpdateGameProgress();
    void UpdateDebugText();
    void UpdateLegPosition(Step currentLeg, LegPosition legPosition);
    void ShowResults();

    void InputPressed(LegPosition legPosition, bool isObstacle);
    void SetupObstacleCreation(Step currentObstacleStep, const Configuration& currentObstacleConfiguration);
    void OpenInputWindow() { OpenStep(); }
    void CloseInputWindow();
    void CloseStep();

    /// The stairs have sent down the obstacles of the last draw, of which `created` were made.
    void ObstaclesCreated(int created);

    Handle<Text> debugText;
    Handle<Text> stepResultText;
    std::vector<ProgressPoint> gameProgress;
    static constexpr float K_RESULT_PHASE_DURATION = 1.75f;
    Areas leftStep;
    Areas rightStep;
    int initialStepsWithoutInput = 6;
    static constexpr float K_NOISE_RATE = 0.5f;
    Sprite niceSprite;
    Sprite failSprite;
    Handle<StairsAnimationController> stairsAnimation;
    bool gameStarted = false;
    Handle<LegController> leftLegController;
    Handle<LegController> rightLegController;
    bool shouldCreateObstacle = false;
    Configuration configurationForCurrentObstacle{};
    Step currentStep = Step::LEFT_STEP;
    GamePhase currentPhase = GamePhase::WAIT_PHASE;
    float timeToStep = 0;
    ProgressPoint currentProgressPoint;
    int currentGameProgress = 0;
    int completedSteps = 0;
    int failedSteps = 0;
    bool receivedInput = true;
    LegPosition lastLeftAreaStep = LegPosition::Center;
    LegPosition lastRightAreaStep = LegPosition::Center;
    int nextObstacleGap = 0;
    bool obstacleThisStep = false;
    int pendingObstacleCounter = 0;
    bool finishedObstacleThisStep = false;
    /// The draws whose obstacles are on their way, oldest first: each marks the places of the window in which its
    /// obstacles reach the legs.
    std::deque<Configuration> pendingConfigurations;

private:
    void OnCreate() override { ResetGame(); }
    void OnUpdate() override;

    Areas& AreasOf(Step leg) { return leg == Step::LEFT_STEP ? leftStep : rightStep; }
    LegPosition& LastAreaOf(Step leg) { return leg == Step::LEFT_STEP ? lastLeftAreaStep : lastRightAreaStep; }
    /// The leg that the obstacles of a draw made now will meet.
    Step MeetingLeg() const;
    void ShowAreas(Step leg);
    void HideAreas(Step leg);
    void SetAllSpeeds(float speed);
};

} // namespace veyla::puzzles::Puzzle5

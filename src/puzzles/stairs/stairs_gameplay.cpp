/*
 * Runs the climb as a cycle of phases, one leg at a time. On a free stair DoStep ends the step at
 * once and passes the turn. While obstacles are on their way, the master's arrival stops the clips
 * and opens an input window; when its time is up the step is judged and the clips run until the
 * foot lands, then stop again to show the result, after which the turn passes. Draws wait in
 * pendingConfigurations in order of creation, one for each group that pendingObstacleCounter
 * counts.
 */
#include "puzzles/stairs/stairs_gameplay.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "puzzles/stairs/interactive_area_script.h"
#include "puzzles/stairs/leg_controller.h"
#include "puzzles/stairs/stairs_animation_controller.h"

#include <fmt/core.h>

namespace veyla::puzzles::Puzzle5 {

namespace {

Step Other(Step leg) {
    return leg == Step::LEFT_STEP ? Step::RIGHT_STEP : Step::LEFT_STEP;
}

/// Where a leg's three entries begin in a draw.
int FirstEntryOf(Step leg) {
    return leg == Step::LEFT_STEP ? 0 : 3;
}

} // namespace

StairsGameplay::StairsGameplay(Parts parts)
    : debugText(parts.debugText), stepResultText(parts.stepResultText), gameProgress(std::move(parts.gameProgress)),
      leftStep(parts.leftStep), rightStep(parts.rightStep), niceSprite(parts.niceSprite), failSprite(parts.failSprite),
      stairsAnimation(parts.stairsAnimation), leftLegController(parts.leftLegController),
      rightLegController(parts.rightLegController) {}

void StairsGameplay::ResetGame() {
    // The same seed is used for each game, so the sequence of random numbers starts over with it.
    Random::Reseed(K_RANDOM_SEED);
    currentStep = Step::LEFT_STEP;
    gameStarted = false;
    currentPhase = GamePhase::WAIT_PHASE;
    timeToStep = 0;
    currentGameProgress = 0;
    currentProgressPoint = gameProgress.empty() ? ProgressPoint{} : gameProgress.front();
    // Presses are refused until OpenStep opens a window.
    receivedInput = true;
    lastLeftAreaStep = LegPosition::Center;
    lastRightAreaStep = LegPosition::Center;
    completedSteps = 0;
    failedSteps = 0;
    pendingObstacleCounter = 0;
    nextObstacleGap = 0;
    obstacleThisStep = false;
    shouldCreateObstacle = false;
    finishedObstacleThisStep = false;
    pendingConfigurations.clear();

    UpdateDebugText();
    UpdateLegPosition(Step::LEFT_STEP, LegPosition::Center);
    UpdateLegPosition(Step::RIGHT_STEP, LegPosition::Center);
    HideAreas(Step::LEFT_STEP);
    HideAreas(Step::RIGHT_STEP);
    // The clips stand still from here until StartGame gives them the pace of the first progress
    // point.
    SetAllSpeeds(0);
}

void StairsGameplay::StartGame() {
    gameStarted = true;
    SetAllSpeeds(currentProgressPoint.stepPaceFactor);
}

void StairsGameplay::DoStep() {
    // The comparison is strict: with 4 initial steps, drawing begins once 5 are completed. The gap
    // is 0 after a reset, so the first stair past this test draws at once.
    if (completedSteps > initialStepsWithoutInput) {
        --nextObstacleGap;
        if (nextObstacleGap <= 0) {
            nextObstacleGap = Random::Range(currentProgressPoint.minObstacleGap, currentProgressPoint.maxObstacleGap);
            configurationForCurrentObstacle = RandomizeNextObstacles();
            // This only asks for the obstacles; they are built when the stairs' clip next sends
            // CheckIfShouldCreateObstacle.
            shouldCreateObstacle = true;
        }
    }
    // With obstacles on their way, the turn must wait for their arrival and result, so OnUpdate
    // ends the step instead.
    if (!obstacleThisStep)
        EndResultPhase();
}

Step StairsGameplay::MeetingLeg() const {
    // The turn passes once at the end of this step if nothing is on its way, and once more for each group that
    // reaches the legs before this one; while obstacles are on their way the stairs' steps do not pass it.
    const int passes = pendingObstacleCounter + (obstacleThisStep ? 0 : 1);
    // With the left leg to step and two groups on their way, passes is 2 and the left leg meets
    // this draw. With nothing on its way passes is 1, and it is the right leg.
    return passes % 2 == 0 ? currentStep : Other(currentStep);
}

StairsGameplay::Configuration StairsGameplay::RandomizeNextObstacles() {
    Configuration configuration{};
    const Step leg = MeetingLeg();
    const int first = FirstEntryOf(leg);
    // Above the rate the draw stays empty, and ObstaclesCreated then lets the climb go on without
    // a window.
    if (Random::Value() <= currentProgressPoint.obstacleRate) {
        const int area = Random::Range(0, 3);
        configuration.at(first + area) = true;
        if (currentProgressPoint.obstacleCount == 2)
            configuration.at(first + (area + Random::Range(1, 3)) % 3) = true;
        // Decoys fall on the side of the leg that is not stepping then. OpenStep marks places for
        // the stepping leg alone, so they do not count as failures.
        const int decoys = FirstEntryOf(Other(leg));
        for (int entry = decoys; entry < decoys + 3; ++entry)
            if (Random::Value() < K_NOISE_RATE)
                configuration.at(entry) = true;
    }
    for (int position = 0; position < 3; ++position)
        if (configuration.at(first + position) && AreasOf(leg).at(position))
            AreasOf(leg).at(position)->MarkAsObstacle();
    return configuration;
}

void StairsGameplay::ObstaclesCreated(int created) {
    shouldCreateObstacle = false;
    // A draw that put nothing on the stairs has nothing to wait for: no obstacle of its own would ever reach the
    // legs, and the climb would stop counting its steps for good.
    if (created == 0)
        return;
    obstacleThisStep = true;
    // The counter goes up once for the whole group, however many obstacles were created, because
    // only its master reports an arrival.
    ++pendingObstacleCounter;
    pendingConfigurations.push_back(configurationForCurrentObstacle);
}

void StairsGameplay::OnStep() {
    SetAllSpeeds(0);
    OpenStep();
}

void StairsGameplay::OpenStep() {
    if (stepResultText)
        stepResultText->GetObject().SetActive(false);
    // The places must be shown before they are marked: enabling one runs its ResetArea, which
    // would wipe a mark made earlier.
    ShowAreas(currentStep);
    // The places are marked by the obstacles that have just arrived, on this leg's side of the stairs.
    if (!pendingConfigurations.empty()) {
        const Configuration& arrived = pendingConfigurations.front();
        const int first = FirstEntryOf(currentStep);
        for (int position = 0; position < 3; ++position)
            if (arrived.at(first + position) && AreasOf(currentStep).at(position))
                AreasOf(currentStep).at(position)->MarkAsObstacle();
    }
    currentPhase = GamePhase::INPUT_PHASE;
    timeToStep = 0;
    receivedInput = false;
}

void StairsGameplay::InputPressed(LegPosition legPosition, bool /*isObstacle*/) {
    // The first press in a window decides, and later ones are ignored until the next window opens.
    if (receivedInput)
        return;
    receivedInput = true;
    // The choice outlives the step. If no press comes in a later window, this leg is judged on the
    // place it took last.
    LastAreaOf(currentStep) = legPosition;
    UpdateLegPosition(currentStep, legPosition);
}

// Time matters only while obstacles are on their way. The animation phase has no limit here, since
// it ends with the landing cue of a leg's clip.
void StairsGameplay::OnUpdate() {
    if (!gameStarted || !obstacleThisStep)
        return;
    timeToStep += Clock::Delta();
    if (currentPhase == GamePhase::RESULT_PHASE && timeToStep > K_RESULT_PHASE_DURATION)
        EndResultPhase();
    else if (currentPhase == GamePhase::INPUT_PHASE && timeToStep > currentProgressPoint.stepWindowTime)
        SimulateStep();
}

void StairsGameplay::SimulateStep() {
    const LegPosition position = LastAreaOf(currentStep);
    // The position is used as an index, so the areas must be listed in the order of LegPosition.
    const Handle<InteractiveAreaScript>& area = AreasOf(currentStep).at(static_cast<std::size_t>(position));
    // The step is judged as the window closes, not at the press, and from the mark on the area
    // itself. An area that is absent counts as clear.
    const bool failed = area && area->isObstacle;
    UpdateLegPosition(currentStep, position);
    // The clips were stopped for the window and have to run again, or the foot would never land
    // and the phase would not end.
    SetAllSpeeds(currentProgressPoint.stepPaceFactor);
    receivedInput = true;
    if (failed)
        ++failedSteps;
    if (stepResultText)
        stepResultText->SetText(failed ? FAIL_TEXT : NICE_TEXT);
    CloseInputWindow();
}

void StairsGameplay::CloseInputWindow() {
    CloseStep();
    ShowResults();
}

void StairsGameplay::CloseStep() {
    currentPhase = GamePhase::ANIMATE_STEP_PHASE;
    timeToStep = 0;
    // LegAnimationEvents looks for this flag before it lets a landing end the phase.
    finishedObstacleThisStep = true;
}

void StairsGameplay::ShowResults() {
    if (stepResultText)
        stepResultText->GetObject().SetActive(true);
}

void StairsGameplay::FinishAnimateStepPhase() {
    currentPhase = GamePhase::RESULT_PHASE;
    timeToStep = 0;
    finishedObstacleThisStep = false;
    SetAllSpeeds(0);
}

void StairsGameplay::EndResultPhase() {
    // The count goes up before UpdateGameProgress, so this step can already reach a new threshold,
    // and the speed is set after it, so the new pace applies at once.
    ++completedSteps;
    if (obstacleThisStep) {
        --pendingObstacleCounter;
        if (!pendingConfigurations.empty())
            pendingConfigurations.pop_front();
        // Once the last group has been met, the stairs' own cues end the steps again.
        if (pendingObstacleCounter <= 0)
            obstacleThisStep = false;
    }
    UpdateGameProgress();
    UpdateDebugText();
    // The areas are hidden before the turn passes, while currentStep still names the leg that used
    // them.
    HideAreas(currentStep);
    currentStep = Other(currentStep);
    SetAllSpeeds(currentProgressPoint.stepPaceFactor);
    currentPhase = GamePhase::WAIT_PHASE;
    timeToStep = 0;
}

void StairsGameplay::UpdateGameProgress() {
    // Progress moves on by at most one point a call. With thresholds 0, 10 and 20 and 25 steps
    // completed, point 0 goes to 1 now and to 2 at the next step.
    for (int point = static_cast<int>(gameProgress.size()) - 1; point > currentGameProgress; --point)
        if (completedSteps >= gameProgress.at(point).stepCountTheshold) {
            ++currentGameProgress;
            currentProgressPoint = gameProgress.at(currentGameProgress);
            return;
        }
}

void StairsGameplay::UpdateDebugText() {
    if (debugText)
        debugText->SetText(
            fmt::format("Steps = {} Failed = {}\nProgress = {}", completedSteps, failedSteps, currentGameProgress));
}

void StairsGameplay::UpdateLegPosition(Step currentLeg, LegPosition legPosition) {
    const Handle<LegController>& leg = currentLeg == Step::LEFT_STEP ? leftLegController : rightLegController;
    if (leg)
        leg->SetLegToPosition(legPosition);
}

void StairsGameplay::SetupObstacleCreation(Step /*currentObstacleStep*/,
                                           const Configuration& currentObstacleConfiguration) {
    // A given draw takes the place of a random one, without regard to the gap or the obstacle
    // rate, and is built at the same cue.
    configurationForCurrentObstacle = currentObstacleConfiguration;
    shouldCreateObstacle = true;
}

void StairsGameplay::ShowAreas(Step leg) {
    for (const Handle<InteractiveAreaScript>& area : AreasOf(leg))
        if (area)
            area->Show();
}

void StairsGameplay::HideAreas(Step leg) {
    for (const Handle<InteractiveAreaScript>& area : AreasOf(leg))
        if (area)
            area->Hide();
}

void StairsGameplay::SetAllSpeeds(float speed) {
    if (stairsAnimation)
        stairsAnimation->ChangeAllAnimationSpeeds(speed);
}

} // namespace veyla::puzzles::Puzzle5

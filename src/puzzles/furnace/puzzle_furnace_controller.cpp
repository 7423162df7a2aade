/*
 * Plays guessing rounds: a code is drawn, each pull of the crank checks the entry against it, and
 * the answer leads either to Ignite or to a counted miss. The outcome is settled at once, while
 * sounds, shaking and the reset or report follow on timers. After the last miss DoLoose clears the
 * count and the furnace and draws the next code.
 */
#include "puzzles/furnace/puzzle_furnace_controller.h"

#include "engine/core/random.h"
#include "framework/audio/general_audio_holder.h"
#include "puzzles/furnace/furnace_input.h"
#include "puzzles/furnace/furnace_parts.h"

namespace veyla::puzzles {
namespace {

/// Evenly within the ball of radius 1, seen from the front.
Vec2 InsideUnitSphere() {
    // Draws from the cube around the ball and throws away what falls outside, which keeps about 52
    // in 100 draws.
    while (true) {
        const float x = Random::Range(-1.0f, 1.0f);
        const float y = Random::Range(-1.0f, 1.0f);
        const float z = Random::Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1)
            return {x, y};
    }
}

} // namespace

void PuzzleFurnaceController::SetUp() {
    userMovements = 0;
    code.GetRandomCombo();
}

FurnaceCombination PuzzleFurnaceController::GetInputArray() {
    return InputFurnaceController::instance->OnManivelaPressed();
}

void PuzzleFurnaceController::ClearGame() {
    InputFurnaceController::instance->Clear();
}

bool PuzzleFurnaceController::OnCheckPressed() {
    const std::optional<FurnaceCode::Answer> answer = code.Check(GetInputArray());
    if (!answer)
        return false;
    PlaySoundFx("furnace_open", 1);
    InputFurnaceController::instance->UnselectCurrentPieza();
    parts.furnaceMovements->AddMovement();
    parts.outputController->RenderResult(answer->marks);
    if (answer->isRight) {
        Ignite();
        return true;
    }
    parts.compuertaFurnaceController->DoMove();
    ++userMovements;
    After(CLOSE_FX_DELAY, &PuzzleFurnaceController::PlayCloseFX);
    // With five allowed, the fifth miss starts two timers: the new code comes after 2 seconds,
    // while the shake waits 1, rises for 0.5, holds for 0.5 and dies down over 2, so it ends at 4.
    if (userMovements == maxUserMovements) {
        After(LOOSE_DELAY, &PuzzleFurnaceController::DoLoose);
        Start(DoShake(1, 0.5f, 2));
    }
    return true;
}

void PuzzleFurnaceController::Ignite() {
    ClearGame();
    parts.compuertaFurnaceController->DoWin();
    parts.furnaceMotor->DoWin();
    parts.furnaceMovements->DoWin();
    PlaySoundFx("furnace_ignite", 1);
    After(WIN_CLOSE_FX_DELAY, &PuzzleFurnaceController::PlayCloseFX);
    // Starts with the coals at 1.1 seconds and is over at 2.6, before the report at 7.
    Start(DoShake(COALS_DELAY, 0.25f, 1));
    After(COALS_DELAY, [this] {
        parts.carbonController->CreateCoals();
        PlaySoundFx("puzzle_furnace_coals", 1);
    });
    PlaySound(WIN_SOUND);
    After(REPORT_DELAY, &PuzzleFurnaceController::DoWin);
}

void PuzzleFurnaceController::DoLoose() {
    userMovements = 0;
    parts.outputController->Clear();
    ClearGame();
    code.GetRandomCombo();
    parts.furnaceMovements->DoLoose();
}

void PuzzleFurnaceController::Jolt(float amplitude) const {
    parts.furnaceHolder->SetLocalPosition(InsideUnitSphere() * amplitude);
}

Routine PuzzleFurnaceController::DoShake(float initialWaitingTime, float accelerationTime, float decelerationTime) {
    co_await Seconds(initialWaitingTime);
    // Jolt sets positions instead of adding to them, so the last line must put the body back here.
    const Vec2 rest = parts.furnaceHolder->LocalPosition();
    const auto jolt = [this](float amplitude) { Jolt(amplitude); };
    TweenValue(this, 0.0f, SHAKE_AMPLITUDE, accelerationTime, jolt).Eased(Ease::OUT_QUAD);
    co_await Seconds(accelerationTime);
    // From the amplitude to itself: the tween only keeps calling jolt, which holds the shake at
    // full strength.
    TweenValue(this, SHAKE_AMPLITUDE, SHAKE_AMPLITUDE, accelerationTime, jolt);
    co_await Seconds(accelerationTime);
    TweenValue(this, SHAKE_AMPLITUDE, 0.0f, decelerationTime, jolt).Eased(Ease::OUT_QUAD);
    co_await Seconds(decelerationTime);
    parts.furnaceHolder->SetLocalPosition(rest);
}

} // namespace veyla::puzzles

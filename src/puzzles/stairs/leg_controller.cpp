/*
 * Sets a leg over the marker of the chosen place, and reports when its foot has landed. The cue
 * only notes the landing; the late update passes it to the gameplay, which then stops the clips
 * for the result.
 */
#include "puzzles/stairs/leg_controller.h"

#include "engine/animation/animator.h"
#include "puzzles/stairs/stairs_gameplay.h"

#include <cmath>

namespace veyla::puzzles::Puzzle5 {

float OnTwelfthGrid(float normalizedTime) {
    constexpr float TWELFTHS = 12;
    // Whole laps fall away and the rest is rounded down: 2.3 leaves 0.3, which is 3.6 twelfths, so
    // the result is 3 / 12 = 0.25.
    const float lap = normalizedTime - std::floor(normalizedTime);
    return std::floor(lap * TWELFTHS) / TWELFTHS;
}

LegController::LegController(Object& leftPosition, Object& centerPosition, Object& rightPosition)
    : leftPosition(leftPosition), centerPosition(centerPosition), rightPosition(rightPosition) {}

void LegController::SetLegToPosition(LegPosition position) {
    Object* marker = nullptr;
    switch (position) {
    case LegPosition::Left:
        marker = leftPosition.Get();
        break;
    case LegPosition::Center:
        marker = centerPosition.Get();
        break;
    case LegPosition::Right:
        marker = rightPosition.Get();
        break;
    }
    if (!marker)
        return;
    Object& leg = GetObject();
    leg.SetWorldPosition({marker->WorldPosition().x, leg.WorldPosition().y});
}

void LegAnimationEvents::OnCreate() {
    if (Animator* animator = GetObject().Get<Animator>())
        animator->OnCue("ShowResult", this, &LegAnimationEvents::ShowResult);
}

void LegAnimationEvents::ShowResult() {
    landed = true;
}

void LegAnimationEvents::OnLateUpdate() {
    StairsGameplay* gameplay = StairsGameplay::instance.Get();
    // The gameplay waits for a landing only after an input window has closed. Any other landing is
    // dropped here, as the flag is cleared either way.
    if (std::exchange(landed, false) && gameplay && gameplay->finishedObstacleThisStep)
        gameplay->FinishAnimateStepPhase();
}

} // namespace veyla::puzzles::Puzzle5

/*
 * Moves the halves, snaps them into place near their targets, and plays the opening on the same
 * two objects.
 */
#include "puzzles/lights/light_half.h"

#include <algorithm>
#include <utility>

namespace veyla::puzzles {

void LightHalf::Move(float dy) {
    if (!locked)
        PlaceFront(std::clamp(heights.front + dy, -TRAVEL, TRAVEL));
}

bool LightHalf::TryLock() {
    if (locked || !IsNearTarget())
        return false;
    locked = true;
    heights.front = target.frontFinal;
    heights.back = target.backFinal;
    return true;
}

LightsDemonstration::Changes LightsDemonstration::Step(LightHalf& left, LightHalf& right, float seconds,
                                                       float pixelScale) {
    if (waited < WAIT_SECONDS) {
        waited += seconds;
        return {};
    }
    // The members are initialised in order, so the left half goes first and the right one sees at
    // once if it has stopped.
    return {.began = !std::exchange(began, true),
            .leftStopped = Advance(leftRun, left, seconds, pixelScale),
            .rightStopped = Advance(rightRun, right, seconds, pixelScale)};
}

bool LightsDemonstration::Advance(Run& run, LightHalf& half, float seconds, float pixelScale) {
    if (run.stopped)
        return false;
    // At a pixel scale of 4 this is 6 * 2 / 4 = 3 art pixels a step: from -22, the 18th step
    // passes the margin of 30, at 32.
    half.Drift(run.transitionSpeed * SPEED / pixelScale);
    if (half.Heights().front <= MARGIN_ARRIVAL)
        return false;

    const bool isRight = &run == &rightRun;
    run.transitionSpeed *= DECREASE_SPEED;
    if (!std::exchange(run.ending, true) && isRight)
        endTimer = 0;
    endTimer += seconds;
    // The right half ends the demonstration, so it waits for the left one, which would otherwise never fade.
    run.stopped = endTimer >= ENDING_SECONDS && (!isRight || leftRun.stopped);
    // Gives the right half a half second of its own after the left one has stopped.
    if (run.stopped && !isRight)
        endTimer = 0;
    return run.stopped;
}

} // namespace veyla::puzzles

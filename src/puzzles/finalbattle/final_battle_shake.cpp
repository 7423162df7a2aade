/*
 * Moves its object about the place it had at creation, for tremors asked for through DoShake and
 * for those it starts itself after random waits. Both use the same routine handle, so a new tremor
 * replaces the old one.
 */
#include "puzzles/finalbattle/final_battle_shake.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "scenes/camera/camera_behaviours.h"

namespace veyla::puzzles {

void FinalBattleShake::OnCreate() {
    restPosition = GetObject().WorldPosition();
    untilRandomShake = Random::Range(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS);
}

void FinalBattleShake::OnUpdate() {
    // The countdown stands still during a shake, so a wait is counted from the end of the last
    // one.
    if (shaking.IsRunning() || isGameEnded)
        return;
    untilRandomShake -= Clock::Delta();
    if (untilRandomShake > 0)
        return;
    untilRandomShake = Random::Range(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS);
    // The upper bound of a whole-number range is excluded, so this draws 2 or 3.
    DoShake({RANDOM_SHAKE_SECONDS, {Random::Range(MIN_RANDOM_SHAKE, MAX_RANDOM_SHAKE + 1), 0}});
}

Routine FinalBattleShake::Shake(Tremor tremor) {
    for (float elapsed = 0; elapsed < tremor.duration; co_await NextFrame()) {
        elapsed += Clock::Delta();
        GetObject().SetWorldPosition(restPosition +
                                     Round(scenes::ShakeOffset(tremor.magnitude, elapsed, tremor.duration)));
    }
    GetObject().SetWorldPosition(restPosition);
}

} // namespace veyla::puzzles

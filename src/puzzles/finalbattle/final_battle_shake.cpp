#include "puzzles/finalbattle/final_battle_shake.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace veyla::puzzles {

void FinalBattleShake::OnCreate() {
    restPosition = GetObject().WorldPosition();
    untilRandomShake = Random::Range(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS);
}

void FinalBattleShake::OnUpdate() {
    if (shaking.IsRunning() || isGameEnded)
        return;
    untilRandomShake -= Clock::Delta();
    if (untilRandomShake > 0)
        return;
    untilRandomShake = Random::Range(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS);
    DoShake({RANDOM_SHAKE_SECONDS, {Random::Range(MIN_RANDOM_SHAKE, MAX_RANDOM_SHAKE + 1), 0}});
}

Routine FinalBattleShake::Shake(Tremor tremor) {
    for (float elapsed = 0; elapsed < tremor.duration; co_await NextFrame()) {
        elapsed += Clock::Delta();
        const float damper = Clamp01((1 - elapsed / tremor.duration) / DAMPED_SHARE);
        const Vec2 draw{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        GetObject().SetWorldPosition(restPosition + Round(draw * tremor.magnitude * damper));
    }
    GetObject().SetWorldPosition(restPosition);
}

} // namespace veyla::puzzles

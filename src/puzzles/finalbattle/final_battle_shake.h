#pragma once

#include "engine/core/component.h"

namespace veyla::puzzles {

/// Shakes its object, the camera: when asked to, and sideways by itself every few seconds.
class FinalBattleShake : public Component {
public:
    struct Tremor {
        float duration = 0;
        /// In world units, on each axis.
        Vec2 magnitude{0, 0};
    };

    /// Takes the place of a shake that is under way.
    void DoShake(const Tremor& tremor) { Restart(shaking, Shake(tremor)); }

    /// Ends the shakes that come by themselves.
    bool isGameEnded = false;

private:
    static constexpr float MIN_WAIT_SECONDS = 3;
    static constexpr float MAX_WAIT_SECONDS = 8;
    static constexpr int MIN_RANDOM_SHAKE = 2;
    static constexpr int MAX_RANDOM_SHAKE = 3;
    static constexpr float RANDOM_SHAKE_SECONDS = 2;

    void OnCreate() override;
    void OnUpdate() override;
    Routine Shake(Tremor tremor);

    Vec2 restPosition{0, 0};
    float untilRandomShake = 0;
    RoutineHandle shaking;
};

} // namespace veyla::puzzles

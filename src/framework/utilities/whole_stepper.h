#pragma once

#include <cmath>

namespace veyla {

/// Moves along one axis by whole units, and saves up the fractions.
class WholeStepper {
public:
    /// The position after `distance` more. Fractions are cut towards zero.
    float Step(float position, float distance) {
        const float wanted = carried + distance;
        const float whole = std::trunc(wanted);
        carried = wanted - whole;
        return std::trunc(position) + whole;
    }

    void Reset() { carried = 0; }

private:
    float carried = 0;
};

} // namespace veyla

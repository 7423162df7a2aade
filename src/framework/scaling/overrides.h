#pragma once

#include "engine/core/screen.h"

#include <vector>

namespace veyla {

// Each record applies from a screen height upwards.

struct PerfectOverride {
    int referenceOrthographicSize = 0;
    int spriteScale = 1;
    float referencePixelsPerUnit = 1;

    int Threshold() const { return referenceOrthographicSize; }
};

template <class Number>
struct ScalesUnderOverride {
    int height = 0;
    /// Added to what a scaler takes off; negative to give some of it back.
    Number scalesDown = 0;

    int Threshold() const { return height; }
};

using OverrideScalesUnder = ScalesUnderOverride<int>;
using OverrideScalesUnderFloat = ScalesUnderOverride<float>;

/// The last record in the list that applies to this screen, or else the fallback. The list need not be sorted.
template <class Record>
Record ChooseOverride(const std::vector<Record>& overrides, Record fallback = {}) {
    for (const Record& record : overrides)
        if (record.Threshold() <= Screen::Height())
            fallback = record;
    return fallback;
}

} // namespace veyla

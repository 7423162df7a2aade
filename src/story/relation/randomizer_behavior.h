#pragma once

#include "engine/animation/animator.h"

#include <string>

namespace veyla::story {

/// Picks an animator's next branch. Each time its state is entered it sets the integer "RandomIndex"; after five to
/// nine picks it sets the trigger "ExitState" instead, unless it is infinite.
class RandomizerBehavior : public StateBehaviour {
public:
    /// From `{"numItems": 4, "useNonRepeatingRandom": true, "randomizerId": "pacing", "infinite": false}`.
    explicit RandomizerBehavior(const Json& settings);

private:
    void OnStateEnter(Animator& animator) override;
    int Pick();

    int numItems;
    bool useNonRepeatingRandom;
    bool infinite;
    std::string randomizerArray;
    int numBlocks;
    int randomizedBlocks = 0;
};

} // namespace veyla::story

#pragma once

#include "engine/animation/clip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veyla {

struct Condition {
    enum class Test { TRIGGER, EQUAL, NOT_EQUAL, LESS, GREATER };

    std::string parameter;
    Test test = Test::TRIGGER;
    int value = 0;
};

struct Transition {
    std::string target;
    /// All must hold. Taking the transition uses up the triggers among them.
    std::vector<Condition> conditions;
    /// The normalised time that the state must have reached.
    std::optional<float> exitTime;
};

/// Names a StateBehaviour that a state carries; see Animator::DefineBehaviour.
struct BehaviourUse {
    std::string name;
    Json settings;
};

struct AnimatorState {
    std::string name;
    /// A state that only decides has a clip of no length.
    Clip clip;
    /// The first that holds is taken.
    std::vector<Transition> transitions;
    std::vector<BehaviourUse> behaviours;
};

/// A table of clips and the state machine over them: plain data that any number of animators can share.
struct AnimatorController {
    using Ref = std::shared_ptr<const AnimatorController>;

    /// Reads "animations/<name>.json" once a game (see docs/content.md). Faults are logged, and the rest is used.
    static Ref Load(std::string_view name);
    /// Reads the same format from anywhere. `spriteSet` is searched for pictures before the data's own sets.
    static Ref Read(const Json& data, std::string_view spriteSet = {});

    const AnimatorState* Find(std::string_view name) const;

    std::vector<AnimatorState> states;
    /// The state that an animator begins in; with none it waits for Play.
    std::string start;
};

} // namespace veyla

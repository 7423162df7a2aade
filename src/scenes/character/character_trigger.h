#pragma once

#include "engine/core/component.h"
#include "scenes/vocabulary.h"

namespace veyla {
class Collider;
}

namespace veyla::scenes {

VEYLA_NAMED_ENUM(CHARACTER_SCALE_ADAPTATION, NONE, ADAPT_TRIGGER_TO_CHARACTER_ORIENTATION,
                 FORCE_CHARACTER_TO_ORIENTATION, RESET_SCALE, FORCE_CHARACTER_TO_TRIGGER_ORIENTATION)

struct CharacterTriggerSettings {
    /// With Constants::NO_ANIMATION, reaching the trigger is all there is to her task.
    std::string animationToPlay = "Idle";
    CHARACTER_SCALE_ADAPTATION orientationType = CHARACTER_SCALE_ADAPTATION::NONE;
    /// Where the clip leaves her, if it takes her anywhere.
    Handle<Object> endTransform;
    Vec2 initialCharacterScale{1, 1};
};

/// Stops the character in the trigger on its object, turns her and plays a clip.
class CustomCharacterAnimationTrigger : public Component {
public:
    explicit CustomCharacterAnimationTrigger(CharacterTriggerSettings settings) : settings(std::move(settings)) {}

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& entrant);
    void Orient(Object& character) const;

    CharacterTriggerSettings settings;
};

} // namespace veyla::scenes

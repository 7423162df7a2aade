/*
 * Reacts to a collider entering the trigger on this object, and ignores entrants without a
 * CharacterMovement. The entrant is turned according to the settings, stopped and lined up with
 * the trigger, and then either plays the configured clip or has her current task reported as
 * finished.
 */
#include "scenes/character/character_trigger.h"

#include "engine/physics/collider.h"
#include "framework/constants.h"
#include "scenes/character/character_action_selector.h"

namespace veyla::scenes {

void CustomCharacterAnimationTrigger::OnCreate() {
    GetObject().Get<Collider>()->triggerEntered.Connect(this, &CustomCharacterAnimationTrigger::OnTriggerEnter);
}

void CustomCharacterAnimationTrigger::OnTriggerEnter(Collider& entrant) {
    Object& character = entrant.GetObject();
    auto* movement = character.Get<CharacterMovement>();
    if (!movement)
        return;

    Orient(character);
    const float y = character.WorldPosition().y;
    movement->Stop();
    // Only x comes from the trigger and her own height is kept: from (7, 3), a trigger at (10, 0)
    // puts her at (10, 3).
    character.SetWorldPosition({GetObject().WorldPosition().x, y});

    auto* animation = character.Get<CharacterAnimation>();
    // The end position is handed over before the clip is started.
    if (settings.endTransform)
        animation->SetEndPositionElement(settings.endTransform);
    // Without a clip there is no animation to wait for, so the task is finished at once.
    if (settings.animationToPlay != Constants::NO_ANIMATION)
        animation->PlayAnimation(settings.animationToPlay);
    else
        character.Get<CharacterActionSelector>()->TriggerActionTaskFinished();
}

void CustomCharacterAnimationTrigger::Orient(Object& character) const {
    switch (settings.orientationType) {
    case CHARACTER_SCALE_ADAPTATION::NONE:
        break;
    case CHARACTER_SCALE_ADAPTATION::ADAPT_TRIGGER_TO_CHARACTER_ORIENTATION:
        // Here it is the trigger that gives way: its parent takes her scale, and she stays as she
        // is.
        GetObject().Parent()->SetScale(character.Scale());
        break;
    case CHARACTER_SCALE_ADAPTATION::FORCE_CHARACTER_TO_ORIENTATION:
        character.SetScale(settings.initialCharacterScale);
        break;
    case CHARACTER_SCALE_ADAPTATION::RESET_SCALE:
        character.Get<CharacterMovement>()->ResetScale();
        break;
    case CHARACTER_SCALE_ADAPTATION::FORCE_CHARACTER_TO_TRIGGER_ORIENTATION:
        character.SetScale(GetObject().Scale());
        break;
    }
}

} // namespace veyla::scenes

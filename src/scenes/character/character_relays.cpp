/*
 * Connects the cues of the character's animator to the rest of the interlude as soon as the
 * component is created. Most cues pass through one template that reads an enum id from the cue's
 * argument and triggers an event with it. The others have handlers of their own, which send fixed
 * events, call the interlude controller, or change her movement or sprite. The animator and the
 * sprite must sit on the same object, while the movement is looked up with GetAbove.
 */
#include "scenes/character/character_relays.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/character/character_movement.h"
#include "scenes/interlude/interlude_controller.h"

namespace veyla::scenes {

namespace {

// SwapLayer's order lies between the two that ChangeDepth chooses from.
constexpr int BACKGROUND_ORDER = 5;
constexpr int SWAPPED_ORDER = 10;
constexpr int FOREGROUND_ORDER = 15;

} // namespace

template <class Event, class... Rest>
void InterludeCharacterAnimationEvents::Relay(std::string_view cue, Rest... rest) {
    // The id's enum type is taken from the event's own `eventID`, so that field must come first
    // after the base, followed by fields that match `rest`. The values of `rest` are copied into
    // the handler because it runs long after this call has returned.
    GetObject().Get<Animator>()->OnCue(cue, this, [rest...](const Json& id) {
        TriggerEvent(Event{{}, ReadEnum<decltype(Event::eventID)>(id), rest...});
    });
}

void InterludeCharacterAnimationEvents::OnCreate() {
    Relay<InterludeAnimationEvent>("AnimationEvent");
    Relay<InterludeMovementEvent>("MovementEvent");
    Relay<InterludeCharacterPositionEvent>("CharacterPositionEvent");
    // Two cues share one event type and differ only in the flag: this one triggers
    // InterludeElementsEvent{{}, id, true}, the next the same with false.
    Relay<InterludeElementsEvent>("ActivateElementsEvent", true);
    Relay<InterludeElementsEvent>("DeactivateElementsEvent", false);
    Relay<InterludePersistentElementsEvent>("ActivatePersistentElementsEvent", true);
    Relay<InterludePersistentElementsEvent>("DeactivatePersistentElementsEvent", false);
    Relay<InterludeDeathElementsEvent>("ActivateDeathElementsEvent", true);
    Relay<InterludeDeathElementsEvent>("DeactivateDeathElementsEvent", false);
    Relay<InterludeLightsEvent>("LightsEvent");
    Relay<InterludeShakeEvent>("CameraShakeEvent");
    Relay<InterludeCameraEvent>("CameraEvent");
    Relay<InterludeCatScriptedEvent>("TriggerCatScriptedEvent");

    Animator& animator = *GetObject().Get<Animator>();
    // This event is queued, while the other events sent from here are triggered.
    animator.OnCue("DoCharacterIsMoving", this, [] { QueueEvent(CharacterStartedMovingEvent{}); });
    animator.OnCue("StartScaringCat", this, [] { TriggerEvent(ScareCatIfNearEvent{.shouldScare = true}); });
    animator.OnCue("StopScaringCat", this, [] { TriggerEvent(ScareCatIfNearEvent{.shouldScare = false}); });
    animator.OnCue("CameraFocusControlled", this, [](const Json& ease) {
        TriggerEvent(CameraFocusControlledEvent{.isEased = ReadEnum<CameraFocusControlledEase>(ease)});
    });
    animator.OnCue("CameraFocusControlledEnd", this, [] { TriggerEvent(CameraFocusControlledEndEvent{}); });
    animator.OnCue("DeathAnimationFinishedEvent", this,
                   [] { InterludeController::instance->ShowDeathSceneUserInterface(); });
    animator.OnCue("ChangeMovementType", this, &InterludeCharacterAnimationEvents::ChangeMovementType);
    animator.OnCue("ChangeDepth", this, &InterludeCharacterAnimationEvents::ChangeDepth);
    animator.OnCue("SwapLayer", this, &InterludeCharacterAnimationEvents::SwapLayer);
}

void InterludeCharacterAnimationEvents::ChangeMovementType(const Json& type) {
    GetObject().GetAbove<CharacterMovement>()->SetMovementType(ReadEnum<MovementType>(type));
}

void InterludeCharacterAnimationEvents::ChangeDepth(const Json& depthLayer) {
    // Any layer but FOREGROUND counts as background and gives 5.
    GetObject().Get<SpriteRenderer>()->sortingOrder =
        ReadEnum<DepthLayer>(depthLayer) == DepthLayer::FOREGROUND ? FOREGROUND_ORDER : BACKGROUND_ORDER;
}

void InterludeCharacterAnimationEvents::SwapLayer(const std::string& sortingLayer) {
    auto* sprite = GetObject().Get<SpriteRenderer>();
    // This replaces an order that ChangeDepth has set. A later ChangeDepth changes the order again
    // but leaves the sorting layer chosen here.
    sprite->sortingOrder = SWAPPED_ORDER;
    sprite->sortingLayer = SortingLayerNamed(sortingLayer);
}

void CharacterAnimatorSafety::OnCreate() {
    GetObject().Get<Animator>()->SetController(interludeAnimator);
}

} // namespace veyla::scenes

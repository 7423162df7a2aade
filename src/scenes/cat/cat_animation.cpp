/*
 * Plays the cat's clips and passes on what they signal. Cues from the animator reach
 * InterludeCatAnimationEvents, which sends them on as events or straight to the components above
 * it, and CatAnimation turns the ends of clips into its animationFinished signal. An end position
 * is handled in two steps: one cue stores it, and a later one moves the cat's object there.
 */
#include "scenes/cat/cat_animation.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/cat/cat_action_selector.h"
#include "scenes/story_facts.h"
#include "story/variables/flow_variable_storage.h"

namespace veyla::scenes {

void CatAnimation::SetEndPositionElement(Handle<BaseElement> element) {
    // Null, or an element without an end, clears the old end, and FINISHED_SAVE_END_POSITION then
    // stores nothing new.
    const auto* withEnd = element ? dynamic_cast<TriggerElementWithEndPosition*>(&*element) : nullptr;
    endTransform = withEnd ? withEnd->endTransform : nullptr;
}

void CatAnimation::OnAnimationEvent(const InterludeCatAnimationEvent& event) {
    switch (event.eventID) {
    case AnimationEventID::FINISHED:
        FinishedAnimation();
        break;
    case AnimationEventID::CHECK_END_POSITION:
        // The position is taken out as it is used, so a repeated cue doesn't move the cat again.
        if (const std::optional<Vec2> position = std::exchange(endPosition, std::nullopt))
            GetObject().SetWorldPosition(*position);
        break;
    case AnimationEventID::FINISHED_SAVE_END_POSITION:
        if (endTransform)
            endPosition = endTransform->WorldPosition();
        FinishedAnimation();
        break;
    default:
        break;
    }
}

void CatAnimation::Play(InterludeCatAnimation animation, std::string_view state) {
    currentAnimation = animation;
    catAnimator->SetSpeed(Random::Range(MIN_SPEED, MAX_SPEED));
    catAnimator->Play(state);
}

void CatAnimation::Keep(InterludeCatAnimation cycle, std::string_view state) {
    // Without this check a repeated call would play the state again, at a newly drawn speed.
    // PlayAnimation sets OTHER, so the next cycle after an action does start.
    if (currentAnimation != cycle)
        Play(cycle, state);
}

void InterludeCatAnimationEvents::OnCreate() {
    Animator& animator = *GetObject().Get<Animator>();
    animator.OnCue("AnimationEvent", this, [](const Json& id) {
        TriggerEvent(InterludeCatAnimationEvent{.eventID = ReadEnum<AnimationEventID>(id)});
    });
    animator.OnCue("ChangeDepth", this, &InterludeCatAnimationEvents::ChangeDepth);
    animator.OnCue("IsAboveHeater", this, [this](const Json& isAbove) {
        GetObject().GetAbove<CatActionSelector>()->isAboveHeater = isAbove.Int() != 0;
    });
    animator.OnCue("FinishedAnimation", GetObject().GetAbove<CatAnimation>(), &CatAnimation::FinishedAnimation);
    animator.OnCue("DoMeow", GetObject().GetAbove<CatMovement>(), &CatMovement::DoMeow);
    animator.OnCue("CheckCatSound", GetObject().GetAbove<CatMovement>(), &CatMovement::CheckCatSound);
}

void InterludeCatAnimationEvents::ChangeDepth(const Json& depthLayer) {
    // Any depth other than FOREGROUND gives the background order.
    GetObject().Get<SpriteRenderer>()->sortingOrder =
        ReadEnum<DepthLayer>(depthLayer) == DepthLayer::FOREGROUND ? FOREGROUND_ORDER : BACKGROUND_ORDER;
}

void LoadCatAnimatorFromStory::OnStart() {
    const std::string currentCat = story::SessionVariables() ? TextInStory(CAT_NAME_VARIABLE) : debugCat;
    if (std::ranges::count(CAT_NAMES, currentCat) > 0)
        currentCatAnimator->SetController(AnimatorController::Load(AnimationSetOf(currentCat)));
}

} // namespace veyla::scenes

/*
 * Turns requests from the story and the typist into animator states, and fills the time between
 * them with idle or writing variations. EnterState starts a state; the behaviour attached to the
 * animator's states reports back through FlagPlayingAnimation and UnflagPlayingAnimation. The end
 * of a state is what moves everything on: it applies a prepared animation set, settles whether the
 * awaited animation is over, and starts the next in the queue. While a state is playing, no
 * variation is chosen.
 */
#include "chat/character/character_animation_selector.h"

#include "chat/character/organic_webcam_animations.h"
#include "chat/character/weighted_pick.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "story/flow/flow_controller.h"

#include <fmt/core.h>

namespace veyla::chat {
namespace {

using story::FlowController;

constexpr std::string_view MOOD_PARAMETER = "moodType";

/// Tells the selector when its state begins and when it has played once.
class CharacterAnimatorStateEvents : public StateBehaviour {
public:
    CharacterAnimatorStateEvents(const Json& settings, Handle<CharacterAnimationSelector> animationSelector)
        : animationSelector(animationSelector), isInterruptable(settings["isInterruptable"].Bool()),
          useOnStateExit(settings["useOnStateExit"].Bool()), stateName(settings["currentState"].String()) {}

private:
    void OnStateEnter(Animator& animator) override {
        // A state that names no other stands for itself.
        const std::string_view name = stateName.empty() ? animator.StateName() : stateName;
        // A name that cannot be parsed counts as Idle.
        currentState = ParseAnimationState(name).value_or(AnimationState::Idle);
        pendingEvents = true;
        animationSelector->FlagPlayingAnimation(currentState, isInterruptable);
    }

    // The time passes 1 when the state has played through once. A looping state stays beyond 1,
    // and End lets only the first of these updates through.
    void OnStateUpdate(Animator& animator) override {
        if (animator.NormalizedTime() >= 1)
            End();
    }

    // A state left before it has played through reports its end only if its settings ask for it.
    void OnStateExit(Animator&) override {
        if (useOnStateExit)
            End();
    }

    void End() {
        // The flag is cleared before the call, because the selector may start another state from
        // inside it, and this one must not report twice.
        if (std::exchange(pendingEvents, false))
            animationSelector->UnflagPlayingAnimation(currentState);
    }

    Handle<CharacterAnimationSelector> animationSelector;
    bool isInterruptable;
    bool useOnStateExit;
    std::string stateName;
    AnimationState currentState = AnimationState::Idle;
    bool pendingEvents = false;
};

// Needs a FlowController instance; unlike the check below, it does not test for one.
AnimationState InitialAnimation() {
    return ParseAnimationState(FlowController::instance->initialAnimationId).value_or(AnimationState::Idle);
}

bool IsInitialAnimationRequested() {
    return FlowController::instance && FlowController::instance->requestedInitialAnimation;
}

} // namespace

CharacterAnimationSelector::CharacterAnimationSelector(Handle<Animator> animator,
                                                       std::vector<AnimationsForMood> idleMoods)
    : currentCharacterAnimator(animator), idleMoods(std::move(idleMoods)) {
    CharacterViewPort::Connect(this);
    TypistPort::Connect(this);
    currentCharacterAnimator->DefineBehaviour<CharacterAnimatorStateEvents>("CharacterAnimatorStateEvents",
                                                                            Handle<CharacterAnimationSelector>(this));
}

void CharacterAnimationSelector::OnEnable() {
    AnimationState state = AnimationState::Idle;
    if (IsInitialAnimationRequested()) {
        // The set is changed first, so that the initial state is looked up in the controller it
        // belongs to.
        ForceAnimationSetChange(FlowController::instance->initialAnimationSetId);
        currentMode = PlayMode::STOP;
        state = InitialAnimation();
    }
    // The animator forgot its state while it was hidden, so even the current one is entered, and nothing that was
    // under way will report its end.
    EnterState(state);
    animationQueue.clear();
    synchronizedAnimationOngoing = false;
}

void CharacterAnimationSelector::OnUpdate() {
    if (playingAnimation)
        return;
    // LookUp passes into idling and LookDown into writing. Any other state that has ended is held
    // until a request replaces it.
    if (currentState == AnimationState::Idle || currentState == AnimationState::LookUp) {
        if (IsVariationDue(K_MIN_IDLE_TIME, K_MAX_IDLE_TIME)) {
            // A mood without an entry in the list throws here. If no variation can be picked, the
            // last one is kept.
            idleVariation = PickByWeight(idleMoods.at(static_cast<int>(currentMood))).value_or(idleVariation);
            EnterState(AnimationState::Idle);
        }
    } else if (currentState == AnimationState::Writing || currentState == AnimationState::LookDown) {
        if (IsVariationDue(K_MIN_WRITING_TIME, K_MAX_WRITING_TIME)) {
            writingVariation = Random::Range(0, K_NUM_WRITING_VARIATIONS);
            EnterState(AnimationState::Writing);
        }
    }
}

bool CharacterAnimationSelector::IsVariationDue(float minWait, float maxWait) {
    // An empty optional compares as less than any number, so the first call falls through, draws a
    // wait and returns false. From a wait of 3 with steps of 0.5, six calls count down to 0 and
    // the seventh returns true.
    if (nextVariationTime > 0.0f) {
        *nextVariationTime -= Clock::Delta();
        return false;
    }
    return std::exchange(nextVariationTime, Random::Range(minWait, maxWait)).has_value();
}

void CharacterAnimationSelector::PlayAnimation(const std::string& animationId, bool doLookUp, bool doLookDown) {
    const std::optional<AnimationState> state = ParseAnimationState(animationId);
    // An unknown id changes nothing, so an animation already awaited stays awaited.
    if (!state || state == AnimationState::NextPendingState)
        return;
    inhibitNextLookDown = !doLookDown;
    currentSynchronizedAnimationState = *state;
    // Only the latest request is awaited. It counts as in progress from now on, even while it is
    // still queued behind others.
    synchronizedAnimationOngoing = true;
    if (doLookUp && currentState == AnimationState::Writing)
        animationQueue.push_back(AnimationState::LookUp);
    animationQueue.push_back(*state);
    currentMode = PlayMode::CONTINUE;
    // If the playing state may not be interrupted, the queue waits for its end. A request made
    // while writing can queue LookUp and then the animation; the end of LookUp starts the second.
    if (!playingAnimation || animationIsInterruptable)
        CheckQueueAndRun();
}

void CharacterAnimationSelector::CheckQueueAndRun() {
    if (currentMode == PlayMode::STOP)
        return;
    if (!animationQueue.empty()) {
        // Even the current state starts again: one that has finished would never report another end.
        EnterState(animationQueue.front());
        animationQueue.pop_front();
    } else if (IsInitialAnimationRequested()) {
        // With nothing queued, the first end after the initial animation is released clears the
        // request and brings the character back to Idle.
        FlowController::instance->requestedInitialAnimation = false;
        SetOrKeepState(AnimationState::Idle);
    }
}

// Called as the animator enters a state, so `currentState` also follows transitions the animator
// makes by itself, such as LookDown into Writing.
void CharacterAnimationSelector::FlagPlayingAnimation(AnimationState state, bool isInterruptable) {
    currentState = state;
    playingAnimation = true;
    animationIsInterruptable = isInterruptable;
}

// The order matters. The prepared set comes first, so the next animation plays from it. The
// awaited animation is settled before the queue is run: if the same animation is queued twice,
// taking out the second first would make the end of the first look like the end of both.
void CharacterAnimationSelector::UnflagPlayingAnimation(AnimationState state) {
    playingAnimation = false;
    animationIsInterruptable = false;
    nextVariationTime.reset();
    if (std::exchange(pendingAnimationSetChange, false))
        ChangeAnimationSet(pendingAnimationSet);
    UpdateSynchronizedAnimation(state);
    CheckQueueAndRun();
}

void CharacterAnimationSelector::UpdateSynchronizedAnimation(AnimationState ended) {
    // While the queue holds anything, the playing that is waited for has yet to begin.
    if (ended == currentSynchronizedAnimationState && animationQueue.empty())
        synchronizedAnimationOngoing = false;
}

// The two resting poses go straight to Idle, and Idle itself already looks up. From the rest,
// LookUp is played unless it is under way.
void CharacterAnimationSelector::LookUp() {
    if (currentState == AnimationState::HeadHand_Sleepy || currentState == AnimationState::ThinkingComeback)
        EnterState(AnimationState::Idle);
    else if (currentState != AnimationState::Idle)
        SetOrKeepState(AnimationState::LookUp);
}

Routine CharacterAnimationSelector::LookDown() {
    // The inhibition set by PlayAnimation serves for one call. The typing then begins without the
    // look down.
    if (std::exchange(inhibitNextLookDown, false)) {
        SetOrKeepState(AnimationState::Writing);
    } else if (currentState != AnimationState::LookDown && currentState != AnimationState::Writing) {
        EnterState(AnimationState::LookDown);
        // It leads into Writing, but a line must not wait for ever if something else takes its place.
        while (currentState == AnimationState::LookDown)
            co_await NextFrame();
    }
}

std::string CharacterAnimationSelector::ChoosePauseAnimation() {
    return OrganicWebcamAnimations::instance ? OrganicWebcamAnimations::instance->ChooseAnimation() : "";
}

void CharacterAnimationSelector::SetAnimationMood(const std::string& animationMoodId) {
    // An unknown mood keeps the present one. The new mood reaches the state's name only when Idle
    // is next entered.
    currentMood = ParseAnimationMood(animationMoodId).value_or(currentMood);
    currentCharacterAnimator->SetInteger(MOOD_PARAMETER, static_cast<int>(currentMood));
}

void CharacterAnimationSelector::SetInitialAnimationForced() {
    // STOP keeps the end of this animation from running the queue. If the state is already
    // current, it is not started again.
    currentMode = PlayMode::STOP;
    SetOrKeepState(InitialAnimation());
}

void CharacterAnimationSelector::ForceAnimationSetChange(const std::string& animationSetId, std::string_view namedBy) {
    if (const auto set = ParseAnimationSet(animationSetId, namedBy))
        ChangeAnimationSet(*set);
}

void CharacterAnimationSelector::PrepareAnimationSetChange(const std::string& animationSetId) {
    if (const auto set = ParseAnimationSet(animationSetId)) {
        // A later call replaces a set that is still waiting. The value stays after it is applied,
        // for GetCurrentAnimationSet.
        pendingAnimationSetChange = true;
        pendingAnimationSet = *set;
    }
}

void CharacterAnimationSelector::ChangeAnimationSet(CharacterAnimationSet set) {
    currentCharacterAnimator->SetController(AnimatorController::Load(ControllerOf(set)));
}

void CharacterAnimationSelector::SetOrKeepState(AnimationState state, bool overrideState) {
    if (overrideState || state != currentState)
        EnterState(state);
}

void CharacterAnimationSelector::EnterState(AnimationState state) {
    // Set ahead of the animator's report, so that code which checks the state right after the call
    // sees the new one.
    currentState = state;
    // Until the animator has entered it, no variation may take its place.
    playingAnimation = true;
    currentCharacterAnimator->Play(AnimatorStateName(state));
}

// The names have to exist in each controller that is loaded. Idle variation 2 in mood 1 gives
// "Idle2_Mood1", and writing variation 3 gives "Writing3".
std::string CharacterAnimationSelector::AnimatorStateName(AnimationState state) const {
    if (state == AnimationState::Idle)
        return fmt::format("Idle{}_Mood{}", idleVariation, static_cast<int>(currentMood));
    if (state == AnimationState::Writing)
        return fmt::format("Writing{}", writingVariation);
    return std::string(NameOf(state));
}

} // namespace veyla::chat

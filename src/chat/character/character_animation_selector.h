#pragma once

#include "chat/character/character_states.h"
#include "chat/ports.h"
#include "engine/core/component.h"
#include "story/ports.h"

#include <deque>

namespace veyla {
class Animator;
}

namespace veyla::chat {

/// The weights of one mood's idle variations.
using AnimationsForMood = std::vector<int>;

/// Chooses what the character does: idle and typing variations by herself, and one-shot animations from a queue.
class CharacterAnimationSelector : public Component, public story::CharacterViewPort, public TypistPort {
public:
    /// `idleMoods` is indexed by CharacterAnimationMood.
    CharacterAnimationSelector(Handle<Animator> animator, std::vector<AnimationsForMood> idleMoods);

    void PlayAnimation(const std::string& animationId, bool doLookUp, bool doLookDown) override;
    bool IsAnimationInProgress() const override { return synchronizedAnimationOngoing; }
    void SetAnimationMood(const std::string& animationMoodId) override;
    void SetInitialAnimationForced() override;
    void ForceAnimationSetChange(const std::string& animationSetId, std::string_view namedBy = {}) override;
    /// Changes the set when the playing animation ends.
    void PrepareAnimationSetChange(const std::string& animationSetId);
    /// The set that was last prepared.
    CharacterAnimationSet GetCurrentAnimationSet() const { return pendingAnimationSet; }

    void LookUp() override;
    Routine LookDown() override;
    std::string ChoosePauseAnimation() override;

    AnimationState CurrentState() const { return currentState; }
    void SetOrKeepState(AnimationState state, bool overrideState = false);

    // What the animator's states report.
    void FlagPlayingAnimation(AnimationState state, bool isInterruptable);
    void UnflagPlayingAnimation(AnimationState state);

private:
    /// STOP holds the queue until the next PlayAnimation.
    enum class PlayMode { CONTINUE, STOP };

    static constexpr float K_MIN_IDLE_TIME = 2.5f;
    static constexpr float K_MAX_IDLE_TIME = 3.5f;
    static constexpr float K_MIN_WRITING_TIME = 0.1f;
    static constexpr float K_MAX_WRITING_TIME = 0.5f;
    static constexpr int K_NUM_WRITING_VARIATIONS = 5;

    void OnEnable() override;
    void OnUpdate() override;

    /// Counts down, and draws a new wait when there is none or it has run out.
    bool IsVariationDue(float minWait, float maxWait);
    void EnterState(AnimationState state);
    std::string AnimatorStateName(AnimationState state) const;
    void CheckQueueAndRun();
    void UpdateSynchronizedAnimation(AnimationState ended);
    void ChangeAnimationSet(CharacterAnimationSet set);

    Handle<Animator> currentCharacterAnimator;
    std::vector<AnimationsForMood> idleMoods;

    AnimationState currentState = AnimationState::Idle;
    CharacterAnimationMood currentMood = CharacterAnimationMood::NEUTRAL;
    int idleVariation = 0;
    int writingVariation = 0;
    std::optional<float> nextVariationTime;

    bool playingAnimation = false;
    bool animationIsInterruptable = false;
    bool synchronizedAnimationOngoing = false;
    AnimationState currentSynchronizedAnimationState = AnimationState::NextPendingState;
    std::deque<AnimationState> animationQueue;
    PlayMode currentMode = PlayMode::CONTINUE;
    bool inhibitNextLookDown = false;

    bool pendingAnimationSetChange = false;
    CharacterAnimationSet pendingAnimationSet = CharacterAnimationSet::BASE;
};

} // namespace veyla::chat

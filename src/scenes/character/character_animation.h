#pragma once

#include "engine/core/component.h"
#include "scenes/interlude_events.h"

#include <optional>
#include <string_view>

namespace veyla {
class Animator;
class SpriteRenderer;
} // namespace veyla

namespace veyla::scenes {

/// Which cycle the animator is in. OTHER is any action's animation.
enum class InterludeCharacterAnimation {
    OTHER,
    IDLE,
    WALK,
    RUN,
    WALK_FAST,
    WALK_STEALTH,
    WALK_HARD,
    WALK_WITH_BOOK,
    CRAWL,
    SLOW_WALK_1,
    SLOW_WALK_2,
    WALK_FREEZE,
    RUN_FINAL,
    WALK_MIRRORS,
    WALK_WITH_REMOTE,
    WALK_LOOK_AROUND
};

/// The animator's state for a cycle; empty for OTHER.
std::string_view StateOf(InterludeCharacterAnimation cycle);

struct CharacterAnimationSettings {
    Handle<Animator> charAnimator;
    /// Where, and facing which way, the animation after each of the two position cues starts.
    Handle<Object> attichFinishEntersPosition;
    Handle<Object> abyssFinalStartAnimationPosition;
    Handle<SpriteRenderer> sacredBookOnTable;
};

/// Plays the character's clips, reports their ends, and puts her where a clip that travels has taken her.
class CharacterAnimation : public Component {
public:
    static constexpr float MIN_SPEED = 0.85f;
    static constexpr float MAX_SPEED = 1.2f;

    explicit CharacterAnimation(CharacterAnimationSettings settings) : settings(std::move(settings)) {}

    /// Plays an action's clip from its start, at the speed of the last cycle.
    void PlayAnimation(std::string_view animationName);
    /// Starts a cycle at a random speed, unless it is already running.
    void PlayCycle(InterludeCharacterAnimation cycle);
    void FinishedAnimation() const { animationFinished.Emit(); }
    /// The marker of the trigger that she is in, for the cues that save an end position.
    void SetEndPositionElement(Handle<Object> endTransform) { currentEndTransform = endTransform; }

    Signal<> animationFinished;

private:
    void OnStart() override;
    void OnAnimationEvent(const InterludeAnimationEvent& event);
    void OnInterludeCharacterPositionEvent(const InterludeCharacterPositionEvent& event);

    void SaveEndPosition();
    void CheckEndPositionFlag();

    CharacterAnimationSettings settings;
    InterludeCharacterAnimation currentAnimation = InterludeCharacterAnimation::OTHER;
    Handle<Object> currentEndTransform;
    std::optional<Vec2> endPosition;
    Handle<Object> forcedPlace;
};

} // namespace veyla::scenes

/*
 * Plays clips and walking cycles on the animator and answers the cues that arrive as animation
 * events. Cues can save the spot of the current end marker; that spot waits until the next clip
 * starts or another cue asks for it, and is then used once to move the character's object. A
 * position cue works alike but names a fixed marker, which the next action clip takes in place of
 * a saved spot. Ends of clips go out through one signal.
 */
#include "scenes/character/character_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace veyla::scenes {

// The enumerator's number is the index into the table, so both lists must keep the same order:
// WALK_MIRRORS is 13 and finds "WalkMirror". A cycle added to the enum needs its entry at the same
// place here.
std::string_view StateOf(InterludeCharacterAnimation cycle) {
    static constexpr std::string_view STATES[] = {
        "",      "Idle",      "Walk",      "Run",        "WalkFast", "WalkStealth", "WalkHard",       "WalkWithBook",
        "Crawl", "SlowWalk1", "SlowWalk2", "WalkFreeze", "RunFinal", "WalkMirror",  "WalkWithRemote", "WalkLookAround"};
    return STATES[static_cast<int>(cycle)];
}

void CharacterAnimation::OnStart() {
    Listen(&CharacterAnimation::OnAnimationEvent);
    Listen(&CharacterAnimation::OnInterludeCharacterPositionEvent);
}

void CharacterAnimation::PlayAnimation(std::string_view animationName) {
    // A missing clip is only logged; the rest of the method still runs.
    if (!settings.charAnimator->HasState(animationName))
        Log::Error(R"(The character has no clip "{}")", animationName);
    // Forgets the cycle, so that PlayCycle starts it afresh after the action even if it is the
    // same one as before.
    currentAnimation = InterludeCharacterAnimation::OTHER;
    settings.charAnimator->Play(animationName);

    // The marker is cleared as it is read, so it serves one clip. An end position saved earlier is
    // not consumed in this branch and stays pending.
    if (const Handle<Object> place = std::exchange(forcedPlace, nullptr)) {
        GetObject().SetWorldPosition(place->WorldPosition());
        GetObject().SetScale(place->Scale());
    } else {
        CheckEndPositionFlag();
    }
}

void CharacterAnimation::PlayCycle(InterludeCharacterAnimation cycle) {
    // Callers may ask for the same cycle every frame: a repeat returns here, without restarting
    // the clip or drawing a new speed.
    if (std::exchange(currentAnimation, cycle) == cycle)
        return;
    settings.charAnimator->SetSpeed(Random::Range(MIN_SPEED, MAX_SPEED));
    settings.charAnimator->Play(StateOf(cycle));
}

void CharacterAnimation::OnAnimationEvent(const InterludeAnimationEvent& event) {
    switch (event.eventID) {
    case AnimationEventID::FINISHED:
        FinishedAnimation();
        break;
    case AnimationEventID::CHECK_END_POSITION:
        CheckEndPositionFlag();
        break;
    case AnimationEventID::FINISHED_SAVE_END_POSITION:
        SaveEndPosition();
        FinishedAnimation();
        break;
    case AnimationEventID::SAVE_END_POSITION:
        SaveEndPosition();
        break;
    case AnimationEventID::FINISHED_AND_FORCE_END_POSITION:
        // The position is saved before the end is reported, so a listener that starts the next
        // clip at once already finds it. If none has used it up by then, the check afterwards
        // moves her.
        SaveEndPosition();
        FinishedAnimation();
        CheckEndPositionFlag();
        break;
    case AnimationEventID::BOOK_TABLE_OVER_CHARACTER:
    case AnimationEventID::BOOK_TABLE_UNDER_CHARACTER:
        // The house has reported it if it lacks the book.
        if (settings.sacredBookOnTable)
            settings.sacredBookOnTable->sortingLayer = event.eventID == AnimationEventID::BOOK_TABLE_OVER_CHARACTER
                                                           ? SortingLayer::FOREGROUND
                                                           : SortingLayer::ENVIRONMENT;
        break;
    default:
        break;
    }
}

void CharacterAnimation::OnInterludeCharacterPositionEvent(const InterludeCharacterPositionEvent& event) {
    // Any event other than ATTIC_FINISH_ENTERS selects the abyss marker. Nothing moves yet, and a
    // later cue replaces one not yet used.
    forcedPlace = event.eventID == CharacterPositionEventID::ATTIC_FINISH_ENTERS
                      ? settings.attichFinishEntersPosition
                      : settings.abyssFinalStartAnimationPosition;
}

void CharacterAnimation::SaveEndPosition() {
    // Without a marker nothing is saved, and a position already pending is kept.
    if (currentEndTransform)
        endPosition = currentEndTransform->WorldPosition();
}

void CharacterAnimation::CheckEndPositionFlag() {
    if (const std::optional<Vec2> position = std::exchange(endPosition, std::nullopt))
        GetObject().SetWorldPosition(*position);
}

} // namespace veyla::scenes

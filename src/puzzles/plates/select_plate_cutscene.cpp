/*
 * Plays a short timed scene: three saucers pulse while a head turns between them at random
 * intervals, then the screen fades to black and a solved result is queued. OnUpdate drives it from
 * two clocks, one for the whole scene and one for the next turn of the head. StartFade only arms a
 * fade; Fade then advances it once a frame and runs the stored callback at the end.
 */
#include "puzzles/plates/select_plate_cutscene.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "framework/constants.h"
#include "story/story_events.h"

namespace veyla::puzzles {

void PlateButtonController::SetPlateHighlighted() {
    normalImage->SetColor(WHITE);
    // The former pulse is killed first, or two tweens would drive the same alpha.
    currentTweener.Kill();
    currentTweener = FadeTo(highlightedImage, 1, K_FADE_TIME).Yoyo();
}

void PlateButtonController::SetPlateOff() {
    currentTweener.Kill();
    highlightedImage->SetAlpha(0);
    normalImage->SetAlpha(K_UNSELECTED_ALPHA);
}

void SelectPlateCutsceneScript::OnCreate() {
    for (const Handle<PlateButtonController>& button : parts.plateButtonArray)
        button->SetPlateHighlighted();
    // currentPlate starts at 1, so the head first faces the middle saucer.
    parts.characterHeadImage->SetSprite(parts.characterHeadSpritesArray.at(currentPlate));
    isAutoMovementActive = true;
    StartHeadWait();
}

void SelectPlateCutsceneScript::OnUpdate() {
    sceneTimeCounter += Clock::Delta();
    // The counter stays past the limit in later frames; the exchange lets only the first of them
    // start the fade.
    if (sceneTimeCounter > sceneTimeToEnd && !std::exchange(sceneDidEnd, true))
        StartFade(FadeDirection::FADE_TO_BLACK, {this, &SelectPlateCutsceneScript::TriggerPuzzleEnded});
    if (isAutoMovementActive) {
        currentHeadTime += Clock::Delta();
        if (currentHeadTime >= moveHeadTime)
            MoveHead();
    }
    if (isFading)
        Fade();
}

void SelectPlateCutsceneScript::StartHeadWait() {
    currentHeadTime = 0;
    moveHeadTime = Random::Range(minMoveHeadTime, maxMoveHeadTime);
}

void SelectPlateCutsceneScript::MoveHead() {
    // The draw may give the present index again, and then a turn passes with no visible change.
    currentPlate = Random::Range(0, static_cast<int>(parts.characterHeadSpritesArray.size()));
    parts.characterHeadImage->SetSprite(parts.characterHeadSpritesArray.at(currentPlate));
    StartHeadWait();
}

void SelectPlateCutsceneScript::StartFade(FadeDirection direction, EndFadeCallback callback) {
    const bool toBlack = direction == FadeDirection::FADE_TO_BLACK;
    fadeStartColor = toBlack ? CLEAR : BLACK;
    fadeEndColor = toBlack ? BLACK : CLEAR;
    fadeProgress = 0;
    endFadeCallback = std::move(callback);
    isFading = true;
}

void SelectPlateCutsceneScript::Fade() {
    parts.blackImage->SetColor(Lerp(fadeStartColor, fadeEndColor, std::min(fadeProgress, 1.0f)));
    // The end is tested before progress grows, so the full end colour is painted before the
    // callback runs.
    if (fadeProgress >= 1) {
        isFading = false;
        endFadeCallback();
        return;
    }
    fadeProgress += Clock::Delta() / fadeDuration;
}

void SelectPlateCutsceneScript::TriggerPuzzleEnded() {
    QueueEvent(story::PuzzleEndEvent{.puzzleResult = true, .puzzleID = Constants::PLATE_CHOICE_PUZZLE_ID});
}

} // namespace veyla::puzzles
